// Qt application, message pump and exception routing of the window run.
#include "ui/UQtDesktop.h"

#include <QApplication>

#include "platform/MessagePump.h"
#include "platform/UserInterface.h"
#include "ui/UMainForm.h"
#include "ui/UQtUserInterface.h"

namespace {

// Sends an exception that escapes an event handler to the application
// object instead of ending the process.
class TKestrelApplication : public QApplication {
public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      platform::HandleUnhandledException(error);
    }
    return false;
  }
};

} // namespace

TQtDesktop::TQtDesktop(int& argc, char** argv) : FArgc(argc), FArgv(argv) {}

void TQtDesktop::Run(const std::string& title) {
  TKestrelApplication application(FArgc, FArgv);
  application.setApplicationName(QString::fromStdString(title));
  application.setApplicationDisplayName(QString::fromStdString(title));

  TQtUserInterface userInterface;
  platform::UserInterface& previous = platform::CurrentUserInterface();
  platform::SetUserInterface(&userInterface);
  platform::SetProcessMessagesHook([] { QCoreApplication::processEvents(); });

  {
    TMainForm mainForm;
    mainForm.setWindowTitle(QString::fromStdString(title));
    mainForm.show();
    application.exec();
  }

  platform::SetProcessMessagesHook(nullptr);
  platform::SetUserInterface(&previous);
}
