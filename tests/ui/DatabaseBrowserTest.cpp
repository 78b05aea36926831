// The database browser: the tree of tables, views, columns and indexes, its
// commands (create, drop, view a structure or the rows), and the database
// information dialog.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "QtEnvironment.h"
#include "db/DBFixture.h"
#include "support/RecordingUserInterface.h"
#include "ui/UCreateTableDlg.h"
#include "ui/UDBInfoDlg.h"
#include "ui/UDBObjectView.h"
#include "ui/UEditGridModel.h"
#include "ui/USqlMessageForm.h"

using namespace testsupport;

namespace {

// Each test starts from a table with an integer key and a unique index, plus a view over it. Bind
// fills the tree from the factory after those objects exist.
class DatabaseBrowser : public dbtest::DBFixture {
protected:
  DatabaseBrowser() {
    Exec("create table birds (id integer primary key, name text not null);"
         "create unique index birds_name on birds (name);"
         "create view big_birds as select * from birds");
    view.Bind(factory);
  }

  // The single top-level item is the database. Its child 0 is the Tables folder and child 1 is the
  // Views folder.
  QTreeWidgetItem& Root() const { return *tree.topLevelItem(0); }
  QTreeWidgetItem& Folder(int index) const { return *Root().child(index); }
  std::vector<QString> Children(const QTreeWidgetItem& item) const {
    std::vector<QString> texts;
    for (int i = 0; i < item.childCount(); ++i)
      texts.push_back(item.child(i)->text(0));
    return texts;
  }
  // The item of a table or view by its name.
  QTreeWidgetItem* Item(const QString& name) const {
    // MatchRecursive searches every level of the tree. The first exact match is returned, and
    // nullptr when there is none, which the tests use to check that an item is gone.
    const QList<QTreeWidgetItem*> found = tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }

  RecordingUserInterface ui;
  QTreeWidget tree;
  QLabel schemaLabel;
  QComboBox schemaList;
  // Members are initialised in declaration order, so the tree, label and combo box already exist
  // when the view takes references to them.
  TDBObjectView view{tree, schemaLabel, schemaList};
};

TEST_F(DatabaseBrowser, TheTreeShowsTheDatabaseItsTablesWithColumnsAndIndexesAndItsViews) {
  // The root item is captioned with the database file's path.
  EXPECT_EQ(Root().text(0).toStdString(), path);
  EXPECT_EQ(Children(Root()), (std::vector<QString>{"Tables", "Views"}));
  EXPECT_EQ(Children(Folder(0)), (std::vector<QString>{"birds"}));
  EXPECT_EQ(Children(Folder(1)), (std::vector<QString>{"big_birds"}));
  // SQLite has no schemas to choose.
  EXPECT_TRUE(schemaList.isHidden());

  // A table's children show once it is expanded: columns as "name  type", the key marked, then
  // each index as "name  (KIND: columns)".
  Item("birds")->setExpanded(true);
  EXPECT_EQ(Children(*Item("birds")),
            (std::vector<QString>{"id  integer  (primary key)", "name  text",
                                  "birds_name  (UNIQUE: name)"}));
}

TEST_F(DatabaseBrowser, CommandsOnATableNeedATableSelected) {
  // The database, both folders and a view are all not tables. For each, the drop command is
  // disabled, and both commands refuse with one message apiece.
  for (QTreeWidgetItem* item : {&Root(), &Folder(0), &Folder(1), Item("big_birds")}) {
    tree.setCurrentItem(item);
    EXPECT_FALSE(view.Command("Drop Table").isEnabled()) << item->text(0).toStdString();
    ui.messages.clear();
    view.DropTable();
    view.ViewTableStruct();
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"Please select a table.", "Please select a table."}))
        << item->text(0).toStdString();
  }
  tree.setCurrentItem(Item("big_birds"));
  // GetSelectedObject accepts a view, while GetSelectedTable gives an empty string for anything
  // but a table.
  EXPECT_EQ(view.GetSelectedObject(), "big_birds");
  EXPECT_EQ(view.GetSelectedTable(), "");
  tree.setCurrentItem(Item("birds"));
  EXPECT_EQ(view.GetSelectedTable(), "birds");
  EXPECT_TRUE(view.Command("View Table Struct").isEnabled());
}

TEST_F(DatabaseBrowser, CreateTableWithAKeyAndAnIndexShowsInTheTreeAndDropTableRemovesIt) {
  // CreateTable opens the dialog modally, so this handler fills it and accepts it from inside the
  // modal loop.
  uitest::WhenModal("CreateTableDlg", [](QWidget& widget) {
    auto& dialog = static_cast<TCreateTableDlg&>(widget);
    dialog.findChild<QLineEdit*>("edtTableName")->setText("nests");
    dialog.InsertRow();
    dialog.Columns().SetText(0, TCreateTableDlg::ccName, "id");
    dialog.Columns().SetText(0, TCreateTableDlg::ccType, "INTEGER");
    dialog.Columns().SetChecked(0, TCreateTableDlg::ccNotNull, true);
    dialog.Columns().SetChecked(0, TCreateTableDlg::ccPrimaryKey, true);
    dialog.InsertRow();
    dialog.Columns().SetText(1, TCreateTableDlg::ccName, "place");
    dialog.Columns().SetText(1, TCreateTableDlg::ccType, "TEXT");
    // With the index page current, InsertRow adds an index row instead of a column.
    dialog.Pages().setCurrentIndex(1);
    dialog.InsertRow();
    dialog.Indexes().SetText(0, TCreateTableDlg::icName, "by_place");
    dialog.Indexes().SetText(0, TCreateTableDlg::icColumns, "place");
    // Registered inside the outer handler, just before the accept that raises the "Table created."
    // form.
    uitest::WhenModal("SqlMessageForm", [](QWidget& message) {
      EXPECT_EQ(static_cast<TSqlMessageForm&>(message).Message(), "Table created.");
      static_cast<QDialog&>(message).reject();
    });
    dialog.accept();
  });
  view.CreateTable();
  ASSERT_NE(Item("nests"), nullptr);
  EXPECT_EQ(Children(Folder(0)), (std::vector<QString>{"birds", "nests"}));
  Item("nests")->setExpanded(true);
  // The index kind was never set, yet it is listed as UNIQUE. The name again takes the table as
  // suffix, "by_place_nests".
  EXPECT_EQ(Children(*Item("nests")),
            (std::vector<QString>{"id  integer  (primary key)", "place  text",
                                  "by_place_nests  (UNIQUE: place)"}));

  // "Cancel" keeps the table.
  tree.setCurrentItem(Item("nests"));
  // Drop asks first. Cancel leaves both the table and its tree item in place; only Ok drops.
  uitest::WhenModal("dlgConfirmDrop", [](QWidget& box) {
    EXPECT_EQ(static_cast<QMessageBox&>(box).text(), "Drop table nests?");
    static_cast<QMessageBox&>(box).button(QMessageBox::Cancel)->click();
  });
  view.DropTable();
  EXPECT_NE(Item("nests"), nullptr);
  uitest::WhenModal("dlgConfirmDrop", [](QWidget& box) {
    static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
  });
  view.DropTable();
  EXPECT_EQ(Item("nests"), nullptr);
  // A count of zero shows that the table and its index are both gone from sqlite_master.
  EXPECT_EQ(Rows("select count(*) from sqlite_master where tbl_name = 'nests'"),
            (std::vector<std::vector<std::string>>{{"integer:0"}}));
}

TEST_F(DatabaseBrowser, CancellingCreateTableStillRefreshesTheTree) {
  // This table is made behind the browser's back. It shows up only because CreateTable refreshes
  // the tree even after the dialog is rejected.
  Exec("create table made_elsewhere (x)");
  uitest::WhenModal("CreateTableDlg", [](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
  view.CreateTable();
  EXPECT_NE(Item("made_elsewhere"), nullptr);
}

// Showing a structure reuses the create-table dialog, filled with the table's columns and with its
// insert button hidden. Accepting it creates nothing, so sqlite_master still holds the table, its
// index and the view.
TEST_F(DatabaseBrowser, ViewTableStructShowsTheTableReadOnly) {
  tree.setCurrentItem(Item("birds"));
  std::vector<QString> names;
  bool insertShown = true;
  uitest::WhenModal("CreateTableDlg", [&](QWidget& widget) {
    auto& dialog = static_cast<TCreateTableDlg&>(widget);
    for (int r = 0; r < dialog.Columns().rowCount(); ++r)
      names.push_back(dialog.Columns().Text(r, TCreateTableDlg::ccName));
    insertShown = !dialog.findChild<QWidget*>("btnInsertColumn")->isHidden();
    dialog.accept(); // only closes
  });
  view.ViewTableStruct();
  EXPECT_EQ(names, (std::vector<QString>{"id", "name"}));
  EXPECT_FALSE(insertShown);
  EXPECT_EQ(Rows("select count(*) from sqlite_master"),
            (std::vector<std::vector<std::string>>{{"integer:3"}}));
}

TEST_F(DatabaseBrowser, ViewTableDataAndADoubleClickCallTheMainWindow) {
  int called = 0;
  // The browser does not open data itself; it calls back into the main window. The command and a
  // double-click on an object call back; a double-click on a folder does not.
  view.SetViewDataCallback([&] { ++called; });
  view.Command("View Table Data").trigger();
  emit tree.itemDoubleClicked(Item("big_birds"), 0);
  emit tree.itemDoubleClicked(&Folder(0), 0); // a folder is no object
  EXPECT_EQ(called, 2);
}

TEST_F(DatabaseBrowser, ClearEmptiesTheTreeAndDisablesTheCommands) {
  // After Clear every command is disabled, Refresh and Create Table included, since there is no
  // database to act on.
  view.Clear();
  EXPECT_EQ(tree.topLevelItemCount(), 0);
  for (const char* caption :
       {"Refresh", "Create Table", "Drop Table", "View Table Struct", "View Table Data"})
    EXPECT_FALSE(view.Command(caption).isEnabled()) << caption;
}

TEST_F(DatabaseBrowser, DatabaseInformationNamesTheTargetDatabase) {
  TDBInfoDlg dialog(factory);
  // exec blocks, so a closing handler is registered before each call.
  uitest::WhenModal("DBInfoDlg", [](QWidget& widget) { static_cast<QDialog&>(widget).accept(); });
  dialog.exec();
  EXPECT_EQ(dialog.Text().toStdString(),
            "[Target DB]\nDB Type: " + factory.GetDBType() + "\nVersion: " +
                factory.GetConnection().ServerVersion() + "\n\n");
  factory.GetConnection().Disconnect();
  uitest::WhenModal("DBInfoDlg", [](QWidget& widget) { static_cast<QDialog&>(widget).accept(); });
  dialog.exec();
  // Without a connection there is nothing to describe, and the text is empty.
  EXPECT_EQ(dialog.Text(), "");
}

} // namespace
