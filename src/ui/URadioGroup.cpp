// Radio group.
#include "ui/URadioGroup.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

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
  connect(FGroup, &QButtonGroup::idClicked, this, [this] { emit clicked(); });
}

int TRadioGroup::ItemIndex() const {
  return FGroup->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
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
