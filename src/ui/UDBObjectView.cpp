// Database tree.
#include "ui/UDBObjectView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTreeWidget>
#include <stdexcept>

#include "db/UDBConnection.h"
#include "db/UDBDictionary.h"
#include "db/UDBObjectFactory.h"
#include "db/UTableCreator.h"
#include "db/UUniSqlExecutor.h"
#include "platform/UserInterface.h"
#include "ui/UCreateTableDlg.h"
#include "ui/UIcons.h"
#include "ui/UNewTableCreator.h"

namespace {

// Tree levels: the database, the two folders, their objects.
constexpr int kObjectDepth = 2;
// Table items whose columns and indexes were listed.
constexpr int kFilledRole = Qt::UserRole;

int Depth(const QTreeWidgetItem* item) {
  int depth = 0;
  for (; item && item->parent(); item = item->parent())
    ++depth;
  return depth;
}

// "database" and "folder" pick a theme name with "database" as the second argument; any other
// kind, such as "table", "view", "column" or "index", is passed as the second argument with an
// empty first one.
QIcon Icon(const char* kind) {
  if (QString(kind) == "database")
    return ThemeIcon("drive-harddisk", "database");
  if (QString(kind) == "folder")
    return ThemeIcon("folder", "database");
  return ThemeIcon(QString(), kind);
}

} // namespace

// The view is parented to the tree, so it goes when the tree goes; the structure dialog is built
// once here in view-only mode and reused by every View Table Struct, and the schema controls stay
// hidden until Bind finds schema support.
TDBObjectView::TDBObjectView(QTreeWidget& tree, QLabel& schemaLabel, QComboBox& schemaList)
    : QObject(&tree), FTree(tree), FSchemaLabel(schemaLabel), FSchemaList(schemaList),
      FStructDialog(std::make_unique<TCreateTableDlg>()) {
  FTree.setHeaderHidden(true);
  FTree.setAccessibleName("Database objects");
  FTree.setUniformRowHeights(true);
  FStructDialog->SetViewOnly();
  FSchemaLabel.hide();
  FSchemaList.hide();
  CreateCommands();
  connect(&FTree, &QTreeWidget::currentItemChanged, this, &TDBObjectView::UpdateCommands);
  // Double-clicking a table or view runs View Table Data; the root, the folders and column lines
  // do nothing.
  connect(&FTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    if (Depth(item) == kObjectDepth)
      ViewTableData();
  });
  // Expanding any item calls FillTable, which ignores all but tables not yet filled.
  connect(&FTree, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem* item) { FillTable(*item); });
  // Choosing a schema renames the root item to it and reloads both folders; nothing happens before
  // Bind, or on an empty text such as the one Clear produces when it empties the list.
  connect(&FSchemaList, &QComboBox::currentTextChanged, this, [this](const QString& schema) {
    if (!FDictionary || schema.isEmpty())
      return;
    if (QTreeWidgetItem* root = FTree.topLevelItem(0))
      root->setText(0, schema);
    Refresh();
  });
  // With nothing bound yet, every command starts disabled.
  UpdateCommands();
}

TDBObjectView::~TDBObjectView() = default;

void TDBObjectView::CreateCommands() {
  // Each command is named "act" plus its caption without spaces, e.g. "View Table Data" gives
  // "actViewTableData", and its hint serves as both tooltip and status tip.
  const auto add = [this](const QString& caption, const QString& hint, void (TDBObjectView::*command)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName("act" + QString(caption).remove(' '));
    action->setToolTip(hint);
    action->setStatusTip(hint);
    connect(action, &QAction::triggered, this, command);
    return action;
  };
  FRefresh = add("Refresh", "Refresh Object Tree", &TDBObjectView::Refresh);
  FCreateTable = add("Create Table", "Create New Table", &TDBObjectView::CreateTable);
  FDropTable = add("Drop Table", "Drop Table", &TDBObjectView::DropTable);
  FViewStruct = add("View Table Struct", "View Table Struct", &TDBObjectView::ViewTableStruct);
  FViewDataCommand = add("View Table Data", "View Table Data", &TDBObjectView::ViewTableData);
  FRefresh->setShortcut(QKeySequence::Refresh);
  FDropTable->setShortcut(QKeySequence::Delete);
  FViewDataCommand->setShortcut(Qt::Key_Return);
  // Before the main window's own entries of the pop-up menu.
  QAction* first = FTree.actions().isEmpty() ? nullptr : FTree.actions().first();
  // With ActionsContextMenu the pop-up menu lists the tree's actions, so the five commands and a
  // separator are inserted before the first existing action, or appended when there is none.
  FTree.setContextMenuPolicy(Qt::ActionsContextMenu);
  for (QAction* action : {FRefresh, FCreateTable, FDropTable, FViewStruct, FViewDataCommand}) {
    // The shortcuts act only while the tree has focus, so Delete typed elsewhere never reaches
    // Drop Table.
    action->setShortcutContext(Qt::WidgetShortcut);
    FTree.insertAction(first, action);
  }
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  FTree.insertAction(first, separator);
}

// Looks a command up by its visible caption, e.g. "Drop Table"; an unknown caption throws
// std::invalid_argument instead of returning null.
QAction& TDBObjectView::Command(const QString& caption) const {
  for (QAction* action : {FRefresh, FCreateTable, FDropTable, FViewStruct, FViewDataCommand})
    if (action->text() == caption)
      return *action;
  throw std::invalid_argument("no command " + caption.toStdString());
}

void TDBObjectView::Bind(TDBObjectFactory& factory) {
  FFactory = &factory;
  FDictionary = &factory.GetDictionary();
  // The executor runs on the factory's connection and is replaced on every Bind.
  FExecutor = std::make_unique<TUniSqlExecutor>(&factory.GetConnection());
  const bool schemas = FDictionary->SupportsSchemas();
  FSchemaLabel.setVisible(schemas);
  FSchemaList.setVisible(schemas);
  {
    // The blocker keeps filling the list from firing the schema handler, which would reload a tree
    // that is not yet rebuilt; Refresh below does the one load.
    const QSignalBlocker quiet(FSchemaList);
    FSchemaList.clear();
    if (schemas)
      for (const std::string& schema : FDictionary->GetSchemas())
        FSchemaList.addItem(QString::fromStdString(schema));
    FSchemaList.setCurrentText(QString::fromStdString(FDictionary->GetDefaultSchema()));
  }
  FTree.clear();
  auto* root = new QTreeWidgetItem(&FTree, {QString::fromStdString(factory.GetConnection().Database())});
  root->setIcon(0, Icon("database"));
  root->setToolTip(0, root->text(0));
  // The order fixes Folder(0) as Tables and Folder(1) as Views, which Refresh and FillTable rely
  // on.
  for (const char* caption : {"Tables", "Views"}) {
    auto* folder = new QTreeWidgetItem(root, {caption});
    folder->setIcon(0, Icon("folder"));
    folder->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  }
  Refresh();
  UpdateCommands();
}

// Once the dictionary is null, every handler returns early and UpdateCommands disables all
// commands.
void TDBObjectView::Clear() {
  FTree.clear();
  FSchemaList.clear();
  FFactory = nullptr;
  FDictionary = nullptr;
  FExecutor.reset();
  UpdateCommands();
}

std::string TDBObjectView::Schema() const {
  return FSchemaList.currentText().toStdString();
}

// Children of the single root: 0 is Tables, 1 is Views; null when the tree is empty or the index
// is out of range.
QTreeWidgetItem* TDBObjectView::Folder(int index) const {
  QTreeWidgetItem* root = FTree.topLevelItem(0);
  return root ? root->child(index) : nullptr;
}

// Both lists are fetched before any folder is touched, so a failing query only shows the error and
// leaves the tree as it was; the wait cursor is restored on both paths.
void TDBObjectView::Refresh() {
  if (!FDictionary || !Folder(0))
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    const struct {
      int folder;
      std::vector<std::string> names;
      const char* icon;
    } lists[] = {{0, FDictionary->GetTables(Schema()), "table"},
                 {1, FDictionary->GetViews(Schema()), "view"}};
    for (const auto& list : lists) {
      QTreeWidgetItem* folder = Folder(list.folder);
      // Old items, with any columns already listed under them, are deleted, so expanding a table
      // after a refresh queries it again.
      qDeleteAll(folder->takeChildren());
      for (const std::string& name : list.names) {
        auto* item = new QTreeWidgetItem(folder, {QString::fromStdString(name)});
        item->setIcon(0, Icon(list.icon));
        // A table opens on its columns and indexes.
        if (list.folder == 0)
          item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
      }
      folder->setExpanded(true);
    }
    FTree.topLevelItem(0)->setExpanded(true);
  } catch (const std::exception& error) {
    QApplication::restoreOverrideCursor();
    platform::CurrentUserInterface().ShowError(error.what());
    return;
  }
  FTree.scrollToTop();
  QApplication::restoreOverrideCursor();
  UpdateCommands();
}

// Only tables under Tables are filled, once per item: the flag is set before the query, so a
// failed query is not retried until Refresh rebuilds the item.
void TDBObjectView::FillTable(QTreeWidgetItem& item) {
  if (!FDictionary || Depth(&item) != kObjectDepth || item.parent() != Folder(0) ||
      item.data(0, kFilledRole).toBool())
    return;
  item.setData(0, kFilledRole, true);
  try {
    const std::unique_ptr<TTableInfo> info =
        FDictionary->GetTableInfo(Schema(), item.text(0).toStdString());
    for (const std::string& column : info->ColumnNames) {
      // Name, two spaces, type, e.g. "id  integer  (primary key)"; trimming drops the trailing
      // spaces when the type is empty, giving just "id".
      QString text = QString::fromStdString(column + "  " + info->ColumnTypes.Value(column));
      if (info->IsPrimaryKey(column))
        text += "  (primary key)";
      auto* child = new QTreeWidgetItem(&item, {text.trimmed()});
      child->setIcon(0, Icon("column"));
      child->setToolTip(0, child->text(0)); // the panel is narrow
    }
    // Index "ix" of kind "K" on columns "a, b" becomes the line "ix  (K: a, b)".
    for (const auto& [index, columns] : info->IndexColumns) {
      auto* child = new QTreeWidgetItem(
          &item, {QString::fromStdString(index + "  (" + info->IndexKinds.Value(index) + ": " +
                                         columns + ")")});
      child->setIcon(0, Icon("index"));
      child->setToolTip(0, child->text(0));
    }
  } catch (const std::exception& error) {
    platform::CurrentUserInterface().ShowError(error.what());
  }
  // A table with no columns or indexes, or whose query failed, loses its expand arrow.
  if (item.childCount() == 0)
    item.setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

// Only a depth-2 item under the folder captioned "Tables" counts; views, folders and column lines
// give an empty string.
QString TDBObjectView::GetSelectedTable() const {
  const QTreeWidgetItem* item = FTree.currentItem();
  if (!item || Depth(item) != kObjectDepth || item->parent()->text(0) != "Tables")
    return {};
  return item->text(0);
}

// Unlike GetSelectedTable, this also returns views.
QString TDBObjectView::GetSelectedObject() const {
  const QTreeWidgetItem* item = FTree.currentItem();
  return item && Depth(item) == kObjectDepth ? item->text(0) : QString();
}

// Called on every change of the current item: Refresh, Create Table and View Table Data need only
// a binding, while Drop Table and View Table Struct also need a selected table.
void TDBObjectView::UpdateCommands() {
  const bool bound = FDictionary != nullptr;
  for (QAction* action : {FRefresh, FCreateTable, FViewDataCommand})
    action->setEnabled(bound);
  const bool table = bound && !GetSelectedTable().isEmpty();
  FDropTable->setEnabled(table);
  FViewStruct->setEnabled(table);
}

void TDBObjectView::CreateTable() {
  if (!FFactory)
    return;
  // The creation dialog runs for the current schema, parented to the tree's window.
  TNewTableCreator(*FFactory).Execute(Schema(), FTree.window());
  // Also after "Cancel": the dialog may have created a table before.
  Refresh();
}

// Shared by Drop Table and View Table Struct: an empty result means the user has already been
// asked to select a table.
QString TDBObjectView::TableToActOn() const {
  const QString table = FDictionary ? GetSelectedTable() : QString();
  if (table.isEmpty())
    platform::CurrentUserInterface().ShowMessage("Please select a table.");
  return table;
}

void TDBObjectView::DropTable() {
  const QString table = TableToActOn();
  if (table.isEmpty())
    return;
  QMessageBox confirm(QMessageBox::Question, "Drop Table", "Drop table " + table + "?",
                      QMessageBox::Ok | QMessageBox::Cancel, FTree.window());
  confirm.setObjectName("dlgConfirmDrop");
  // Cancel is the default, so pressing Enter on the question keeps the table.
  confirm.setDefaultButton(QMessageBox::Cancel);
  if (confirm.exec() != QMessageBox::Ok)
    return;
  try {
    // The drop statement comes from the dictionary for the current schema; on failure the error is
    // shown and the tree is not reloaded.
    FExecutor->Execute(FDictionary->GetDropTableSql(Schema(), table.toStdString()));
  } catch (const std::exception& error) {
    platform::CurrentUserInterface().ShowError(error.what());
    return;
  }
  Refresh();
}

void TDBObjectView::ViewTableStruct() {
  const QString table = TableToActOn();
  if (table.isEmpty())
    return;
  std::unique_ptr<TTableInfo> info;
  try {
    info = FDictionary->GetTableInfo(Schema(), table.toStdString());
  } catch (const std::exception& error) {
    platform::CurrentUserInterface().ShowError(error.what());
    return;
  }
  // The dialog keeps the creator until the next table is shown.
  std::unique_ptr<TTableCreator> creator = TTableCreator::NewTableCreator(FFactory->GetDBType());
  FStructDialog->SetTableCreator(creator.get());
  // The dialog is given the new creator before the move frees the previous one, so it never points
  // at a freed creator.
  FStructCreator = std::move(creator);
  FStructDialog->SetDictionary(FDictionary);
  FStructDialog->ShowTableInfo(*info);
  // The modal dialog shows the table's structure on the reused dialog.
  FStructDialog->exec();
}

// Does nothing while no FViewData callback is set, whether reached by the command, the Return key
// or a double-click.
void TDBObjectView::ViewTableData() {
  if (FViewData)
    FViewData();
}
