// What the database refuses: each failure reaches the caller with the
// database's message, committed rows stay, and the file stays sound.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "DBFixture.h"
#include "db/USqliteWriter.h"
#include "platform/Exception.h"
#include "support/ErrorMessage.h"

using namespace dbtest;

using namespace testsupport;

namespace {

class FailureTest : public DBFixture {
protected:
  // The name column is NOT NULL, so a null name is refused. Row 1 is committed before any test, so
  // later failures can be checked against it.
  FailureTest() {
    Exec("create table t (id INTEGER PRIMARY KEY, name TEXT NOT NULL)");
    Exec("insert into t values (1, 'committed')");
    // The writer keeps the address of the connection object. That object stays the same across the
    // Disconnect and Connect below, which apply the shorter busy timeout.
    writer.SetConnection(&Connection());
    // The lock tests need not wait the full busy timeout.
    Connection().Disconnect();
    Connection().SetOption("BusyTimeout", "200");
    Connection().Connect();
  }

  // The message every row gets once the destination has failed; the tests expect it for each row
  // after the failing one.
  static constexpr const char* kDestinationFailed =
      "The destination failed before this row; it is not written.";

  // Closes the second connection only if a test opened one.
  ~FailureTest() override {
    if (other)
      sqlite3_close(other);
  }

  // Rebuilds the structure for the load type and gives it to the writer. The unique_ptr keeps it
  // alive while the writer uses it, and replacing it frees the previous one.
  void Use(const std::string& loadType) {
    tableStruct = StructOf("t", loadType);
    writer.SetTableStruct(tableStruct.get());
  }

  // The rows through the writer; each row's error, empty when written.
  std::vector<std::string> WriteRows(int first, int count) {
    // Row i gets id i and name "row i". Each row's exception is caught on its own, so later rows
    // still run, and a test can see what they get after a failure.
    std::vector<std::string> errors;
    for (int i = first; i < first + count; ++i) {
      writer.NewRecord();
      try {
        writer.SetValue(0, std::to_string(i));
        writer.SetValue(1, "row " + std::to_string(i));
        writer.Write();
        errors.emplace_back();
      } catch (const std::exception& error) {
        errors.emplace_back(error.what());
      }
    }
    return errors;
  }

  // The statement text, with its CRLF spacing, that an insert failure puts before the database's
  // message. Errors are compared against it exactly.
  std::string Insert() const {
    return "insert into \"t\" (\"id\",\"name\") \r\n  values (:p_id_0,:p_name_0) \r\n\r\n";
  }

  // A second connection to the same file.
  void OpenOther() { ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK); }
  // On failure this records a fatal error with the second connection's message and returns from
  // this helper.
  void OtherExec(const char* sql) {
    ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(other);
  }

  std::unique_ptr<TDBTableStruct> tableStruct;
  TSqliteWriter writer;
  // Null until OpenOther is called; the destructor closes it.
  sqlite3* other = nullptr;
};

} // namespace

// Row 1 fails as a duplicate of the committed row, and rows 2 and 3 are written. A fourth row, id
// 9 with the text "null", fails on NOT NULL, so that text reaches the table as a null. Constraint
// failures do not end the work: each gets its own message, not kDestinationFailed.
TEST_F(FailureTest, ConstraintViolationsFailTheirRowsAndTheOthersAreCommitted) {
  Use("Append");
  writer.BeforeWork();
  auto errors = WriteRows(1, 3); // 1 exists already
  writer.NewRecord();
  writer.SetValue(0, "9");
  writer.SetValue(1, "null");
  errors.push_back(MessageOf([&] { writer.Write(); }));
  writer.AfterWork();
  EXPECT_EQ(errors, (std::vector<std::string>{Insert() + "UNIQUE constraint failed: t.id", "", "",
                                              Insert() + "NOT NULL constraint failed: t.name"}));
  // After AfterWork, only the two good rows have joined the committed one.
  EXPECT_EQ(Column("select name from t order by id"),
            (std::vector<std::string>{"text:committed", "text:row 2", "text:row 3"}));
  EXPECT_EQ(IntegrityCheck(), "text:ok");
}

TEST_F(FailureTest, AMissingTableFailsWhenItsColumnsAreRead) {
  // The error comes while the table's columns are read, before any writer is involved.
  EXPECT_EQ(MessageOf([&] { StructOf("missing", "Append"); }), "no such table: missing");
}

TEST_F(FailureTest, AReadOnlyDatabaseEndsTheWorkAtTheFirstRow) {
  Connection().Disconnect();
  Connection().SetOption("ReadOnly", "True");
  Connection().Connect();
  Use("Append");
  writer.BeforeWork();
  // Read-only, the first insert fails with the database's message, and the second row gets only
  // kDestinationFailed.
  EXPECT_EQ(WriteRows(5, 2), (std::vector<std::string>{Insert() + "attempt to write a readonly database",
                                                       kDestinationFailed}));
  writer.AfterWork();

  // Replace fails in BeforeWork, in the delete that empties the table, before any row is written.
  Use("Replace");
  EXPECT_EQ(MessageOf([&] { writer.BeforeWork(); }),
            "delete from \"t\"\r\n\r\nattempt to write a readonly database");
  // The committed row is untouched by both failures.
  EXPECT_EQ(Column("select name from t"), std::vector<std::string>{"text:committed"});
  EXPECT_EQ(IntegrityCheck(), "text:ok");
}

TEST_F(FailureTest, ALockThatOutlastsTheBusyTimeoutEndsTheWork) {
  OpenOther();
  // The other connection holds a write transaction, with an uncommitted row 50, for longer than
  // the 200 ms timeout.
  OtherExec("BEGIN IMMEDIATE");
  OtherExec("insert into t values (50, 'other')");

  Use("Replace");
  // Replace fails in its delete and leaves no transaction open.
  EXPECT_EQ(MessageOf([&] { writer.BeforeWork(); }), "delete from \"t\"\r\n\r\ndatabase is locked");
  EXPECT_FALSE(Connection().InTransaction());

  Use("Append");
  writer.BeforeWork();
  // Append fails at its first insert, row 2; row 3 then gets kDestinationFailed.
  EXPECT_EQ(WriteRows(2, 2),
            (std::vector<std::string>{Insert() + "database is locked", kDestinationFailed}));
  OtherExec("COMMIT");
  // The work is over: a later row is refused even though the lock is gone.
  EXPECT_EQ(WriteRows(4, 1), std::vector<std::string>{kDestinationFailed});
  writer.AfterWork();
  // Row 50 is the other connection's, committed once its lock ended; none of the writer's rows are
  // stored.
  EXPECT_EQ(Column("select id from t order by id"),
            (std::vector<std::string>{"integer:1", "integer:50"}));
  EXPECT_EQ(IntegrityCheck(), "text:ok");
}

TEST_F(FailureTest, ACommitThatAReaderBlocksEndsTheWorkAndNamesTheRowsItLost) {
  Use("Append");
  writer.BeforeWork();
  OpenOther();
  OtherExec("BEGIN");
  OtherExec("select count(*) from t"); // holds a shared lock
  // A reader's shared lock lets the inserts through but blocks the commit. The 1000th row written,
  // id 1001, is where the commit fails.
  const std::vector<std::string> errors = WriteRows(2, 1500);
  // Row 1000 fails with the commit; the 999 before it are lost; nothing
  // is written after it.
  EXPECT_EQ(std::count(errors.begin(), errors.begin() + 999, ""), 999);
  EXPECT_EQ(errors[999], "database is locked\r\n"
                         "999 written rows are not stored: their transaction was rolled back.");
  // Of the 1500 rows, 999 succeed and are then rolled back, the 1000th carries both messages, and
  // the last 500 get kDestinationFailed.
  EXPECT_EQ(std::count(errors.begin() + 1000, errors.end(), kDestinationFailed), 500);
  // The failure was already reported at its row, so ending the work raises nothing more.
  EXPECT_EQ(MessageOf([&] { writer.AfterWork(); }), "(no error)");
  EXPECT_FALSE(Connection().InTransaction());
  OtherExec("COMMIT");
  // Only the committed row 1 remains.
  EXPECT_EQ(Column("select count(*) from t"), std::vector<std::string>{"integer:1"});
  EXPECT_EQ(IntegrityCheck(), "text:ok");
}

TEST_F(FailureTest, AFullDatabaseEndsTheWorkAndKeepsWhatItsLoadTypeStored) {
  struct Case {
    const char* loadType;
    bool replaces; // all or nothing: the old row stays, every written row is lost
  } cases[] = {{"Append", false}, {"Replace", true}};
  for (const auto& c : cases) {
    // Each case starts from a fresh table holding one old row, id -1.
    Exec("drop table if exists big");
    Exec("create table big (id INTEGER PRIMARY KEY, text TEXT)");
    Exec("insert into big values (-1, 'old')");
    // Room for the first commit of 1000 rows and a few hundred more.
    Exec("PRAGMA max_page_count = " +
         std::to_string(std::stoi(Column("PRAGMA page_count")[0].substr(8)) + 150));
    tableStruct = StructOf("big", c.loadType);
    writer.SetTableStruct(tableStruct.get());
    writer.BeforeWork();
    const std::string text(400, 'x');
    std::vector<std::string> errors;
    int written = 0;
    int lost = -1;
    // The loop stops at the second error: first the full-database failure, then the first
    // kDestinationFailed.
    for (int i = 0; i < 5000 && errors.size() < 2; ++i) {
      writer.NewRecord();
      try {
        writer.SetValue(0, std::to_string(i));
        writer.SetValue(1, text);
        writer.Write();
        ++written;
      } catch (const EDataWriterFailure& error) {
        errors.push_back(error.what());
        // LostRows is taken only from the first failure, the one that rolled rows back.
        if (lost < 0)
          lost = error.LostRows();
      }
    }
    ASSERT_EQ(errors.size(), 2u) << c.loadType;
    // More than 1000 written rows means a commit point was passed before the failure.
    ASSERT_GT(written, 1000) << c.loadType;
    // substr(8) drops the "integer:" prefix of the typed result, so "integer:1000" gives 1000.
    const int stored = std::stoi(Column("select count(*) from big where id >= 0")[0].substr(8));
    // Every written row is either stored or reported as lost; nothing is
    // stored after the failure.
    EXPECT_EQ(stored + lost, written) << c.loadType;
    // Replace must store none of the new rows and keep the old row -1. Append must keep at least
    // the 1000 rows of its first commit.
    if (c.replaces) {
      EXPECT_EQ(stored, 0);
      EXPECT_EQ(Column("select text from big"), std::vector<std::string>{"text:old"});
    } else {
      EXPECT_GE(stored, 1000);
    }
    EXPECT_EQ(errors[0], "insert into \"big\" (\"id\",\"text\") \r\n  values (:p_id_0,:p_text_0) \r\n\r\n"
                         "database or disk is full\r\n" +
                             std::to_string(lost) +
                             " written rows are not stored: their transaction was rolled back.")
        << c.loadType;
    EXPECT_EQ(errors[1], kDestinationFailed) << c.loadType;
    EXPECT_EQ(MessageOf([&] { writer.AfterWork(); }), "(no error)") << c.loadType;
    EXPECT_EQ(IntegrityCheck(), "text:ok") << c.loadType;
    // Lifts the cap again, so the next case can fill its table.
    Exec("PRAGMA max_page_count = 1073741823");
  }
}
