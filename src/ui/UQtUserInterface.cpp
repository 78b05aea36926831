// Message boxes.
#include "ui/UQtUserInterface.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QThread>
#include <functional>

#include "ui/UErrorReportDlg.h"

namespace {

QWidget* ActiveWindow() {
  return QApplication::activeWindow();
}

// A question from a run's own thread is asked on the window's thread; the
// run waits for the answer.
void OnWindowThread(const std::function<void()>& ask) {
  if (QThread::currentThread() == QCoreApplication::instance()->thread())
    ask();
  else
    QMetaObject::invokeMethod(QCoreApplication::instance(), ask, Qt::BlockingQueuedConnection);
}

} // namespace

void TQtUserInterface::ShowMessage(const std::string& text) {
  OnWindowThread([&] {
    QMessageBox::information(ActiveWindow(), QApplication::applicationDisplayName(),
                             QString::fromStdString(text));
  });
}

bool TQtUserInterface::Confirm(const std::string& text, bool defaultAnswer) {
  bool answer = defaultAnswer;
  OnWindowThread([&] {
    const auto defaultButton = defaultAnswer ? QMessageBox::Yes : QMessageBox::No;
    answer = QMessageBox::question(ActiveWindow(), QApplication::applicationDisplayName(),
                                   QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                                   defaultButton) == QMessageBox::Yes;
  });
  return answer;
}

void TQtUserInterface::ShowError(const std::string& text) {
  OnWindowThread([&] {
    TErrorReportDlg dialog(QString::fromStdString(text), ActiveWindow());
    dialog.exec();
  });
}

void TQtUserInterface::ShowWarning(const std::string& text) {
  OnWindowThread([&] {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    QString::fromStdString(text), QMessageBox::Ok, ActiveWindow());
    box.setObjectName("dlgWarning");
    // The words can be selected and copied from the keyboard, too (Tab
    // reaches them), to be passed on or looked up.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (auto* words = box.findChild<QLabel*>("qt_msgbox_label"))
      words->setFocusPolicy(Qt::TabFocus);
    box.exec();
  });
}
