// A step of a wizard: every step listed on the left with the current one
// marked, the step's own controls in the work area, and "Back", "Next" and
// "Cancel" below. The dialog only reports its buttons and its closing; the
// wizard decides what they mean. A wizard shows its steps as pages of one
// window (TWizardWindow).
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QHBoxLayout;
class QListWidget;
class QPushButton;

// One entry of the step panel: the key is the step's window title, the
// caption what the panel shows.
struct TWizardStep {
  QString Key;
  QString Caption;
};

class TWizardDlg : public QDialog {
  Q_OBJECT

public:
  using TDialogEvent = std::function<void(TWizardDlg& dialog)>;
  using TCloseQuery = std::function<bool(TWizardDlg& dialog)>;

  explicit TWizardDlg(QWidget* parent = nullptr);

  // Fills the step panel, marks step index and takes its key as the title.
  void SetSteps(const std::vector<TWizardStep>& steps, int index);
  int StepIndex() const { return FStepIndex; }
  // The caption of the step in the step panel.
  QString StepCaption() const { return FStepCaption; }

  void SetOnNext(TDialogEvent handler) { FOnNext = std::move(handler); }
  void SetOnBack(TDialogEvent handler) { FOnBack = std::move(handler); }
  // After the dialog closed (by "Cancel", Esc or the window's close box).
  void SetOnClose(TDialogEvent handler) { FOnClose = std::move(handler); }
  // Asked before the dialog closes; false keeps it open.
  void SetOnCloseQuery(TCloseQuery handler) { FOnCloseQuery = std::move(handler); }

  QPushButton* BackButton() const { return FBack; }
  QPushButton* NextButton() const { return FNext; }
  QPushButton* CancelButton() const { return FCancel; }
  QListWidget* StepPanel() const { return FSteps; }
  // The step's own controls go here.
  QWidget* WorkArea() const { return FWorkArea; }

  // Esc and "Cancel" close the dialog (and with it the wizard).
  void reject() override;

protected:
  // The row of buttons, for steps that add their own.
  QHBoxLayout* ButtonBar() const { return FButtonBar; }
  void closeEvent(QCloseEvent* event) override;

private:
  QListWidget* FSteps;
  QWidget* FWorkArea;
  QHBoxLayout* FButtonBar;
  QPushButton* FBack;
  QPushButton* FNext;
  QPushButton* FCancel;
  int FStepIndex = -1;
  QString FStepCaption;
  TDialogEvent FOnNext;
  TDialogEvent FOnBack;
  TDialogEvent FOnClose;
  TCloseQuery FOnCloseQuery;
};
