// Help, home page and support address.
#include "ui/UDesktopLinks.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "platform/Folders.h"

namespace desktoplinks {

QString HelpFile() {
  // Found relative to the executable, where any installation puts it.
  return QString::fromStdString(platform::ProgramFile("help/Kestrelmoor.html"));
}

void Open(QWidget* parent, const QString& fileOrUrl) {
  // Text with "://" or a "mailto:" prefix is opened as an address; anything else, such as
  // "help/index.html", becomes a file URL.
  const QUrl url = fileOrUrl.contains("://") || fileOrUrl.startsWith("mailto:")
                       ? QUrl(fileOrUrl)
                       : QUrl::fromLocalFile(fileOrUrl);
  // openUrl returns false when the desktop has no handler, so the user gets a message instead of
  // silence.
  if (!QDesktopServices::openUrl(url))
    QMessageBox::information(parent, "Kestrelmoor",
                             "No program of this desktop opens " + fileOrUrl + ".");
}

void OpenHelp(QWidget* parent) {
  const QString file = HelpFile();
  // An empty path means no help page was found, so a message is shown instead of trying to open
  // nothing.
  if (file.isEmpty()) {
    QMessageBox::information(parent, "Kestrelmoor",
                             "The help page of Kestrelmoor is not installed.");
    return;
  }
  Open(parent, file);
}

void OpenHomepage(QWidget* parent) {
  const QString url = QStringLiteral(KESTREL_HOMEPAGE_URL);
  // The address is fixed at build time; a build with none falls back to the help page.
  if (url.isEmpty()) {
    // Without a configured page the help page is the program's home.
    OpenHelp(parent);
    return;
  }
  Open(parent, url);
}

void OpenSupportEmail(QWidget* parent) {
  const QString address = QStringLiteral(KESTREL_SUPPORT_EMAIL);
  if (address.isEmpty()) {
    QMessageBox::information(parent, "Kestrelmoor",
                             "No support address was configured for this build of Kestrelmoor.");
    return;
  }
  // The mail opens with the subject already filled in.
  Open(parent, "mailto:" + address + "?subject=Kestrelmoor");
}

} // namespace desktoplinks
