// Folder wizard.
#include "ui/UNTo1Wizard.h"

#include <QPushButton>
#include <algorithm>

#include "convert/UConvertSessionObjectFactory.h"
#include "convert/UConvertTypeOptions.h"
#include "ui/UConvertDlg.h"
#include "ui/UConvertMiscUIPackage.h"
#include "ui/UConvertRowsSelectUIPackage.h"
#include "ui/UConvertSessionViewConfiguration.h"
#include "ui/UConvertUIPackage.h"
#include "ui/USummaryDlg.h"
#include "ui/UNItemSourceSetController.h"
#include "ui/UNItemSourceSetUIPackage.h"

// True only for an exact, case-sensitive match with one of the listed kinds: "Rdf" gets a config
// step, while "rdf" or an empty type does not.
bool NeedsSourceConfig(const std::string& itemType) {
  static const char* const kKinds[] = {"Txt", "Csv", "Tsv", "Ini", "Excel", "Xml", "Json", "Rdf"};
  return std::any_of(std::begin(kKinds), std::end(kKinds),
                     [&](const char* kind) { return itemType == kind; });
}

// The folder dialog is always added, but the config dialog only for a kind that needs it, so
// FConfigDlg stays nullptr otherwise and every later step checks it before use.
void TNTo1Wizard::BuildSourceDialogs() {
  FFolderDlg = &AddDialog(Options().SourceType, "SourceSet");
  // Open Source is the first step named in SetStepNames, so the folder page has nothing to go back
  // to.
  FFolderDlg->BackButton()->hide();
  FFolderDlg->SetOnNext([this](TWizardDlg&) { Guarded([this] { SetNext(); }); });
  if (NeedsSourceConfig(ItemTypeOf(Options().SourceType))) {
    FConfigDlg = &AddDialog(Options().SourceType, "SourceFirst");
    FConfigDlg->SetOnNext([this](TWizardDlg&) { Guarded([this] { ConfiguredNext(); }); });
  }
}

// Builds four steps without a config dialog and five with one; "Source Config" sits between "Open
// Source" and "Target".
void TNTo1Wizard::SetStepNames() {
  FSteps = {{"Open Source", "Open Source Set"}};
  if (FConfigDlg)
    FSteps.push_back({"Source Config", "Config Source"});
  FSteps.push_back({"Target", "Set Target"});
  FSteps.push_back({"Summary", "Summary"});
  FSteps.push_back({"Convert", "Convert Data"});
}

void TNTo1Wizard::BindPackages() {
  TConvertUIPackage& package = Package();
  auto& sourceArea = dynamic_cast<TNItemSourceSetUIPackage&>(package.SourceArea());
  sourceArea.Choice().BindControls(*FFolderDlg);
  // Without a config dialog, the source page's controls are bound on the folder dialog, so both
  // parts share one host.
  sourceArea.Source().BindControls(FConfigDlg ? *FConfigDlg : *FFolderDlg);
  BindSharedSteps();
}

// AcceptChoice shows its own message when it fails, so returning keeps the user on the folder
// page.
void TNTo1Wizard::SetNext() {
  auto& sourceSet = static_cast<TNItemSourceSetController&>(Configuration().SourceSet());
  if (!sourceSet.AcceptChoice())
    return;
  // Goes to the config dialog when there is one; otherwise it goes straight to the target step.
  ShowStep(FConfigDlg ? *FConfigDlg : TargetDialog(), *FFolderDlg);
}

void TNTo1Wizard::ConfiguredNext() {
  if (!Configuration().SourceSet().ValidateAll())
    return;
  ShowStep(TargetDialog(), *FConfigDlg);
}
