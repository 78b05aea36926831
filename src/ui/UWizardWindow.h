// The one window of a wizard: its steps are pages of it, one shown at a
// time under a heading with the step's caption, and the window's title is
// the step's key. Closing the window is closing the step shown: the step
// may refuse (a run going on), and closing it ends the wizard.
#pragma once

#include <QDialog>

class QLabel;
class QStackedWidget;
class TWizardDlg;

class TWizardWindow : public QDialog {
  Q_OBJECT

public:
  explicit TWizardWindow(QWidget* parent = nullptr);

  // The step becomes a page of the window (which does not own it: the
  // wizard frees its steps before the window).
  void AddStep(TWizardDlg& step);
  // Shows the step (and the window), with the focus on its first field.
  void ShowStep(TWizardDlg& step);
  // The step shown; nullptr when the window is not shown.
  TWizardDlg* CurrentStep() const;
  QLabel& Heading() const { return *FHeading; }

  // Esc and the window's close box: the step shown decides.
  void reject() override;

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  QLabel* FHeading;
  QStackedWidget* FPages;
};
