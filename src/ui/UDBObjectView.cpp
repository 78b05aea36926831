// Database tree.
#include "ui/UDBObjectView.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "db/UDBDictionary.h"
#include "ui/UIcons.h"

namespace {

// Items of an object carry its name; folder items carry none.
constexpr int kNameRole = Qt::UserRole;

void AddFolder(QTreeWidget& tree, const QString& caption, const QIcon& icon,
               const std::vector<std::string>& names) {
  auto* folder = new QTreeWidgetItem(&tree, {caption + QString(" (%1)").arg(names.size())});
  folder->setIcon(0, ThemeIcon("folder", "database"));
  for (const std::string& name : names) {
    auto* item = new QTreeWidgetItem(folder, {QString::fromStdString(name)});
    item->setIcon(0, icon);
    item->setData(0, kNameRole, QString::fromStdString(name));
  }
  folder->setExpanded(true);
}

} // namespace

TDBObjectView::TDBObjectView(QTreeWidget& tree) : QObject(&tree), FTree(tree) {
  FTree.setHeaderHidden(true);
  FTree.setAccessibleName("Database objects");
  FTree.setUniformRowHeights(true);
}

void TDBObjectView::Fill(TDBDictionary& dictionary) {
  Clear();
  const std::string schema = dictionary.GetDefaultSchema();
  AddFolder(FTree, "Tables", ThemeIcon("x-office-spreadsheet", "table"),
            dictionary.GetTables(schema));
  AddFolder(FTree, "Views", ThemeIcon("view-list-details", "view"), dictionary.GetViews(schema));
}

void TDBObjectView::Clear() {
  FTree.clear();
}

QString TDBObjectView::SelectedObject() const {
  const QTreeWidgetItem* item = FTree.currentItem();
  return item ? item->data(0, kNameRole).toString() : QString();
}
