// The wizard of one RDF file (or the file of a URL) into one table: the
// steps "Open Url" (for a URL), "Open Source", "Set Target", "Summary" and
// "Convert Data".
#pragma once

#include "ui/UConvertWizard.h"

class TOpenUrlDlg;

class T1To1Wizard : public TConvertWizard {
public:
  T1To1Wizard(std::unique_ptr<TConvertTypeOptions> options, TConvertSessionObjectFactory& factory,
              TSessionManager& sessions)
      : TConvertWizard(std::move(options), factory, sessions) {}

  void BuildSourceDialogs() override;
  void SetStepNames() override;
  void BindPackages() override;
  // A URL session opens on its "Open Url" step with the stored address.
  void AfterOpenSession() override;

  bool FromUrl() const { return FUrlDlg != nullptr; }
  TOpenUrlDlg* UrlDialog() const { return FUrlDlg; }
  TWizardDlg& SourceDialog() const { return *FSourceDlg; }

private:
  void UrlNext();
  void SourceNext();

  TOpenUrlDlg* FUrlDlg = nullptr;
  TWizardDlg* FSourceDlg = nullptr;
};
