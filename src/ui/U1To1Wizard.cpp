// One-file wizard.
#include "ui/U1To1Wizard.h"

#include <QPushButton>

#include "convert/UConvertSession.h"
#include "convert/UConvertTypeOptions.h"
#include "convert/USourceSetOptions.h"
#include "ui/U1ItemSourceSetController.h"
#include "ui/UConvertSessionUIFactory.h"
#include "ui/UConvertDlg.h"
#include "ui/UConvertMiscUIPackage.h"
#include "ui/UConvertRowsSelectUIPackage.h"
#include "ui/UConvertSessionViewConfiguration.h"
#include "ui/UConvertUIPackage.h"
#include "ui/USummaryDlg.h"
#include "ui/UOpenUrlDlg.h"
#include "ui/URdfSourceController.h"

// For a URL session the URL dialog is added first, so it has nothing to go back to. Its Next goes
// through Guarded.
void T1To1Wizard::BuildSourceDialogs() {
  if (Options().SourceStoreType == "Url") {
    FUrlDlg = static_cast<TOpenUrlDlg*>(
        &AddDialog(std::make_unique<TOpenUrlDlg>(QString::fromStdString(Options().SourceType))));
    FUrlDlg->BackButton()->hide();
    FUrlDlg->SetOnNext([this](TWizardDlg&) { Guarded([this] { UrlNext(); }); });
  }
  FSourceDlg = &AddDialog(Options().SourceType, "Source");
  // Back is shown only when a URL dialog comes before the source dialog.
  FSourceDlg->BackButton()->setVisible(FUrlDlg != nullptr);
  FSourceDlg->SetOnNext([this](TWizardDlg&) { Guarded([this] { SourceNext(); }); });
}

// Five steps with a URL, four without. The "Url" and "Source" keys match the dialogs' names.
void T1To1Wizard::SetStepNames() {
  if (FUrlDlg)
    FSteps = {{"Url", "Open Url"},
              {"Source", "Config Source"},
              {"Target", "Set Target"},
              {"Summary", "Summary"},
              {"Convert", "Convert Data"}};
  else
    FSteps = {{"Source", "Open Source"},
              {"Target", "Set Target"},
              {"Summary", "Summary"},
              {"Convert", "Convert Data"}};
}

void T1To1Wizard::BindPackages() {
  Package().SourceArea().BindControls(*FSourceDlg);
  BindSharedSteps();
}

// Stays on the URL step unless the dialog allows leaving. Otherwise it moves to the source step,
// gives an RDF source the trimmed save-to file name, and stores the trimmed URL as the "Url"
// parameter.
void T1To1Wizard::UrlNext() {
  if (!FUrlDlg->CanLeave())
    return;
  ShowStep(*FSourceDlg, *FUrlDlg);
  // Assumes this wizard's source set is a one-item set controller.
  auto& sourceSet = static_cast<T1ItemSourceSetController&>(Configuration().SourceSet());
  if (auto* rdf = dynamic_cast<TRdfSourceController*>(&sourceSet.Source()))
    rdf->SetSourceFile(FUrlDlg->SaveToFileName().trimmed().toStdString());
  Session().SourceSetOptions().SourceOptions().SetParam("Url", FUrlDlg->Url().trimmed().toStdString());
}

// Every source sub-controller must validate before the target step is shown.
void T1To1Wizard::SourceNext() {
  if (!Configuration().SourceSet().ValidateAll())
    return;
  ShowStep(TargetDialog(), *FSourceDlg);
}

// Without a URL dialog the base behaviour applies. Otherwise the stored "Url" and "DataFile"
// parameters refill the dialog and the wizard opens on the URL step.
void T1To1Wizard::AfterOpenSession() {
  if (!FUrlDlg) {
    TConvertWizard::AfterOpenSession();
    return;
  }
  std::string url;
  std::string dataFile;
  const TSourceOptions& source = Session().SourceSetOptions().SourceOptions();
  source.GetParam("Url", url);
  source.GetParam("DataFile", dataFile);
  FUrlDlg->SetUrl(QString::fromStdString(url));
  FUrlDlg->SetSaveToFileName(QString::fromStdString(dataFile));
  Window().ShowStep(*FUrlDlg);
}
