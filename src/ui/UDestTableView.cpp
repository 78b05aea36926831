// Destination table view.
#include "ui/UDestTableView.h"

#include <QComboBox>
#include <QLabel>

#include "ui/UDestTableUIPackage.h"

// Only these exact, case-sensitive names need a key, so "upsert" does not.
bool NeedsUpdateKey(const std::string& loadType) {
  return loadType == "Update" || loadType == "Upsert";
}

void TDestTableView::FillTables(const std::vector<std::string>& tables) {
  FPackage.Table->clear();
  for (const std::string& table : tables)
    FPackage.Table->addItem(QString::fromStdString(table));
  // No table is selected after a refill; the controller then selects one itself.
  FPackage.Table->setCurrentIndex(-1);
}

void TDestTableView::SelectTable(const std::string& name) {
  // MatchFixedString matches case-insensitively, so "orders" finds "ORDERS"; a name that is not
  // found gives -1 and clears the selection.
  FPackage.Table->setCurrentIndex(
      FPackage.Table->findText(QString::fromStdString(name), Qt::MatchFixedString));
}

std::string TDestTableView::Table() const {
  return FPackage.Table->currentText().toStdString();
}

void TDestTableView::FillUpdateKeys(const std::vector<std::string>& fields) {
  FPackage.UpdateKey->clear();
  for (const std::string& field : fields)
    FPackage.UpdateKey->addItem(QString::fromStdString(field));
  // As with tables, no key is selected after a refill.
  FPackage.UpdateKey->setCurrentIndex(-1);
}

void TDestTableView::ShowUpdateKeyFor(const std::string& loadType) {
  const bool visible = NeedsUpdateKey(loadType);
  FPackage.UpdateKeyLabel->setVisible(visible);
  FPackage.UpdateKey->setVisible(visible);
}

std::string TDestTableView::LoadType() const {
  return FPackage.LoadType->currentText().toStdString();
}

void TDestTableView::SelectLoadType(const std::string& loadType) {
  // An unknown load type keeps the current selection.
  const int index = FPackage.LoadType->findText(QString::fromStdString(loadType));
  if (index >= 0)
    FPackage.LoadType->setCurrentIndex(index);
  // Visibility follows the load type actually selected, not the argument.
  ShowUpdateKeyFor(LoadType());
}

std::string TDestTableView::UpdateKey() const {
  return FPackage.UpdateKey->currentText().toStdString();
}

void TDestTableView::SelectUpdateKey(const std::string& key) {
  // A key that is not found clears the selection.
  FPackage.UpdateKey->setCurrentIndex(
      FPackage.UpdateKey->findText(QString::fromStdString(key), Qt::MatchFixedString));
}
