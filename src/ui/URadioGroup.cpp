// Radio group.
#include "ui/URadioGroup.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QScopedValueRollback>

TRadioGroup::TRadioGroup(const QStringList& items, QWidget* parent)
    : QWidget(parent), FItems(items), FGroup(new QButtonGroup(this)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < FItems.size(); ++i) {
    auto* button = new QRadioButton(FItems[i], this);
    button->setAccessibleName(FItems[i]);
    FGroup->addButton(button, i);
    layout->addWidget(button);
  }
  layout->addStretch(1);
  if (!FItems.isEmpty())
    setFocusProxy(FGroup->button(0));
  // A button checked by the user: by mouse or keyboard, or through its
  // accessible action (which toggles it without a click).
  connect(FGroup, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked && !FSetting)
      emit clicked();
  });
}

int TRadioGroup::ItemIndex() const {
  return FGroup->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
  const QScopedValueRollback<bool> setting(FSetting, true);
  if (QAbstractButton* button = FGroup->button(index)) {
    button->setChecked(true);
    setFocusProxy(button);
    return;
  }
  // An exclusive group keeps one button checked; clearing needs a pause.
  FGroup->setExclusive(false);
  for (QAbstractButton* button : FGroup->buttons())
    button->setChecked(false);
  FGroup->setExclusive(true);
}

QString TRadioGroup::ItemText() const {
  const int index = ItemIndex();
  return index >= 0 ? FItems[index] : QString();
}
