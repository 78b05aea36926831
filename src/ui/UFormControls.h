// Small helpers for laying out the controls of a form: each control gets
// the component name the page packages look it up by, and each label its
// buddy, so that a screen reader names the control after its caption.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

// The control, named.
template <typename T>
T* Named(T* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

// A label for buddy, named; the caption's "&" gives the keyboard shortcut.
QLabel* NewBuddyLabel(const QString& caption, const char* name, QWidget* buddy, QWidget* parent);

// The caption without its "&" and trailing blanks or colon, as a control's
// accessible name.
QString AccessibleCaption(const QString& caption);

class QTableView;

// A grid for the keyboard and a screen reader: Tab and Shift+Tab leave it
// (the arrow keys move inside), and its corner button (which selects
// every cell) gets a name too.
void PrepareGrid(QTableView& grid);
