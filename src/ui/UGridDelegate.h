// The delegate of the program's grids: Tab and Shift+Tab in a cell being
// edited end the edit (the value kept) and leave the grid, as they do from
// a cell that is not being edited; the arrow keys move between cells.
#pragma once

#include <QStyledItemDelegate>

class TGridDelegate : public QStyledItemDelegate {
  Q_OBJECT

public:
  using QStyledItemDelegate::QStyledItemDelegate;

protected:
  bool eventFilter(QObject* editor, QEvent* event) override;
};
