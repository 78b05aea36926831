// One QApplication for a whole test binary, on the offscreen platform,
// and small helpers for driving windows.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <functional>

namespace uitest {

// Runs action once the next modal dialog is up (it gets the dialog), so a
// test can answer a dialog that a command opens with exec().
void WhenModal(std::function<void(QWidget& dialog)> action);
// The same for the next modal dialog of that object name; other modal
// windows (the steps of a wizard) are passed over.
void WhenModal(const QString& objectName, std::function<void(QWidget& dialog)> action);

// Lets the events of the test's thread run until condition holds, or
// until timeoutMs have passed; whether it holds. Answers of worker threads
// arrive this way.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 20000);

// The editable fields of the window's accessibility tree (edits, drop-downs,
// spin boxes) that a screen reader could not name: no accessible name and
// no label for them; each as its class and object name.
QStringList UnnamedEditableFields(QWidget& window);

// The accessible name of a widget as a screen reader hears it (its text,
// its buddy label or its accessible name).
QString AccessibleName(QWidget& widget);

} // namespace uitest
