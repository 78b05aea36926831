// Form layout helpers.
#include "ui/UFormControls.h"

#include <QAbstractButton>
#include <QTableView>

QLabel* NewBuddyLabel(const QString& caption, const char* name, QWidget* buddy, QWidget* parent) {
  auto* label = Named(new QLabel(caption, parent), name);
  label->setBuddy(buddy);
  if (buddy->accessibleName().isEmpty())
    buddy->setAccessibleName(AccessibleCaption(caption));
  return label;
}

QString AccessibleCaption(const QString& caption) {
  QString text = caption;
  text.remove('&');
  text = text.trimmed();
  while (text.endsWith(':'))
    text.chop(1);
  return text.trimmed();
}

void NameGridCorner(QTableView& grid) {
  if (auto* corner = grid.findChild<QAbstractButton*>())
    corner->setAccessibleName("Select all");
}
