// What the Help menu opens: the program's own help page, home page and
// support address as this build was configured, each with the desktop's
// default program. Nothing goes to any other party.
#pragma once

#include <QString>

class QWidget;

namespace desktoplinks {

// The help page as installed beside the program (whatever the prefix), or
// the one in the build tree; empty when there is none.
QString HelpFile();
// Opens a file or address with the desktop's default program; a message
// on parent says so when that fails.
void Open(QWidget* parent, const QString& fileOrUrl);
void OpenHelp(QWidget* parent);
void OpenHomepage(QWidget* parent);
void OpenSupportEmail(QWidget* parent);

} // namespace desktoplinks
