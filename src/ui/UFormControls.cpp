// Form layout helpers.
#include "ui/UFormControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include "ui/UGridDelegate.h"

QLabel* NewBuddyLabel(const QString& caption, const char* name, QWidget* buddy, QWidget* parent) {
  auto* label = Named(new QLabel(caption, parent), name);
  label->setBuddy(buddy);
  if (buddy->accessibleName().isEmpty())
    buddy->setAccessibleName(AccessibleCaption(caption));
  // A box made of parts (an edit and a button) gives its name to the part
  // that takes the focus, which a screen reader announces; the mnemonic
  // reaches that part.
  QWidget* part = buddy->focusProxy();
  if (auto* box = qobject_cast<QComboBox*>(buddy))
    part = box->lineEdit();
  if (part) {
    if (part->accessibleName().isEmpty())
      part->setAccessibleName(buddy->accessibleName());
    if (buddy->focusPolicy() == Qt::NoFocus)
      buddy->setFocusPolicy(part->focusPolicy());
  }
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

void PrepareGrid(QTableView& grid) {
  grid.setTabKeyNavigation(false);
  grid.setItemDelegate(new TGridDelegate(&grid));
  if (auto* corner = grid.findChild<QAbstractButton*>())
    corner->setAccessibleName("Select all");
}
