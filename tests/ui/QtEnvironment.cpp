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

// A gtest global environment that builds one QApplication before the first test and destroys it
// after the last, so every test and helper here shares the same application object and event loop.
class QtEnvironment : public testing::Environment {
public:
  void SetUp() override {
    // These are static because QApplication keeps references to argc and argv for as long as it
    // exists; locals would dangle once SetUp returned.
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { application.reset(); }

private:
  std::unique_ptr<QApplication> application;
};

// Registering at static initialization puts the environment in place before main runs any test;
// gtest takes ownership of the object passed in.
const auto* environment = testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

namespace uitest {

void WhenModal(std::function<void(QWidget& dialog)> action) {
  WhenModal(QString(), std::move(action));
}

void WhenModal(const QString& objectName, std::function<void(QWidget& dialog)> action) {
  // The timer has no parent and is deleted only when a matching modal appears. Polling every 10 ms
  // works because a dialog's exec() runs a nested event loop that keeps firing this timer.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, action, objectName] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && (objectName.isEmpty() || modal->objectName() == objectName)) {
      // It is stopped and handed to deleteLater before action runs. action may open further modal
      // windows, and deleteLater waits for the event loop, so the running lambda is not destroyed
      // under itself.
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
  // The condition is checked before the clock, so one that already holds returns true even with a
  // timeoutMs of 0.
  while (!condition()) {
    if (timer.elapsed() > timeoutMs)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The 1 ms sleep keeps the loop from spinning when no events are waiting.
    QThread::msleep(1);
  }
  return true;
}

namespace {

bool IsEditableField(QAccessibleInterface& field) {
  const QAccessible::Role role = field.role();
  return role == QAccessible::EditableText || role == QAccessible::ComboBox ||
         role == QAccessible::SpinBox || field.state().editable;
}

void CollectUnnamed(QAccessibleInterface& node, QStringList& unnamed, int depth) {
  // Stopping past depth 64 makes the walk end even on a tree that is very deep or leads back to an
  // ancestor.
  if (depth > 64)
    return;
  for (int i = 0; i < node.childCount(); ++i) {
    QAccessibleInterface* child = node.child(i);
    // The continue also skips the recursion, so an invisible node hides its whole subtree.
    if (!child || child->state().invisible)
      continue;
    if (IsEditableField(*child) && child->text(QAccessible::Name).trimmed().isEmpty() &&
        child->relations(QAccessible::Labelled).isEmpty()) {
      QObject* object = child->object();
      QObject* parent = object ? object->parent() : nullptr;
      // An entry reads as class, object name and parent's object name, for example "QLineEdit
      // edtName in grpOptions"; with no QObject the class shows as "?".
      unnamed << QString("%1 %2 in %3").arg(object ? object->metaObject()->className() : "?",
                                            object ? object->objectName() : QString(),
                                            parent ? parent->objectName() : QString());
    }
    CollectUnnamed(*child, unnamed, depth + 1);
  }
}

} // namespace

QStringList UnnamedEditableFields(QWidget& window) {
  QStringList unnamed;
  if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window))
    CollectUnnamed(*root, unnamed, 0);
  return unnamed;
}

QString AccessibleName(QWidget& widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  // Removing '&' drops the mnemonic markers of a text like "&Name", which a screen reader does not
  // speak.
  return accessible ? accessible->text(QAccessible::Name).remove('&').trimmed() : QString();
}

} // namespace uitest
