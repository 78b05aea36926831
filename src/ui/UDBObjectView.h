// The destination database as a tree beside the work area: the database,
// its tables (with their columns and indexes) and views, and the commands
// of the tree's pop-up menu: refresh, create a table, drop a table, view a
// table's structure, view a table's or view's rows.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TCreateTableDlg;
class TDBDictionary;
class TDBObjectFactory;
class TTableCreator;
class TUniSqlExecutor;

class TDBObjectView : public QObject {
  Q_OBJECT

public:
  // The controls are the main window's (not owned).
  TDBObjectView(QTreeWidget& tree, QLabel& schemaLabel, QComboBox& schemaList);
  ~TDBObjectView() override;

  // After a logon: the factory (not owned) gives the dictionary and the
  // connection; fills the tree and enables the commands.
  void Bind(TDBObjectFactory& factory);
  // After a logoff: an empty tree, the commands disabled.
  void Clear();
  // Lists the tables and views again.
  void Refresh();
  // The selected table; empty when no table is selected.
  QString GetSelectedTable() const;
  // The selected table or view; empty when none is.
  QString GetSelectedObject() const;
  // "View Table Data" and a double click call it.
  void SetViewDataCallback(std::function<void()> callback) { FViewData = std::move(callback); }

  // The commands.
  void CreateTable();
  void DropTable();
  void ViewTableStruct();
  void ViewTableData();
  QAction& Command(const QString& caption) const;
  QTreeWidget& Tree() const { return FTree; }
  // The view's own dialog of "View Table Struct".
  TCreateTableDlg& StructDialog() const { return *FStructDialog; }

private:
  void CreateCommands();
  void UpdateCommands();
  std::string Schema() const;
  // The selected table; when there is none, says so and gives nothing.
  QString TableToActOn() const;
  // A table's columns and indexes, the first time it is opened.
  void FillTable(QTreeWidgetItem& item);
  QTreeWidgetItem* Folder(int index) const;

  QTreeWidget& FTree;
  QLabel& FSchemaLabel;
  QComboBox& FSchemaList;
  std::function<void()> FViewData;
  TDBObjectFactory* FFactory = nullptr;
  TDBDictionary* FDictionary = nullptr;
  std::unique_ptr<TUniSqlExecutor> FExecutor;
  std::unique_ptr<TCreateTableDlg> FStructDialog;
  std::unique_ptr<TTableCreator> FStructCreator;
  QAction* FRefresh = nullptr;
  QAction* FCreateTable = nullptr;
  QAction* FDropTable = nullptr;
  QAction* FViewStruct = nullptr;
  QAction* FViewDataCommand = nullptr;
};
