// The dialogs the main window shows once a run: the start dialog.
#pragma once

class TDialogFactory {
public:
  // True the first time it is asked in a run, unless the start dialog is
  // switched off ("Do not show on start").
  bool TakeStartTaskTurn();
  bool StartTaskShown() const { return FStartTaskShown; }

private:
  bool FStartTaskShown = false;
};
