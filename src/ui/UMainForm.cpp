// Main window.
#include "ui/UMainForm.h"

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Kestrelmoor"));
  resize(1000, 700);
}
