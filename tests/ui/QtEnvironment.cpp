// Qt for the desktop tests.
#include "QtEnvironment.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

class QtEnvironment : public testing::Environment {
public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { application.reset(); }

private:
  std::unique_ptr<QApplication> application;
};

const auto* environment = testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

namespace uitest {

void WhenModal(std::function<void(QWidget& dialog)> action) {
  WhenModal(QString(), std::move(action));
}

void WhenModal(const QString& objectName, std::function<void(QWidget& dialog)> action) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, action, objectName] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && (objectName.isEmpty() || modal->objectName() == objectName)) {
      timer->stop();
      timer->deleteLater();
      action(*modal);
    }
  });
  timer->start();
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > timeoutMs)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

QString AccessibleName(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  return accessible ? accessible->text(QAccessible::Name).remove('&').trimmed() : QString();
}

} // namespace uitest
