// The Create Table dialog: columns proposed from a source, its checks with
// their row numbers, the whole-table type modes, "View SQL", and a table
// created with a primary key and an index.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include "QtEnvironment.h"
#include "db/DBFixture.h"
#include "db/UDBObjectFactory.h"
#include "db/UTableCreator.h"
#include "support/RecordingUserInterface.h"
#include "ui/UCreateTableDlg.h"
#include "ui/UEditGridModel.h"
#include "ui/USqlMessageForm.h"

using namespace testsupport;

namespace {

// Each test gets one dialog wired to an Sqlite table creator and to the fixture factory's
// dictionary. Tests drive it through its grids and read the outcome back from the grids, the
// recorded messages or the fixture's database.
class CreateTableDialog : public dbtest::DBFixture {
protected:
  CreateTableDialog() {
    // The creator runs its SQL through the fixture factory's executor, so a created table lands in
    // the database that Rows later queries.
    creator->SetExecutor(&factory.GetSqlExecutor());
    dialog.SetTableCreator(creator.get());
    dialog.SetDictionary(&factory.GetDictionary());
  }

  // Stores the proposal and then loads it into the column grid, which the tests read back through
  // Column.
  void Propose(const TColumnProposal& proposal) {
    dialog.SetProposedColumns(proposal);
    dialog.LoadProposal();
  }

  // Collects one grid column from top to bottom as strings. A grid with no rows gives an empty
  // vector.
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> texts;
    for (int r = 0; r < dialog.Columns().rowCount(); ++r)
      texts.push_back(dialog.Columns().Text(r, column).toStdString());
    return texts;
  }

  // The message of "OK", with the table name typed.
  std::string Refusal(const std::string& table) {
    dialog.findChild<QLineEdit*>("edtTableName")->setText(QString::fromStdString(table));
    // Clearing first means an accept that shows nothing returns an empty string, and an earlier
    // message never passes for this one.
    ui.messages.clear();
    dialog.accept();
    return ui.messages.empty() ? std::string() : ui.messages.back();
  }

  // The dialog keeps a raw pointer to the creator. Because members are destroyed in reverse order
  // of declaration, the dialog goes before the creator it points to.
  std::unique_ptr<TTableCreator> creator = TTableCreator::NewTableCreator("Sqlite");
  TCreateTableDlg dialog;
  RecordingUserInterface ui;
};

} // namespace

TEST_F(CreateTableDialog, CreateTableProposesCleanUniqueColumnsAndRestoresTheirTypes) {
  // The expected names trace the cleaning. The space in "a b" becomes "_" giving "a_b". The real
  // "a_b" then clashes and takes the suffix "_001". "Unit Price ($)" ends as "Unit_Price_". The
  // blank type is filled with NVARCHAR(255).
  Propose({{"a b", "integer"}, {"a_b", ""}, {"Unit Price ($)", "real"}});
  EXPECT_EQ(Column(TCreateTableDlg::ccName),
            (std::vector<std::string>{"a_b", "a_b_001", "Unit_Price_"}));
  EXPECT_EQ(Column(TCreateTableDlg::ccType),
            (std::vector<std::string>{"integer", "NVARCHAR(255)", "real"}));

  // The type mode applies one type to every row. activated is emitted by hand because Qt raises it
  // only on user interaction, not on setCurrentIndex.
  auto& mode = *dialog.findChild<QComboBox*>("cbbFieldType");
  mode.setCurrentIndex(mode.findText("clob"));
  emit mode.activated(mode.currentIndex());
  EXPECT_EQ(Column(TCreateTableDlg::ccType),
            (std::vector<std::string>{"clob", "clob", "clob"}));
  // Going back to automatic detection brings back each row's proposed type, so a forced mode does
  // not overwrite the proposal.
  mode.setCurrentIndex(0); // "Auto Detect"
  emit mode.activated(0);
  EXPECT_EQ(Column(TCreateTableDlg::ccType),
            (std::vector<std::string>{"integer", "NVARCHAR(255)", "real"}));
}

TEST_F(CreateTableDialog, CreateTableRefusesWithTheRowAtFault) {
  Propose({{"id", "BLOB"}, {"name", "TEXT"}});
  // The trailing space is ignored when comparing names, so row 2's "id " clashes with row 1's
  // "id". Rows are counted from 1 in the message.
  dialog.Columns().SetText(1, TCreateTableDlg::ccName, "id "); // typed by hand
  // The checks come in order: name given, no forbidden character, unique columns, then a key type.
  // Each call fixes only the previous fault, so each message proves the earlier checks passed.
  EXPECT_EQ(Refusal(""), "Please input Table Name");
  EXPECT_EQ(Refusal("a;b"), "Table Name can not contain char \" ;  \".");
  EXPECT_EQ(Refusal("t"), "Duplicate column name \"id\" at row 1 and row 2");
  dialog.Columns().SetChecked(0, TCreateTableDlg::ccPrimaryKey, true);
  EXPECT_EQ(Refusal("t"), "can not set primary key to data type BLOB");
  // After a refusal the dialog stays open on its first page and creates nothing.
  EXPECT_EQ(dialog.Pages().currentIndex(), 0);
  EXPECT_FALSE(dialog.Created());
}

TEST_F(CreateTableDialog, CreateTableWithAPrimaryKeyAndAnIndex) {
  Propose({{"id", "INTEGER"}, {"name", "TEXT"}});
  dialog.Columns().SetChecked(0, TCreateTableDlg::ccNotNull, true);
  dialog.Columns().SetChecked(0, TCreateTableDlg::ccPrimaryKey, true);
  // InsertRow adds to the grid of the current page, so the index page must be current before the
  // index row is added.
  dialog.Pages().setCurrentIndex(1);
  dialog.InsertRow();
  dialog.Indexes().SetText(0, TCreateTableDlg::icName, "by_name");
  dialog.Indexes().SetText(0, TCreateTableDlg::icColumns, "name");
  dialog.Indexes().SetText(0, TCreateTableDlg::icKind, "NON_UNIQUE");
  dialog.SetTableName("people");

  // ViewSql only fills the SQL text box; nothing is run against the database yet.
  dialog.ViewSql();
  const QString sql = dialog.findChild<QPlainTextEdit*>("memSql")->toPlainText();
  EXPECT_TRUE(sql.contains("PRIMARY KEY(\"id\")")) << sql.toStdString();
  // The index name is given the table name as a suffix: "by_name" on "people" becomes
  // "by_name_people".
  EXPECT_TRUE(sql.contains("create index \"by_name_people\" on \"people\" (\"name\")"))
      << sql.toStdString();

  // The message form is modal and would block accept, so its handler is registered before accept
  // and closes it.
  uitest::WhenModal("SqlMessageForm", [](QWidget& message) {
    EXPECT_EQ(static_cast<TSqlMessageForm&>(message).Message(), "Table created.");
    static_cast<QDialog&>(message).reject();
  });
  dialog.accept();
  EXPECT_TRUE(dialog.Created());
  // Ordering by type puts 'index' before 'table'. The fixture's Rows prefixes each value with its
  // storage class.
  EXPECT_EQ(Rows("select name from sqlite_master where tbl_name = 'people' order by type"),
            (std::vector<std::vector<std::string>>{{"text:by_name_people"}, {"text:people"}}));

  // Clearing "Not Null" takes the key with it.
  dialog.Columns().setData(dialog.Columns().index(0, TCreateTableDlg::ccNotNull), Qt::Unchecked,
                           Qt::CheckStateRole);
  EXPECT_FALSE(dialog.Columns().Checked(0, TCreateTableDlg::ccPrimaryKey));
}

// The table already exists, so the create fails in SQLite itself. Its error reaches the message
// form together with the SQL that was tried.
TEST_F(CreateTableDialog, CreateTableOfAnExistingNameStaysOpenWithTheDatabasesMessage) {
  Exec("create table people (id integer)");
  Propose({{"id", "INTEGER"}});
  dialog.SetTableName("people");
  QString shown;
  uitest::WhenModal("SqlMessageForm", [&](QWidget& message) {
    shown = static_cast<TSqlMessageForm&>(message).Message() + "\n" +
            static_cast<TSqlMessageForm&>(message).Sql();
    static_cast<QDialog&>(message).reject();
  });
  dialog.accept();
  // A failed create leaves the dialog uncreated, so it can be corrected and accepted again.
  EXPECT_FALSE(dialog.Created());
  EXPECT_TRUE(shown.startsWith("Table create failed.")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("already exists")) << shown.toStdString();
}
