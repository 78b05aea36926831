// The execution step: runs the session and shows how it goes. It has its
// own buttons: "Back", "Stop", "Close", "Save Session" and "View"; while a
// run goes on only "Stop" can be used, and the dialog does not close.
#pragma once

#include "ui/UWizardDlg.h"

class QPushButton;

class TConvertDlg : public TWizardDlg {
  Q_OBJECT

public:
  // slot 74: only "Stop" while the run goes on.
  virtual void BeforeRun();
  // slot 75: everything but "Stop" again.
  virtual void AfterRun();

  bool Running() const { return FRunning; }
  QPushButton* StopButton() const { return FStop; }
  QPushButton* CloseButton() const { return FClose; }
  QPushButton* SaveSessionButton() const { return FSaveSession; }
  QPushButton* ViewButton() const { return FView; }

  void reject() override;

protected:
  explicit TConvertDlg(QWidget* parent = nullptr);

private:
  QPushButton* FStop;
  QPushButton* FClose;
  QPushButton* FSaveSession;
  QPushButton* FView;
  bool FRunning = false;
};
