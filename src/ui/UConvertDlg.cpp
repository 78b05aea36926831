// Execution step.
#include "ui/UConvertDlg.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "ui/UFormControls.h"

namespace {

// With auto-default off, Enter does not press these buttons. The accessible name comes from the
// caption.
QPushButton* NewButton(const QString& caption, const char* name, QWidget* parent) {
  auto* button = Named(new QPushButton(caption, parent), name);
  button->setAutoDefault(false);
  button->setAccessibleName(AccessibleCaption(caption));
  return button;
}

} // namespace

TConvertDlg::TConvertDlg(QWidget* parent)
    : TWizardDlg(parent), FStop(NewButton("&Stop", "btnStop", this)),
      FClose(NewButton("&Close", "btnClose", this)),
      FSaveSession(NewButton("Save Sess&ion", "btnSaveSession", this)),
      FView(NewButton("&View", "btnView", this)) {
  setObjectName("ConvertDlg");
  // The base Next and Cancel buttons are hidden. Save Session and View go to the start of the bar;
  // Stop and Close go to its end.
  NextButton()->hide();
  CancelButton()->hide();
  FClose->setToolTip("Close wizard and see import results");
  FView->setToolTip("View the data of the destination table");
  // Stop stays disabled until BeforeRun.
  FStop->setEnabled(false);
  ButtonBar()->insertWidget(0, FSaveSession);
  ButtonBar()->insertWidget(1, FView);
  ButtonBar()->addWidget(FStop);
  ButtonBar()->addWidget(FClose);
  connect(FClose, &QPushButton::clicked, this, &TConvertDlg::close);
}

// Disables Back, Close, Save Session and View, and moves focus to Stop.
void TConvertDlg::BeforeRun() {
  FRunning = true;
  for (QPushButton* button : {BackButton(), FClose, FSaveSession, FView})
    button->setEnabled(false);
  FStop->setEnabled(true);
  FStop->setFocus();
}

// Undoes BeforeRun and moves focus to Close.
void TConvertDlg::AfterRun() {
  FRunning = false;
  for (QPushButton* button : {BackButton(), FClose, FSaveSession, FView})
    button->setEnabled(true);
  FStop->setEnabled(false);
  FClose->setFocus();
}

void TConvertDlg::reject() {
  // Esc during a run is no way out: "Stop" is.
  if (!FRunning)
    TWizardDlg::reject();
}
