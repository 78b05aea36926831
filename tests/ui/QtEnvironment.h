// One QApplication for a whole test binary, on the offscreen platform,
// and small helpers for driving windows.
#pragma once

#include <QApplication>
#include <QString>
#include <functional>

namespace uitest {

// Runs action once the next modal dialog is up (it gets the dialog), so a
// test can answer a dialog that a command opens with exec().
void WhenModal(std::function<void(QWidget& dialog)> action);
// The same for the next modal dialog of that object name; other modal
// windows (the steps of a wizard) are passed over.
void WhenModal(const QString& objectName, std::function<void(QWidget& dialog)> action);

// The accessible name of a widget as a screen reader hears it (its text,
// its buddy label or its accessible name).
QString AccessibleName(QWidget& widget);

} // namespace uitest
