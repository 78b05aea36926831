// Pop-up menus from the keyboard.
#include "ui/UContextMenuKey.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

TContextMenuKey::TContextMenuKey(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

TContextMenuKey::~TContextMenuKey() {
  QCoreApplication::instance()->removeEventFilter(this);
}

void TContextMenuKey::OpenMenu(QWidget& control) {
  // A scroll area's menu belongs to its viewport, where its items are.
  QWidget* target = &control;
  QPoint at = control.rect().center();
  if (auto* view = qobject_cast<QAbstractItemView*>(&control)) {
    target = view->viewport();
    const QRect item = view->visualRect(view->currentIndex());
    at = item.isValid() ? item.center() : target->rect().center();
  }
  QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
  QCoreApplication::sendEvent(target, &request);
}

bool TContextMenuKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier)
    return false;
  // Only the control with the focus answers; the windows it is in see the
  // key, too, and pass it on.
  QWidget* control = QApplication::focusWidget();
  if (!control || watched != control)
    return false;
  OpenMenu(*control);
  return true;
}
