// Drop-down cell editor.
#include "ui/UComboBoxDelegate.h"

#include <QComboBox>

QWidget* TComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
  auto* editor = new QComboBox(parent);
  editor->setEditable(FEditable);
  // The leading empty item lets the user choose no value.
  editor->addItem(QString());
  editor->addItems(FItems);
  // Named after the column header, for screen readers.
  editor->setAccessibleName(
      index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
  // A choice is taken at once, not when the cell is left.
  connect(editor, &QComboBox::activated, this, [this, editor] {
    // createEditor is const but commitData must be emitted on a non-const delegate.
    auto* self = const_cast<TComboBoxDelegate*>(this);
    emit self->commitData(editor);
  });
  return editor;
}

// A text found in the list selects that item. Otherwise an editable box shows the text, while a
// non-editable one keeps its current item.
void TComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* combo = static_cast<QComboBox*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  const int found = combo->findText(text);
  if (found >= 0)
    combo->setCurrentIndex(found);
  else if (FEditable)
    combo->setCurrentText(text);
}

void TComboBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
  auto* combo = static_cast<QComboBox*>(editor);
  // Writes only when the text changed, so leaving an unchanged cell sets no data.
  if (combo->currentText() != index.data(Qt::EditRole).toString())
    model->setData(index, combo->currentText(), Qt::EditRole);
}
