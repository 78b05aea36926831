// Icons of the desktop program: the desktop's icon theme by its
// freedesktop names, with our own scalable drawings where the theme has
// none, so that every button shows something sharp at any scale.
#pragma once

#include <QIcon>
#include <QString>

// themeName from the icon theme, else ":/icons/" + fallback + ".svg".
QIcon ThemeIcon(const QString& themeName, const QString& fallback);
// The program's own icon.
QIcon AppIcon();
