// A conversion wizard: a chain of step dialogs, pages of one window (one
// visible at a time), that fill one convert session and finally run it. The wizard owns the
// session, the page packages, the view configuration binding the pages to
// the session, and the dialogs. "Next" asks the step's pages to validate
// first; closing any step ends the wizard.
//
// A wizard is built in two steps, as the application object is: the
// constructor keeps what it is given, Build() runs the virtual steps.
#pragma once

#include <QEventLoop>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "convert/UConvertTypeOptions.h"
#include "platform/Object.h"
#include "ui/UWizardDlg.h"
#include "ui/UWizardWindow.h"

class TConvertDlg;
class TConvertSession;
class TConvertSessionObjectFactory;
class TConvertSessionUIFactory;
class TConvertSessionViewConfiguration;

class TConvertUIPackage;
class TSessionManager;
class TSummaryDlg;

class TConvertWizard : public TObject {
public:
  ~TConvertWizard() override;

  // The wizard of a convert type ("RdfToTable" with the source store
  // "File" or "Url", "RdfSetToTable"), built. Neither factory nor session
  // manager is owned.
  static std::unique_ptr<TConvertWizard> Create(const std::string& convertType,
                                                const std::string& sourceStoreType,
                                                TConvertSessionObjectFactory& factory,
                                                TSessionManager& sessions);
  // The wizard of a saved session's convert type, built, with the session
  // loaded and its first step to show (the summary) shown.
  static std::unique_ptr<TConvertWizard> CreateForSessionFile(const std::string& fileName,
                                                              TConvertSessionObjectFactory& factory,
                                                              TSessionManager& sessions);

  // Virtual operations, in slot order.
  // slot 0
  virtual void BuildSourceDialogs() = 0;
  // slot 1: nothing in both wizards.
  virtual void BuildExtraDialogs() {}
  // slot 2
  virtual void SetStepNames() = 0;
  // slot 3: the packages' parts onto the dialogs that show them.
  virtual void BindPackages() = 0;
  // slot 4
  virtual void AfterSessionCreated() {}
  // slot 5: nothing.
  virtual void BeforeBuild() {}
  // slot 6: "Next" of the destination step.
  virtual void TargetNext();
  // slot 7: the step a loaded session opens on.
  virtual void AfterOpenSession();

  // Runs the construction steps; see the class comment.
  void Build();
  // Shows the first step and returns at once.
  void Show();
  // Returns when the wizard's dialogs are closed.
  void Exec();
  // Show, then Exec.
  void Start();
  // Loads a saved session onto every page, then AfterOpenSession.
  void OpenSessionFile(const std::string& fileName);
  bool Closed() const { return FClosed; }

  TConvertSession& Session() const { return *FSession; }
  TConvertUIPackage& Package() const { return *FPackage; }
  // The steps every wizard shares, bound to their pages: target, summary
  // and conversion.
  void BindSharedSteps();
  TConvertSessionViewConfiguration& Configuration() const { return *FConfiguration; }
  const std::vector<std::unique_ptr<TWizardDlg>>& Dialogs() const { return FDialogs; }
  const std::vector<TWizardStep>& Steps() const { return FSteps; }
  // The step dialog shown now; nullptr when none is.
  TWizardDlg* CurrentDialog() const;
  TWizardWindow& Window() const { return *FWindow; }
  TWizardDlg& TargetDialog() const { return *FTargetDlg; }
  TSummaryDlg& SummaryDialog() const { return *FSummaryDlg; }
  TConvertDlg& ConvertDialog() const { return *FConvertDlg; }

protected:
  // options: the convert type of the session to make.
  TConvertWizard(std::unique_ptr<TConvertTypeOptions> options,
                 TConvertSessionObjectFactory& factory, TSessionManager& sessions);

  // A dialog of the factory, appended to the step dialogs.
  TWizardDlg& AddDialog(const std::string& itemType, const std::string& dialogType);
  TWizardDlg& AddDialog(std::unique_ptr<TWizardDlg> dialog);
  // Shows next in front, then hides current.
  void ShowStep(TWizardDlg& next, TWizardDlg& current);
  void ShowPrevious(TWizardDlg& dialog);
  void CloseOtherDialogs(TWizardDlg& dialog);
  // The summary step with the session's description.
  void ShowSummary(TWizardDlg& current);
  // Runs what a button asks for; an error is reported, not thrown.
  static void Guarded(const std::function<void()>& action);

  TConvertTypeOptions& Options() const { return *FOptions; }
  TConvertSessionUIFactory& UIFactory() const { return *FUIFactory; }

  std::vector<TWizardStep> FSteps;

public:
  // What the user is told of a run that failed: the reason, and what to do
  // when the database is the cause.
  static std::string RunFailureText(const std::string& failure);
  static constexpr const char* kRunAgainQuestion =
      "This session has been converted already. Convert it again (its rows are written once "
      "more)?";

private:
  // "Next" of the summary: every page into the session, then the run on a
  // thread of its own; AfterRun when it has ended.
  void RunSession();
  void AfterRun();
  void WireExecutionButtons();

  std::unique_ptr<TConvertTypeOptions> FOptions;
  std::unique_ptr<TConvertSessionUIFactory> FUIFactory;
  TSessionManager& FSessions;
  std::unique_ptr<TConvertUIPackage> FPackage;
  std::unique_ptr<TConvertSession> FSession;
  std::unique_ptr<TConvertSessionViewConfiguration> FConfiguration;
  // Before the dialogs: they are its pages and go first.
  std::unique_ptr<TWizardWindow> FWindow = std::make_unique<TWizardWindow>();
  std::vector<std::unique_ptr<TWizardDlg>> FDialogs;
  TWizardDlg* FTargetDlg = nullptr;
  TSummaryDlg* FSummaryDlg = nullptr;
  TConvertDlg* FConvertDlg = nullptr;
  QEventLoop FLoop;
  bool FClosing = false;
  // Runs started in this wizard.
  int FRuns = 0;
  bool FClosed = false;
};
