// Input held back during a run.
#include "ui/UBusyInputFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

TBusyInputFilter::TBusyInputFilter(QWidget* stopButton, std::function<void()> stop)
    : FStopButton(stopButton), FStop(std::move(stop)) {
  // Installed on the application, so it sees the events of every object.
  QCoreApplication::instance()->installEventFilter(this);
}

TBusyInputFilter::~TBusyInputFilter() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool TBusyInputFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
  case QEvent::KeyPress:
    // Every key press is swallowed; Esc also calls stop when one was given.
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && FStop)
      FStop();
    return true;
  case QEvent::KeyRelease:
  case QEvent::Shortcut:
  case QEvent::ShortcutOverride:
  case QEvent::Wheel:
  case QEvent::ContextMenu:
  case QEvent::TouchBegin:
  case QEvent::TouchUpdate:
  case QEvent::TouchEnd:
    return true;
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick: {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Clicks pass only to the stop button or widgets inside it. Once the button is gone the
    // QPointer is null and every click is swallowed.
    return !(FStopButton && widget && (widget == FStopButton || FStopButton->isAncestorOf(widget)));
  }
  case QEvent::Close:
    // A window closed now would pull the connection from under the run.
    event->ignore();
    return true;
  // Paint, timer and other events pass, so the window keeps repainting.
  default:
    return false;
  }
}
