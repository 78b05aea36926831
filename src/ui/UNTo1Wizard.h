// The wizard of the RDF files of a folder into one table: the steps "Open
// Source" (the folder), "Source Config" (the format, on the first file),
// "Set Target", "Summary" and "Convert Data".
#pragma once

#include "ui/UConvertWizard.h"

class TNTo1Wizard : public TConvertWizard {
public:
  TNTo1Wizard(std::unique_ptr<TConvertTypeOptions> options, TConvertSessionObjectFactory& factory,
              TSessionManager& sessions)
      : TConvertWizard(std::move(options), factory, sessions) {}

  void BuildSourceDialogs() override;
  void SetStepNames() override;
  void BindPackages() override;

  TWizardDlg& FolderDialog() const { return *FFolderDlg; }
  // The step that configures the format; nullptr for a kind without one.
  TWizardDlg* SourceConfigDialog() const { return FConfigDlg; }

private:
  void SetNext();
  void ConfiguredNext();

  TWizardDlg* FFolderDlg = nullptr;
  TWizardDlg* FConfigDlg = nullptr;
};

// Source kinds whose format is configured on a sample file of the set.
bool NeedsSourceConfig(const std::string& itemType);
