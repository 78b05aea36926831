// Edits a grid cell with a drop-down of choices; an editable drop-down
// also takes typed text.
#pragma once

#include <QStringList>

#include "ui/UGridDelegate.h"

class TComboBoxDelegate : public TGridDelegate {
  Q_OBJECT

public:
  TComboBoxDelegate(bool editable, QObject* parent = nullptr)
      : TGridDelegate(parent), FEditable(editable) {}

  void SetItems(const QStringList& items) { FItems = items; }
  const QStringList& Items() const { return FItems; }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

private:
  bool FEditable;
  QStringList FItems;
};
