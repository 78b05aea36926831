// The SQL window: define lines and references, queries and scripts with
// their counts and messages, a long result read as it scrolls, edits
// posted back to the table, Stop, the grid's copy modes and saved files.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <sqlite3.h>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "QtEnvironment.h"
#include "db/DBFixture.h"
#include "platform/RecentList.h"
#include "platform/TextFile.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"
#include "db/UDefinedValuesParser.h"
#include "ui/UPanDBGrid.h"
#include "ui/USqlForm.h"
#include "ui/USqlMruList.h"
#include "ui/USqlResultModel.h"
#include "ui/UTextViewerForm.h"

using namespace testsupport;

namespace {

using TRows = std::vector<std::vector<std::string>>;

TEST(SqlWindowDefines, DefineLinesGiveValuesToTheirReferences) {
  const struct {
    const char* script;
    const char* replaced;
  } cases[] = {
      // A define inside a comment counts; the define line stays.
      {"-- DEFINE n = 5\nselect * from t where id = &&n",
       "-- DEFINE n = 5\nselect * from t where id = 5"},
      {"DEFINE a=1 b=2\nselect &&a + &&b", "DEFINE a=1 b=2\nselect 1 + 2"},
      // "&&ab" is its own reference; once "&&a" is replaced, it reads "1b".
      {"DEFINE a=1\nselect &&a, &&ab", "DEFINE a=1\nselect 1, 1b"},
      {"DEFINE a=1\nselect &&x", "DEFINE a=1\nselect &&x"},
      {"DEFINE s=\"two words\"\nselect '&&s'", "DEFINE s=\"two words\"\nselect 'two words'"},
      // Case matters in the keyword.
      {"define a=1\nselect &&a", "define a=1\nselect &&a"},
  };
  // Each case gets a new parser, so defines read in one case do not carry over into the next.
  for (const auto& c : cases) {
    TDefinedValuesParser parser;
    std::string script = c.script;
    parser.ReadDefines(script);
    parser.ReplaceDefines(script);
    EXPECT_EQ(script, c.replaced) << c.script;
  }
  TDefinedValuesParser parser;
  parser.ReadDefines("DEFINE a=1 b=2");
  // Values are listed in the order they were read, each pair ending in CRLF.
  EXPECT_EQ(parser.Values().Text(), "a=1\r\nb=2\r\n");
}

TEST(SqlWindowDefines, ReferencesLeftAreAskedForOnceEach) {
  TDefinedValuesParser parser;
  std::vector<std::string> asked;
  // Ask is consulted only for references that no define gave a value. Here only "id" gets one, and
  // "idx" gets an empty string.
  parser.Ask = [&](const std::string& name) {
    asked.push_back(name);
    return name == "id" ? "7" : "";
  };
  std::string script = "select &&id, &&idx, &&id";
  parser.ReplaceMacros(script);
  // "&&id" appears twice but is asked for once, and both places get 7. "&&idx" is a name of its
  // own, so it is asked for separately and replaced by nothing.
  EXPECT_EQ(script, "select 7, , 7");
  EXPECT_EQ(asked, (std::vector<std::string>{"id", "idx"}));
}

class SqlWindow : public dbtest::DBFixture {
protected:
  SqlWindow() {
    // Three rows with ids 1 to 3; row 1 has a NULL note.
    Exec("create table t (id integer primary key, name text not null, note text);"
         "insert into t values (1, 'a', null), (2, 'b', 'x'), (3, 'c', 'y')");
  }

  // Runs the text and waits until the run ended and the rows the grid
  // shows first are here.
  void Run(const QString& sql) {
    form.SetSqlText(sql);
    StartRun();
    WaitForRun();
  }
  void StartRun() {
    // runs is reset before RunSql, so a ran signal left over from an earlier run cannot end
    // WaitForRun early.
    runs = 0;
    form.RunSql();
  }
  void WaitForRun() {
    // A failed ASSERT here ends only the helper, but gtest still records the failure against the
    // test.
    ASSERT_TRUE(uitest::WaitUntil([&] { return runs > 0; })) << "the run did not end";
    Settle();
  }
  // Every request of the model answered.
  void Settle() {
    ASSERT_TRUE(uitest::WaitUntil([&] { return !form.Model().Busy(); }));
  }
  // The value's text; the page it is on is read first.
  QString Cell(int row, int column) {
    const QModelIndex index = form.Model().index(row, column);
    // Asking for DisplayRole is what starts the page request. kTextRole is read only after Settle,
    // once the page has arrived.
    form.Model().data(index, Qt::DisplayRole);
    Settle();
    return form.Model().data(index, TSqlResultModel::kTextRole).toString();
  }
  void PostAndWait() {
    bool posted = false;
    // The connection is dropped afterwards because the lambda refers to the local posted.
    const auto connection = QObject::connect(&form, &TSqlForm::posted, [&] { posted = true; });
    form.Post();
    EXPECT_TRUE(uitest::WaitUntil([&] { return posted; }));
    QObject::disconnect(connection);
    Settle();
  }

  RecordingUserInterface ui;
  // The window's remembered choices stay with the test.
  ScopedEnv config{"XDG_CONFIG_HOME", folder.Path("config").c_str()};
  TSqlForm form{factory};
  int runs = 0;
  // Declared after form, so the window exists when its ran signal is connected; each run that ends
  // adds one to runs.
  QMetaObject::Connection ranConnection =
      QObject::connect(&form, &TSqlForm::ran, [this] { ++runs; });
};

TEST_F(SqlWindow, AScriptWithADefineShowsTheRowsItSelects) {
  Run("-- DEFINE n = 2\nselect * from t where id = &&n");
  ASSERT_TRUE(form.GridShown()) << form.InfoText().toStdString();
  ASSERT_EQ(form.Model().rowCount(), 1);
  EXPECT_EQ(Cell(0, 1), "b");
  // The record count is followed by two spaces; the time comes at the end.
  EXPECT_TRUE(form.StatusText().startsWith("1 record(s)  ")) << form.StatusText().toStdString();
  EXPECT_TRUE(form.StatusText().endsWith(" second(s)"));
}

TEST_F(SqlWindow, ABareDefineLineGivesItsValueAndIsNotSent) {
  Run("DEFINE n=2\nselect name from t where id = &&n");
  EXPECT_FALSE(form.InfoIsError()) << form.InfoText().toStdString();
  ASSERT_EQ(form.Model().rowCount(), 1);
  EXPECT_EQ(Cell(0, 0), "b");
}

TEST_F(SqlWindow, AReferenceWithoutAValueIsAskedFor) {
  // WhenModal is armed before Run because the value dialog opens during the run, and its poll
  // timer answers the dialog from inside the dialog's own loop.
  uitest::WhenModal("dlgSetValue", [](QWidget& dialog) {
    auto& input = static_cast<QInputDialog&>(dialog);
    EXPECT_EQ(input.windowTitle(), "Set Value");
    EXPECT_EQ(input.labelText(), "Enter value for \"id\"");
    input.setTextValue("3");
    input.accept();
  });
  Run("select name from t where id = &&id");
  ASSERT_EQ(form.Model().rowCount(), 1);
  EXPECT_EQ(Cell(0, 0), "c");
}

TEST_F(SqlWindow, APragmaRunsAsAQueryWithoutARecordCount) {
  Run("  PRAGMA table_info(t)");
  ASSERT_TRUE(form.GridShown());
  EXPECT_EQ(form.Model().rowCount(), 3);
  EXPECT_FALSE(form.StatusText().contains("record(s)")) << form.StatusText().toStdString();
  EXPECT_TRUE(form.StatusText().endsWith(" second(s)"));
}

TEST_F(SqlWindow, EveryStatementOfAScriptRunsWhateverItBeginsWith) {
  Run("select count(*) from t; delete from t;");
  EXPECT_FALSE(form.InfoIsError()) << form.InfoText().toStdString();
  // The delete did run, so the table is now empty, while the grid still shows the count of 3 taken
  // before it.
  EXPECT_EQ(Rows("select count(*) from t"), (TRows{{"integer:0"}}));
  // The grid shows the rows of the statement that gave them, as they were.
  ASSERT_TRUE(form.GridShown());
  EXPECT_EQ(Cell(0, 0), "3");
  // Only the first two lines are compared; the lines after them hold the totals and the time.
  EXPECT_EQ(form.InfoText().split('\n').mid(0, 2),
            (QStringList{"Line 1: select count(*) from t  - rows",
                         "Line 1: delete from t  - 3 row(s) affected"}));
}

TEST_F(SqlWindow, AScriptTellsItsAffectedRowsAndRepaintsEveryThousand) {
  QString script;
  for (int i = 0; i < 2500; ++i)
    script += QString("insert into t(name) values ('n%1');\n").arg(i);
  std::vector<QString> shown;
  auto& info = *form.findChild<QPlainTextEdit*>("memInfo");
  // Every text that memInfo takes on is recorded, so the progress lines shown mid-run can be
  // checked after it ends.
  QObject::connect(&info, &QPlainTextEdit::textChanged, [&] { shown.push_back(info.toPlainText()); });
  // One transaction: 2,500 commits would measure the disk, not the window.
  form.SetOneTransaction(true);
  Run(script);
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Executing... 1000 Affected"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Executing... 2000 Affected"), shown.end());
  EXPECT_FALSE(form.GridShown());
  const QStringList lines = form.InfoText().split('\n');
  // 2502 lines: one per statement (2500), then the total, then the time.
  ASSERT_EQ(lines.size(), 2502) << form.InfoText().toStdString();
  EXPECT_EQ(lines[2499], "Line 2500: insert into t(name) values ('n2499')  - 1 row(s) affected");
  EXPECT_EQ(lines[2500], "2500 Affected");
  EXPECT_TRUE(lines[2501].endsWith(" seconds. "));
  EXPECT_FALSE(form.InfoIsError());
  // The 3 rows from setup plus 2500 inserted make 2503.
  EXPECT_EQ(Rows("select count(*) from t"), (TRows{{"integer:2503"}}));
}

TEST_F(SqlWindow, OneTransactionIsRememberedAndUndoesAFailedRunWhole) {
  form.SetOneTransaction(true);
  // A second window made after the setting was changed reads it back from the configuration
  // folder.
  TSqlForm later(factory);
  EXPECT_TRUE(later.OneTransaction());
  // The second insert breaks NOT NULL on name. In one transaction, the first insert is rolled back
  // too, so the count stays at 3.
  Run("insert into t(name) values ('x');\ninsert into t(name) values (null);");
  EXPECT_TRUE(form.InfoIsError());
  EXPECT_TRUE(form.InfoText().contains("nothing of it was kept")) << form.InfoText().toStdString();
  EXPECT_EQ(Rows("select count(*) from t"), (TRows{{"integer:3"}}));
}

TEST_F(SqlWindow, AFailingStatementStopsTheScriptAndShowsItsMessageInRed) {
  Run("insert into t(name) values ('kept'); insert into nowhere values (1);\n"
      "insert into t(name) values ('never');");
  EXPECT_FALSE(form.GridShown());
  EXPECT_TRUE(form.InfoIsError());
  EXPECT_TRUE(form.InfoText().startsWith(
      "Line 1: insert into t(name) values ('kept')  - 1 row(s) affected\n"
      // Where a statement that does not compile ends, only the engine knows.
      "Line 1: insert into nowhere values (1) …  - failed:\n"
      "no such table: nowhere\n\n1 Affected\n"))
      << form.InfoText().toStdString();
  // Only 'kept' is past id 3: the run stopped at the failure, and 'never' was not inserted.
  EXPECT_EQ(Rows("select name from t where id > 3"), (TRows{{"text:kept"}}));

  // A failing query says so, too, and the next run starts clean.
  Run("select nosuch from t");
  EXPECT_TRUE(form.InfoText().startsWith("no such column: nosuch")) << form.InfoText().toStdString();
  Run("select 1");
  EXPECT_FALSE(form.InfoIsError());
  EXPECT_TRUE(form.GridShown());
}

TEST_F(SqlWindow, OnlyTheSelectedTextRuns) {
  form.SetSqlText("select 1;\nselect name from t where id = 3;");
  QTextCursor cursor = form.Editor().textCursor();
  // "select 1;" plus its newline is 10 characters, so position 10 starts the second line, and the
  // selection covers only the second statement.
  cursor.setPosition(10);
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  form.Editor().setTextCursor(cursor);
  StartRun();
  WaitForRun();
  ASSERT_EQ(form.Model().rowCount(), 1);
  EXPECT_EQ(Cell(0, 0), "c");
}

TEST_F(SqlWindow, EditsStayInTheGridUntilPostedAndThenReachTheTable) {
  Run("select * from t order by id");
  TSqlResultModel& model = form.Model();
  ASSERT_TRUE(model.Editable());
  model.setData(model.index(0, 1), "A", Qt::EditRole);
  model.setData(model.index(1, 2), "", Qt::EditRole); // emptied: NULL
  model.DeleteRow(2);
  // The deleted row still counts until it is posted, so the new row comes after the three rows at
  // index 3.
  const int added = model.InsertEmptyRow();
  EXPECT_EQ(added, 3);
  model.setData(model.index(added, 1), "d", Qt::EditRole);
  EXPECT_TRUE(model.HasChanges());
  // Before the post, the table still holds its original names.
  EXPECT_EQ(Rows("select name from t order by id"), (TRows{{"text:a"}, {"text:b"}, {"text:c"}}));

  PostAndWait();
  EXPECT_FALSE(model.HasChanges());
  EXPECT_EQ(Rows("select id, name, note from t order by id"),
            (TRows{{"integer:1", "text:A", "null:"},
                   {"integer:2", "text:b", "null:"},
                   {"integer:3", "text:d", "null:"}}));
  // The grid reads the table again: the new row with the key it was given
  // (the deleted row's, since the deletion came first).
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_EQ(Cell(2, 0), "3");
  EXPECT_EQ(Cell(2, 1), "d");
}

TEST_F(SqlWindow, TheGridIsEditedAndPostedFromTheKeyboard) {
  form.show();
  QApplication::setActiveWindow(&form);
  Run("select * from t order by id");
  TPanDBGrid& grid = form.Grid();
  grid.setFocus();
  grid.setCurrentIndex(form.Model().index(2, 1));
  // F2 opens the cell editor, which is a QLineEdit child of the grid.
  QTest::keyClick(&grid, Qt::Key_F2);
  auto* editor = grid.findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "z");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents(); // the delegate commits on its next turn
  EXPECT_EQ(Cell(2, 1), "z");
  EXPECT_TRUE(form.Model().HasChanges());
  bool posted = false;
  QObject::connect(&form, &TSqlForm::posted, [&] { posted = true; });
  // Ctrl+Return posts the grid's changes.
  QTest::keyClick(&grid, Qt::Key_Return, Qt::ControlModifier);
  ASSERT_TRUE(uitest::WaitUntil([&] { return posted; }));
  EXPECT_EQ(Rows("select name from t where id = 3"), (TRows{{"text:z"}}));
  // F5 runs the editor's text again.
  form.SetSqlText("select 42");
  // runs is reset by hand because F5 starts the run instead of StartRun.
  runs = 0;
  QTest::keyClick(&form.Editor(), Qt::Key_F5);
  WaitForRun();
  EXPECT_EQ(Cell(0, 0), "42");
}

TEST_F(SqlWindow, AChangeTheTableRefusesIsAbandonedWithItsMessage) {
  Run("select * from t order by id");
  TSqlResultModel& model = form.Model();
  // The first change breaks NOT NULL, and the second is valid.
  model.setData(model.index(0, 1), "", Qt::EditRole); // NOT NULL
  model.setData(model.index(1, 1), "B", Qt::EditRole);
  PostAndWait();
  EXPECT_TRUE(form.InfoIsError());
  EXPECT_EQ(form.InfoText(), "NOT NULL constraint failed: t.name\n");
  // The refused change is given up; the one after it waits for the next post.
  EXPECT_EQ(Cell(0, 1), "a");
  EXPECT_EQ(Cell(1, 1), "B");
  EXPECT_TRUE(model.HasChanges());
  PostAndWait();
  EXPECT_EQ(Rows("select name from t order by id"), (TRows{{"text:a"}, {"text:B"}, {"text:c"}}));
}

TEST_F(SqlWindow, ClosingWithChangesNotPostedAsksWhatBecomesOfThem) {
  form.show();
  Run("select * from t order by id");
  form.Model().setData(form.Model().index(0, 1), "changed", Qt::EditRole);
  const struct {
    QMessageBox::StandardButton answer;
    bool closed;
    const char* name;
  } cases[] = {
      {QMessageBox::Cancel, false, "text:a"},
      {QMessageBox::Save, true, "text:changed"},
  };
  // Cancel comes first because it keeps the window open with the change unposted; Save then posts
  // and closes.
  for (const auto& c : cases) {
    // A new watcher is needed on each pass because each one deletes itself after answering one
    // dialog.
    uitest::WhenModal("dlgUnpostedChanges", [&](QWidget& dialog) {
      static_cast<QMessageBox&>(dialog).done(c.answer);
    });
    form.close();
    EXPECT_TRUE(uitest::WaitUntil([&] { return form.isHidden() == c.closed; }));
    Settle();
    EXPECT_EQ(Rows("select name from t where id = 1"), (TRows{{c.name}}));
  }
}

TEST_F(SqlWindow, AMillionRowsOpenAtOnceAndOnlyThePagesShownAreKept) {
  Run("with recursive n(i) as (select 1 union all select i + 1 from n limit 1000000) "
      "select i, 'row ' || i as label from n");
  TSqlResultModel& model = form.Model();
  EXPECT_EQ(model.rowCount(), 1000000);
  EXPECT_TRUE(form.StatusText().startsWith("1000000 record(s)  "))
      << form.StatusText().toStdString();
  EXPECT_FALSE(model.Editable());
  // Row index 2·kPageRows−1 holds i = 2·kPageRows, so it is the last row of the second page.
  EXPECT_EQ(Cell(2 * TSqlResultModel::kPageRows - 1, 1), "row 512");
  // "Last" reads the last page only.
  form.Command("Last").trigger();
  EXPECT_EQ(form.Grid().currentIndex().row(), 999999);
  // The last row index, 999999, holds i = 1000000.
  EXPECT_EQ(Cell(999999, 1), "row 1000000");
  // Pages beyond those kept make room; a page let go is read again.
  for (int page = 0; page < 2 * TSqlResultModel::kKeptPages; ++page)
    Cell(page * TSqlResultModel::kPageRows, 0);
  // After 2·kKeptPages further pages, page 0 has been let go, so this read must fetch it again.
  EXPECT_EQ(Cell(0, 0), "1");
}

TEST_F(SqlWindow, AResultBeingReadHoldsNoLockOnTheDatabase) {
  // Ten thousand more rows keep the result's statement open beyond its first page while the test
  // goes on.
  Exec("insert into t(name) with recursive n(i) as (select 1 union all select i + 1 from n "
       "limit 10000) select 'n' || i from n");
  Run("select * from t");
  ASSERT_TRUE(form.Model().IsOpen());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // With a busy timeout of 0, any lock held by the window makes these calls fail at once instead
  // of waiting.
  sqlite3_busy_timeout(other, 0);
  EXPECT_EQ(sqlite3_exec(other, "insert into t(name) values ('other')", nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(other);
  // Dropping the table succeeds only if the open result holds no lock that blocks it.
  EXPECT_EQ(sqlite3_exec(other, "drop table t", nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(other);
  sqlite3_close(other);
}

TEST_F(SqlWindow, StopInterruptsARunningStatement) {
  form.SetSqlText("create table endless as with recursive n(i) as "
                  "(select 1 union all select i + 1 from n) select i from n");
  StartRun();
  // Using form as the context means the call is dropped if the window is gone before 200 ms pass.
  QTimer::singleShot(200, &form, [this] { form.Stop(); });
  WaitForRun();
  EXPECT_FALSE(form.Running());
  EXPECT_TRUE(form.InfoIsError());
  EXPECT_TRUE(form.InfoText().startsWith("interrupted")) << form.InfoText().toStdString();
  // The interrupted statement left no table behind.
  EXPECT_EQ(Rows("select count(*) from sqlite_master where name = 'endless'"),
            (TRows{{"integer:0"}}));
}

TEST_F(SqlWindow, StopReachesTheCountOfAnEndlessResult) {
  // The first rows come at once; counting them all never ends.
  form.SetSqlText("with recursive n(i) as (select 1 union all select i + 1 from n) select i from n");
  StartRun();
  ASSERT_TRUE(uitest::WaitUntil([&] { return form.Model().rowCount() > 0; }));
  EXPECT_TRUE(form.Running());
  form.Stop();
  WaitForRun();
  EXPECT_FALSE(form.Running());
  ASSERT_TRUE(form.GridShown());
  // After Stop, only the first page has been read, and with no total known the status gives no
  // record count.
  EXPECT_EQ(form.Model().rowCount(), TSqlResultModel::kPageRows);
  EXPECT_FALSE(form.StatusText().contains("record(s)")) << form.StatusText().toStdString();
  // The grid grows as it is scrolled.
  ASSERT_TRUE(form.Model().canFetchMore({}));
  // fetchMore adds one more page, which is how scrolling grows the grid.
  form.Model().fetchMore({});
  Settle();
  EXPECT_EQ(form.Model().rowCount(), 2 * TSqlResultModel::kPageRows);
}

TEST_F(SqlWindow, TheGridCopiesWhatIsSelected) {
  Run("select id, note from t order by id");
  TPanDBGrid& grid = form.Grid();
  TDBGridSelectOptions& select = grid.SelectOptions();
  grid.setCurrentIndex(form.Model().index(1, 0));
  const struct {
    std::function<void()> choose;
    const char* text;
  } cases[] = {
      {[&] { select.SelectColumn(1); }, "note\r\n\r\nx\r\ny\r\n"},
      {[&] { select.SelectRow(2); }, "2\tx"},
      {[&] { select.SelectCell(1, 1); }, "x"},
      {[&] { grid.selectAll(); }, "id\tnote\r\n1\t\r\n2\tx\r\n3\ty\r\n"},
  };
  for (const auto& c : cases) {
    c.choose();
    // The clipboard is cleared first so that stale text cannot pass the check.
    QApplication::clipboard()->clear();
    grid.CopySelection();
    ASSERT_TRUE(uitest::WaitUntil([&] { return !grid.Copying(); }));
    // Cells are separated by tabs. Whole-column and whole-grid copies end each line with CRLF and
    // start with a header line, and the NULL note shows as an empty cell.
    EXPECT_EQ(QApplication::clipboard()->text(), c.text);
  }
}

TEST_F(SqlWindow, CopyingAllReadsEveryRowFirst) {
  Run("with recursive n(i) as (select 1 union all select i + 1 from n limit 1000) select i from n");
  form.Grid().selectAll();
  form.Grid().CopySelection();
  ASSERT_TRUE(uitest::WaitUntil([&] { return !form.Grid().Copying(); }));
  // 1000 rows plus the header line make 1001 CRLFs, so rows beyond the first page were read before
  // copying.
  EXPECT_EQ(QApplication::clipboard()->text().count("\r\n"), 1001);
}

TEST_F(SqlWindow, LongTextAndBlobsOpenInTheTextViewer) {
  Run("select x'00ff10' as b, 'one\ntwo' as t, 'short' as s");
  QString viewed;
  const auto click = [&](int column) {
    viewed.clear();
    uitest::WhenModal("TextViewerForm", [&](QWidget& viewer) {
      viewed = static_cast<TTextViewerForm&>(viewer).Text();
      static_cast<QDialog&>(viewer).reject();
    });
    // Emitting clicked directly runs the grid's click handling without a real mouse event.
    emit form.Grid().clicked(form.Model().index(0, column));
  };
  // Reading the cell first loads its page, so the click finds the values in place.
  Cell(0, 0);
  click(0);
  // A blob is shown as uppercase hexadecimal.
  EXPECT_EQ(viewed, "00FF10");
  click(1);
  EXPECT_EQ(viewed, "one\ntwo");
  // A short value opens nothing: the pending check is answered here.
  EXPECT_FALSE(form.Model().IsLongValue(0, 2));
  EXPECT_EQ(form.Model().data(form.Model().index(0, 0), Qt::DisplayRole).toString(),
            "(BLOB, 3 bytes)");
}

TEST_F(SqlWindow, SavingWritesTheFileAndListsItAmongTheRecentOnes) {
  // An empty editor opens no dialog.
  bool opened = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      opened = true;
      modal->close();
    }
  });
  // If Save opens a modal dialog, the single-shot guard fires inside the dialog's loop, notes that
  // it opened and closes it.
  guard.start(100);
  form.Command("Save Sql").trigger();
  EXPECT_FALSE(opened);

  const std::string file = folder.Path("q.sql");
  form.SetSqlText("select 1;\n");
  ASSERT_TRUE(form.SaveSqlFile(QString::fromStdString(file)));
  EXPECT_EQ(platform::ReadFileBytes(file), "select 1;\n");
  // RecordingUserInterface keeps every message shown to the user.
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"Sql File \"" + file + "\" Saved"}));
  // The recent list is read from the test's own configuration folder, so it holds only this file.
  EXPECT_EQ(TSqlMruList().Files(), (std::vector<std::string>{file}));
}

} // namespace
