// Qt application, user-interface service and exception routing of the window run.
#include "ui/UQtDesktop.h"

#include <QApplication>
#include <QTimer>

#include "app/UConvertApp.h"
#include "convert/UConvertGlobalStore.h"
#include "convert/UConvertSessionObjectFactory.h"
#include "db/UDBGlobalStore.h"
#include "cmdline/ULaunchSetting.h"
#include "cmdline/UScheduledTasks.h"
#include "platform/Exception.h"
#include "platform/UserInterface.h"
#include "ui/UContextMenuKey.h"
#include "ui/UIcons.h"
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
  if (!DestDBObjectFactory)
    throw Exception("The desktop program has no destination database.");
  TKestrelApplication application(FArgc, FArgv);
  // No display name: the platform would add it to every window title.
  application.setApplicationName(QString::fromStdString(title));
  application.setWindowIcon(AppIcon());

  TQtUserInterface userInterface;
  const TContextMenuKey menuKey;
  platform::UserInterface& previous = platform::CurrentUserInterface();
  platform::SetUserInterface(&userInterface);
  // Long work runs on threads of its own and reports by queued calls: the
  // window's thread never processes events from inside it.
  LoadLaunchSetting();

  {
    const std::unique_ptr<TCrontabStore> crontab = NewSystemCrontabStore();
    auto* sessionFactory = dynamic_cast<TConvertSessionObjectFactory*>(SessionObjectFactory);
    if (!sessionFactory)
      throw Exception("The desktop program has no session object factory.");
    TMainForm mainForm(
        {*DestDBObjectFactory, *sessionFactory, ConvertApp().SessionManager(), *crontab});
    mainForm.show();
    // Logon and the start dialog come once the window is on the screen.
    QTimer::singleShot(0, &mainForm, &TMainForm::StartUp);
    application.exec();
  }

  platform::SetUserInterface(&previous);
}
