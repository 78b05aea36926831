// Grid cells that Tab leaves.
#include "ui/UGridDelegate.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

bool TGridDelegate::eventFilter(QObject* editor, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(editor);
  if (widget && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && !(key->modifiers() & Qt::ControlModifier)) {
      emit commitData(widget);
      emit closeEditor(widget, NoHint);
      // The grid has the focus back; the key takes it on, out of the grid.
      if (auto* view = qobject_cast<QAbstractItemView*>(parent()))
        QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyPress, key->key(),
                                                         key->modifiers()));
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(editor, event);
}
