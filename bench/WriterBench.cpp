// The SQLite writer's per-row path against its floor: one million
// three-column rows through TSqliteWriter and, in the same run, through a
// bare prepared-statement loop with the same commit interval. The writer
// must stay within 1.3 times the floor's time (the "ratio" counter).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <vector>

#include "db/UDBObjectFactory.h"
#include "db/UDBTableStruct.h"
#include "db/USqliteConvertClassInit.h"
#include "db/USqliteDBClassInit.h"
#include "db/USqliteWriter.h"

namespace {

constexpr size_t kRowCount = 1'000'000;
constexpr int kCommitInterval = 1000;
constexpr const char* kCreateTable = "create table t (id INTEGER, name TEXT, amount REAL)";

// The same rows as native values (for the floor) and as the texts a
// reader hands the writer.
struct TRows {
  std::vector<long long> ids;
  std::vector<std::string> names;
  std::vector<double> amounts;
  std::vector<std::string> idTexts;
  std::vector<std::string> amountTexts;
};

const TRows& Rows() {
  static const TRows rows = [] {
    TRows r;
    char text[32];
    for (int i = 0; i < static_cast<int>(kRowCount); ++i) {
      r.ids.push_back(i);
      r.names.push_back("name " + std::to_string(i));
      r.amounts.push_back(i + 0.25);
      r.idTexts.push_back(std::to_string(i));
      std::snprintf(text, sizeof text, "%d.25", i);
      r.amountTexts.emplace_back(text);
    }
    return r;
  }();
  return rows;
}

// A fresh database file with the empty table.
std::string NewDatabase(const std::string& name) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::filesystem::remove(path);
  std::filesystem::remove(path + "-journal");
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return path;
}

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE) {
    std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    std::abort();
  }
}

// With synchronous=OFF the commits do not wait for the disk, so the
// comparison shows the per-row work alone.
std::string Pragma(bool synchronousOff) {
  return synchronousOff ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=FULL";
}

double RunFloor(const TRows& rows, bool synchronousOff) {
  const std::string path = NewDatabase("kestrel-bench-floor.db");
  sqlite3* db = nullptr;
  Check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr),
        db);
  Check(sqlite3_exec(db, Pragma(synchronousOff).c_str(), nullptr, nullptr, nullptr), db);
  const auto start = std::chrono::steady_clock::now();
  sqlite3_stmt* insert = nullptr;
  Check(sqlite3_prepare_v2(db, "insert into t (id, name, amount) values (?, ?, ?)", -1, &insert,
                           nullptr),
        db);
  Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
  for (size_t i = 0; i < kRowCount; ++i) {
    sqlite3_bind_int64(insert, 1, rows.ids[i]);
    const std::string& name = rows.names[i];
    sqlite3_bind_text(insert, 2, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    sqlite3_bind_double(insert, 3, rows.amounts[i]);
    Check(sqlite3_step(insert), db);
    sqlite3_reset(insert);
    if ((i + 1) % kCommitInterval == 0) {
      Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
      Check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    }
  }
  Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
  sqlite3_finalize(insert);
  const double seconds = Seconds(start);
  sqlite3_close(db);
  return seconds;
}

double RunWriter(const TRows& rows, bool synchronousOff) {
  const std::string path = NewDatabase("kestrel-bench-writer.db");
  TDBObjectFactory factory("Sqlite");
  factory.GetLogon().LogonFromParams({"sqlite_database=" + path});
  factory.GetConnection().ExecSQL(Pragma(synchronousOff));
  TDBTableStruct tableStruct(&factory);
  tableStruct.TableName = "t";
  tableStruct.WriteMode = "Append";
  tableStruct.FillStruct();
  TSqliteWriter writer;
  writer.SetConnection(&factory.GetConnection());
  writer.SetTableStruct(&tableStruct);
  const auto start = std::chrono::steady_clock::now();
  writer.BeforeWork();
  for (size_t i = 0; i < kRowCount; ++i) {
    writer.NewRecord();
    writer.SetValue(0, rows.idTexts[i]);
    writer.SetValue(1, rows.names[i]);
    writer.SetValue(2, rows.amountTexts[i]);
    writer.Write();
  }
  writer.AfterWork();
  return Seconds(start);
}

} // namespace

// Each iteration runs the floor and the writer on fresh files, taking
// turns at going first (the disk is busier for the second); the argument 1
// switches synchronous writes off for both.
static void BM_WriterAgainstFloor(benchmark::State& state) {
  const bool synchronousOff = state.range(0) != 0;
  SqliteDBClassInit();
  SqliteConvertClassInit();
  const TRows& rows = Rows();
  double floorSeconds = 0;
  double writerSeconds = 0;
  bool floorFirst = true;
  for (auto _ : state) {
    if (floorFirst)
      floorSeconds += RunFloor(rows, synchronousOff);
    writerSeconds += RunWriter(rows, synchronousOff);
    if (!floorFirst)
      floorSeconds += RunFloor(rows, synchronousOff);
    floorFirst = !floorFirst;
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = floorSeconds / runs * 1000;
  state.counters["writer_ms"] = writerSeconds / runs * 1000;
  state.counters["ratio"] = writerSeconds / floorSeconds;
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kRowCount) * 2);
}
BENCHMARK(BM_WriterAgainstFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(4);

BENCHMARK_MAIN();
