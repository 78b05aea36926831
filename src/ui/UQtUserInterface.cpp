// Message boxes.
#include "ui/UQtUserInterface.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/UErrorReportDlg.h"

namespace {

QWidget* ActiveWindow() {
  return QApplication::activeWindow();
}

} // namespace

void TQtUserInterface::ShowMessage(const std::string& text) {
  QMessageBox::information(ActiveWindow(), QApplication::applicationDisplayName(),
                           QString::fromStdString(text));
}

bool TQtUserInterface::Confirm(const std::string& text, bool defaultAnswer) {
  const auto defaultButton = defaultAnswer ? QMessageBox::Yes : QMessageBox::No;
  return QMessageBox::question(ActiveWindow(), QApplication::applicationDisplayName(),
                               QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                               defaultButton) == QMessageBox::Yes;
}

void TQtUserInterface::ShowError(const std::string& text) {
  TErrorReportDlg dialog(QString::fromStdString(text), ActiveWindow());
  dialog.exec();
}
