// Conversion wizards.
#include "ui/UConvertWizard.h"

#include <QPushButton>
#include <filesystem>

#include "convert/UConvertGlobalStore.h"
#include "convert/UConvertSession.h"
#include "convert/UConvertSessionExecutor.h"
#include "convert/UConvertSessionObjectFactory.h"
#include "convert/UConvertTypeOptions.h"
#include "db/UDBError.h"
#include "log/ULog.h"
#include "platform/Text.h"
#include "platform/UserInterface.h"
#include "ui/U1To1Wizard.h"
#include "ui/UConvertDlg.h"
#include "ui/UConvertSessionExecuteController.h"
#include "ui/UConvertSessionUIFactory.h"
#include "ui/UConvertSessionViewConfiguration.h"
#include "ui/UConvertUIPackage.h"
#include "ui/UDestController.h"
#include "ui/UConvertMiscUIPackage.h"
#include "ui/UConvertRowsSelectUIPackage.h"
#include "ui/UFieldMapController.h"
#include "ui/UNTo1Wizard.h"
#include "ui/USummaryDlg.h"

// This only keeps what it is given. Dialogs, package, session and configuration are all made in
// Build, which runs once the derived class exists, so its overrides are in effect.
TConvertWizard::TConvertWizard(std::unique_ptr<TConvertTypeOptions> options,
                               TConvertSessionObjectFactory& factory, TSessionManager& sessions)
    : FOptions(std::move(options)),
      FUIFactory(std::make_unique<TConvertSessionUIFactory>(factory)), FSessions(sessions) {}

// The global pointer is cleared only if it still points at this wizard's options, so a value set
// by another wizard is left alone. Members are destroyed in reverse declaration order, which would
// destroy FDialogs before FConfiguration. The explicit reset reverses that.
TConvertWizard::~TConvertWizard() {
  if (CurrentConvertTypeOptions == FOptions.get())
    CurrentConvertTypeOptions = nullptr;
  // The pages go before the dialogs whose controls they use.
  FConfiguration.reset();
}

// The 1:1 test is made before the N:1 test. A type that is neither throws before any wizard
// exists. Build is called here, after construction, so the derived class's virtual steps run.
std::unique_ptr<TConvertWizard> TConvertWizard::Create(const std::string& convertType,
                                                       const std::string& sourceStoreType,
                                                       TConvertSessionObjectFactory& factory,
                                                       TSessionManager& sessions) {
  std::unique_ptr<TConvertTypeOptions> options =
      TConvertTypeOptions::CreateFromConvertType(convertType);
  options->SourceStoreType = sourceStoreType;
  std::unique_ptr<TConvertWizard> wizard;
  if (options->Is1To1())
    wizard = std::make_unique<T1To1Wizard>(std::move(options), factory, sessions);
  else if (options->IsNTo1())
    wizard = std::make_unique<TNTo1Wizard>(std::move(options), factory, sessions);
  else
    throw Exception("No wizard converts " + convertType + ".");
  wizard->Build();
  return wizard;
}

std::unique_ptr<TConvertWizard>
TConvertWizard::CreateForSessionFile(const std::string& fileName,
                                     TConvertSessionObjectFactory& factory,
                                     TSessionManager& sessions) {
  // A null result means the file gave no options. The convert type then comes from the extension,
  // which std::filesystem returns with its dot (for "s.abc", ".abc"), and the store type is empty.
  std::unique_ptr<TConvertTypeOptions> options = TConvertTypeOptions::CreateFromFile(fileName);
  const std::string convertType =
      options ? options->ConvertType
              : factory.GetConvertTypeOfExtension(std::filesystem::path(fileName).extension().string());
  const std::string storeType = options ? options->SourceStoreType : std::string();
  std::unique_ptr<TConvertWizard> wizard = Create(convertType, storeType, factory, sessions);
  wizard->OpenSessionFile(fileName);
  return wizard;
}

// Dialogs are appended in step order: the source dialogs, then the target, extras, summary and
// convert dialogs. ShowPrevious and SetSteps rely on the positions in FDialogs.
void TConvertWizard::Build() {
  CurrentConvertTypeOptions = FOptions.get();

  BuildSourceDialogs();
  // Only when both SourceType and DestType contain "Set" is the target dialog asked for as
  // "DestSet". If either one lacks "Set", it is asked for as "Dest".
  const std::string targetRole =
      FOptions->SourceType.find("Set") != std::string::npos &&
              FOptions->DestType.find("Set") != std::string::npos
          ? "DestSet"
          : "Dest";
  FTargetDlg = &AddDialog(FOptions->DestType, targetRole);
  BuildExtraDialogs();
  // dynamic_cast yields null if the factory returned some other dialog class, and the check below
  // then throws.
  FSummaryDlg = dynamic_cast<TSummaryDlg*>(&AddDialog(FOptions->DestType, "Summary"));
  FConvertDlg = dynamic_cast<TConvertDlg*>(&AddDialog(FOptions->SourceType, "Convert"));
  if (!FSummaryDlg || !FConvertDlg)
    throw Exception("The summary and execution steps must be summary and execution dialogs.");

  // Back and Close are wired on every dialog, but Next is wired here only for the target and the
  // summary.
  for (const auto& dialog : FDialogs) {
    dialog->SetOnBack([this](TWizardDlg& step) { ShowPrevious(step); });
    dialog->SetOnClose([this](TWizardDlg& step) { CloseOtherDialogs(step); });
  }
  // Guarded turns a throw from validation or saving into an error message instead of letting it
  // leave the button handler.
  FTargetDlg->SetOnNext([this](TWizardDlg&) { Guarded([this] { TargetNext(); }); });
  FSummaryDlg->SetOnNext([this](TWizardDlg&) { RunSession(); });

  // The package must exist before BeforeBuild and BindPackages. The session gets its own copy of
  // the options. The configuration needs both the session and the package, so it comes after
  // AfterSessionCreated.
  FPackage = std::make_unique<TConvertUIPackage>(*FOptions, *FUIFactory);
  BeforeBuild();
  BindPackages();
  FSession = FUIFactory->Core().NewSession(TConvertTypeOptions::Copy(*FOptions));
  AfterSessionCreated();
  FConfiguration = std::make_unique<TConvertSessionViewConfiguration>(*FSession, *FPackage,
                                                                      *FUIFactory, FSessions);
  // This needs FConfiguration, which the button lambdas dereference.
  WireExecutionButtons();

  SetStepNames();
  // Each dialog gets the whole step list plus its own position in it.
  for (size_t i = 0; i < FDialogs.size(); ++i)
    FDialogs[i]->SetSteps(FSteps, static_cast<int>(i));
}

void TConvertWizard::WireExecutionButtons() {
  TConvertDlg& dialog = *FConvertDlg;
  // Stop asks the executor to stop and enables Close at once, without waiting for the run to end.
  QObject::connect(dialog.StopButton(), &QPushButton::clicked, &dialog, [this] {
    FConfiguration->Execute().StopRun();
    FConvertDlg->CloseButton()->setEnabled(true);
  });
  QObject::connect(dialog.SaveSessionButton(), &QPushButton::clicked, &dialog,
                   [this] { Guarded([this] { FConfiguration->Agent().Save(); }); });
  QObject::connect(dialog.ViewButton(), &QPushButton::clicked, &dialog,
                   [this] { Guarded([this] { FConfiguration->DestSet().ShowDestData(); }); });
  // Closing the convert step is refused while a run is going on, or while the agent refuses.
  dialog.SetOnCloseQuery([this](TWizardDlg&) {
    return !FConvertDlg->Running() && FConfiguration->Agent().CanClose();
  });
}

TWizardDlg& TConvertWizard::AddDialog(const std::string& itemType, const std::string& dialogType) {
  return AddDialog(FUIFactory->NewWizardDialog(itemType, dialogType));
}

// The step is added to the window before it is stored. The returned reference stays valid as the
// vector grows, because only the unique_ptrs move.
TWizardDlg& TConvertWizard::AddDialog(std::unique_ptr<TWizardDlg> dialog) {
  FWindow->AddStep(*dialog);
  FDialogs.push_back(std::move(dialog));
  return *FDialogs.back();
}

TWizardDlg* TConvertWizard::CurrentDialog() const {
  return FWindow->CurrentStep();
}

// Only std::exception is caught, and anything else still propagates.
void TConvertWizard::Guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    platform::CurrentUserInterface().ShowError(error.what());
  }
}

// The current dialog is not used; the window switches its visible page itself.
void TConvertWizard::ShowStep(TWizardDlg& next, TWizardDlg& /*current*/) {
  FWindow->ShowStep(next);
}

// The search starts at 1, so Back on the first dialog, or on a dialog not in the list, does
// nothing.
void TConvertWizard::ShowPrevious(TWizardDlg& dialog) {
  for (size_t i = 1; i < FDialogs.size(); ++i)
    if (FDialogs[i].get() == &dialog) {
      ShowStep(*FDialogs[i - 1], dialog);
      return;
    }
}

// FClosing makes this run once, so closes that follow return at once. Quitting FLoop lets Exec
// return.
void TConvertWizard::CloseOtherDialogs(TWizardDlg& dialog) {
  if (FClosing)
    return;
  FClosing = true;
  // The others are hidden, not closed: closing one step ends the wizard
  // without any further question.
  for (const auto& other : FDialogs)
    if (other.get() != &dialog)
      other->hide();
  FWindow->hide();
  FClosed = true;
  FLoop.quit();
}

void TConvertWizard::ShowSummary(TWizardDlg& current) {
  FSummaryDlg->ShowSession(*FSession);
  ShowStep(*FSummaryDlg, current);
}

// The || stops early, so if the destination is invalid the field map is not validated. The field
// map is saved and its change announced before the summary is shown.
void TConvertWizard::TargetNext() {
  if (!FConfiguration->DestSet().ValidateAll() || !FConfiguration->FieldMap().ValidateAll())
    return;
  FConfiguration->FieldMap().SaveAndNotify();
  ShowSummary(*FTargetDlg);
}

// FRuns counts only runs that were started. The confirmation defaults to No.
void TConvertWizard::RunSession() {
  // Back after a run and Next again would write the rows a second time.
  if (FRuns > 0 && !platform::CurrentUserInterface().Confirm(kRunAgainQuestion, false))
    return;
  // The convert step is shown before the pages are written into the session. If UpdateSession
  // throws, the error is shown, AfterRun restores the dialog, and FRuns is not counted.
  ShowStep(*FConvertDlg, *FSummaryDlg);
  FConvertDlg->BeforeRun();
  bool ready = false;
  Guarded([this, &ready] {
    FConfiguration->FormMapper().UpdateSession();
    ready = true;
  });
  if (!ready) {
    AfterRun();
    return;
  }
  ++FRuns;
  // The result flag is ignored, and AfterRun runs whenever the conversion ends.
  FConfiguration->Execute().StartConversion([this](bool) { AfterRun(); });
}

// The item map reloads its options from the session after every run, even a failed one.
void TConvertWizard::AfterRun() {
  FConvertDlg->AfterRun();
  Guarded([this] { FConfiguration->ItemMap().LoadSessionOptions(); });
  // A failure of the input or the destination is said with its reason and
  // what to do; a fault of the program has had its error report.
  const TConvertSessionExecutor& executor = FConfiguration->Execute().Executor();
  // A warning is shown only for a recorded failure that is not a program fault.
  if (!executor.FirstFailure().empty() && !executor.HadProgramFault())
    platform::CurrentUserInterface().ShowWarning(RunFailureText(executor.FirstFailure()));
}

// The reason is trimmed. Advice is appended after a blank line only when FailureAdvice returns
// some text. For example, reason "x" with no advice gives "The conversion failed: x".
std::string TConvertWizard::RunFailureText(const std::string& failure) {
  const std::string reason = platform::Trim(WithoutStatementText(failure));
  const std::string advice = FailureAdvice(reason);
  return "The conversion failed: " + reason +
         (advice.empty() ? std::string() : "\n\n" + advice);
}

void TConvertWizard::AfterOpenSession() {
  FSummaryDlg->ShowSession(*FSession);
  FWindow->ShowStep(*FSummaryDlg);
}

// FClosed is reset so that Exec waits again after an earlier close.
void TConvertWizard::Show() {
  FClosed = false;
  FWindow->ShowStep(*FDialogs.front());
}

// This returns at once if the wizard is closed or no step is shown. Otherwise it blocks in the
// local loop until CloseOtherDialogs quits it.
void TConvertWizard::Exec() {
  if (!FClosed && CurrentDialog())
    FLoop.exec();
}

void TConvertWizard::Start() {
  Show();
  Exec();
}

void TConvertWizard::OpenSessionFile(const std::string& fileName) {
  TLog::Global().Debug("Load session file: " + fileName);
  FConfiguration->Agent().Load(fileName);
  AfterOpenSession();
}

// The target gets destination, item map and field map. The summary gets preview, row selection and
// miscellaneous. The convert step gets execution. The source area is not bound here.
void TConvertWizard::BindSharedSteps() {
  TConvertUIPackage& package = Package();
  package.DestArea().BindControls(TargetDialog());
  package.ItemMap().BindControls(TargetDialog());
  package.FieldMap().BindControls(TargetDialog());
  package.Preview().BindControls(SummaryDialog());
  package.RowsSelect().BindControls(SummaryDialog());
  package.Misc().BindControls(SummaryDialog());
  package.Execute().BindControls(ConvertDialog());
}
