// The floors of the end-to-end benchmark: what a user could write by hand
// in a few minutes, with nothing of the program in it.
//
//   floor spo FILE.nt DATABASE TABLE
//     splits each N-Triples line at its first two blanks and inserts the
//     three parts through one prepared statement, a commit every 1,000 rows;
//   floor relational FILE.nt DATABASE TABLE CLASS PREDICATE...
//     loads the triples into an in-memory table, then inserts one row per
//     subject of type CLASS with the objects of each PREDICATE joined by
//     GROUP BY, a commit every 1,000 rows;
//   floor insert FILE.nt DATABASE TABLE
//     the rows of "spo" split into memory first, then only bound and
//     stepped through one prepared statement with the same commits; prints
//     "insert_seconds=" and the time of the inserting alone.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kCommitInterval = 1000;

void Check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(db));
    std::exit(1);
  }
}

sqlite3_stmt* Prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), db);
  return statement;
}

void Exec(sqlite3* db, const char* sql) {
  Check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
}

std::string_view StripBrackets(std::string_view term) {
  if (term.size() >= 2 && term.front() == '<' && term.back() == '>')
    return term.substr(1, term.size() - 2);
  return term;
}

// Calls insert(subject, predicate, object) for each line of an N-Triples file.
template <typename Insert>
void ForEachTriple(const char* file, Insert insert) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    std::string_view rest(line);
    const size_t first = rest.find(' ');
    const size_t second = rest.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos)
      continue;
    std::string_view object = rest.substr(second + 1);
    if (object.ends_with(" ."))
      object.remove_suffix(2);
    insert(StripBrackets(rest.substr(0, first)),
           StripBrackets(rest.substr(first + 1, second - first - 1)), object);
  }
}

void Bind(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// Steps the insert; every kCommitInterval rows the transaction is committed.
class TCommitEvery {
public:
  explicit TCommitEvery(sqlite3* db) : FDb(db) { Exec(FDb, "BEGIN"); }
  ~TCommitEvery() { Exec(FDb, "COMMIT"); }
  void Step(sqlite3_stmt* insert) {
    Check(sqlite3_step(insert), FDb);
    sqlite3_reset(insert);
    if (++FRows % kCommitInterval == 0) {
      Exec(FDb, "COMMIT");
      Exec(FDb, "BEGIN");
    }
  }

private:
  sqlite3* FDb;
  long FRows = 0;
};

int Spo(const char* file, sqlite3* db, const std::string& table) {
  sqlite3_stmt* insert = Prepare(db, "insert into " + table + " values (?, ?, ?)");
  {
    TCommitEvery commits(db);
    ForEachTriple(file, [&](std::string_view s, std::string_view p, std::string_view o) {
      Bind(insert, 1, s);
      Bind(insert, 2, p);
      Bind(insert, 3, o);
      commits.Step(insert);
    });
  }
  sqlite3_finalize(insert);
  return 0;
}

int InsertOnly(const char* file, sqlite3* db, const std::string& table) {
  std::vector<std::string> texts;
  ForEachTriple(file, [&](std::string_view s, std::string_view p, std::string_view o) {
    texts.emplace_back(s);
    texts.emplace_back(p);
    texts.emplace_back(o);
  });
  sqlite3_stmt* insert = Prepare(db, "insert into " + table + " values (?, ?, ?)");
  const auto start = std::chrono::steady_clock::now();
  {
    TCommitEvery commits(db);
    for (size_t i = 0; i + 2 < texts.size(); i += 3) {
      Bind(insert, 1, texts[i]);
      Bind(insert, 2, texts[i + 1]);
      Bind(insert, 3, texts[i + 2]);
      commits.Step(insert);
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  sqlite3_finalize(insert);
  std::printf("insert_seconds=%.6f\n", seconds);
  return 0;
}

int Relational(const char* file, sqlite3* db, const std::string& table, const std::string& type,
               const std::vector<std::string>& predicates) {
  sqlite3* memory = nullptr;
  Check(sqlite3_open(":memory:", &memory), memory);
  Exec(memory, "create table t (s text, p text, o text)");
  sqlite3_stmt* load = Prepare(memory, "insert into t values (?, ?, ?)");
  Exec(memory, "BEGIN");
  ForEachTriple(file, [&](std::string_view s, std::string_view p, std::string_view o) {
    Bind(load, 1, s);
    Bind(load, 2, p);
    Bind(load, 3, o);
    Check(sqlite3_step(load), memory);
    sqlite3_reset(load);
  });
  Exec(memory, "COMMIT");
  sqlite3_finalize(load);

  std::string pivot = "select s";
  std::string parameters = "?";
  for (size_t i = 0; i < predicates.size(); ++i) {
    pivot += ", group_concat(case when p=?" + std::to_string(i + 3) + " then o end)";
    parameters += ", ?";
  }
  pivot += " from t where s in (select s from t where p=?1 and o=?2) group by s";
  sqlite3_stmt* rows = Prepare(memory, pivot);
  const std::string typeObject = "<" + type + ">";
  Bind(rows, 1, "http://www.w3.org/1999/02/22-rdf-syntax-ns#type");
  Bind(rows, 2, typeObject);
  for (size_t i = 0; i < predicates.size(); ++i)
    Bind(rows, static_cast<int>(i + 3), predicates[i]);
  sqlite3_stmt* insert = Prepare(db, "insert into " + table + " values (" + parameters + ")");
  {
    TCommitEvery commits(db);
    while (sqlite3_step(rows) == SQLITE_ROW) {
      for (int c = 0; c <= static_cast<int>(predicates.size()); ++c)
        sqlite3_bind_text(insert, c + 1, reinterpret_cast<const char*>(sqlite3_column_text(rows, c)),
                          sqlite3_column_bytes(rows, c), SQLITE_STATIC);
      commits.Step(insert);
    }
  }
  sqlite3_finalize(insert);
  sqlite3_finalize(rows);
  sqlite3_close(memory);
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 4 || (args[0] != "spo" && args[0] != "relational" && args[0] != "insert") ||
      (args[0] == "relational" && args.size() < 6)) {
    std::fprintf(stderr, "usage: floor spo FILE.nt DATABASE TABLE\n"
                         "       floor insert FILE.nt DATABASE TABLE\n"
                         "       floor relational FILE.nt DATABASE TABLE CLASS PREDICATE...\n");
    return 2;
  }
  sqlite3* db = nullptr;
  Check(sqlite3_open_v2(args[2].c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), db);
  int status = 0;
  if (args[0] == "spo")
    status = Spo(args[1].c_str(), db, args[3]);
  else if (args[0] == "insert")
    status = InsertOnly(args[1].c_str(), db, args[3]);
  else
    status = Relational(args[1].c_str(), db, args[3], args[4],
                        std::vector<std::string>(args.begin() + 5, args.end()));
  sqlite3_close(db);
  return status;
}
