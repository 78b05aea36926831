// A row of radio buttons chosen by index, like a radio group of a form:
// the items are captions, ItemIndex is the checked one (-1 for none).
#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;

class TRadioGroup : public QWidget {
  Q_OBJECT

public:
  explicit TRadioGroup(const QStringList& items, QWidget* parent = nullptr);

  int ItemIndex() const;
  // Checks the item; -1 clears the group.
  void SetItemIndex(int index);
  const QStringList& Items() const { return FItems; }
  QString ItemText() const;

signals:
  // The user checked another item (by mouse, keyboard or accessible
  // action); SetItemIndex does not report.
  void clicked();

private:
  QStringList FItems;
  QButtonGroup* FGroup;
  bool FSetting = false;
};
