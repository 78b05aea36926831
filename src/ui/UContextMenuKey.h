// Shift+F10 opens the pop-up menu of the control that has the focus, as
// the Menu key does: one filter for the whole program, installed on the
// application for its lifetime. The menu opens at the current item of a
// list, tree or grid, else in the middle of the control.
#pragma once

#include <QObject>

class TContextMenuKey : public QObject {
  Q_OBJECT

public:
  explicit TContextMenuKey(QObject* parent = nullptr);
  ~TContextMenuKey() override;

  // Sends the control a pop-up menu request from the keyboard.
  static void OpenMenu(QWidget& control);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
