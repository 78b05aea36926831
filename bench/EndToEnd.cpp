// The whole conversion next to the fastest thing a user could write by
// hand. The program converts 1 M triples of N-Triples, Turtle and N-Quads
// in the S-P-O mode, a Turtle file of about 19 MB in the relational mode
// with a class filter (held in memory whole), and the 1 M-triple
// N-Triples and Turtle files in the relational mode (too large to hold
// whole: pivoted through spill files), each into a fresh database on tmpfs
// (where a commit costs no fsync, so that only the work of the program
// shows); the floors (floor.cpp) do the same with a bare loop, and the
// insert-only floor times only the binding and stepping of rows already
// split. The runs take turns, round after round; each case prints the
// median, the fastest and the slowest of its rounds, its ratio to what it
// is measured against and its peak memory.
//
//   end_to_end KESTRELMOOR FLOOR [--rounds N] [--triples N] [--folder DIR]
//
// The databases of the last round stay in the folder, for comparing rows.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "TripleFiles.h"

namespace {

namespace fs = std::filesystem;

// A Turtle file of the relational case just under the 20 MiB up to which
// a file is held in memory whole.
constexpr long kRelationalTriples = 560'000;

struct TCase {
  std::string Name;
  std::string Database;
  std::string Floor; // the case it is measured against; empty for a floor
  std::string Table; // "create table" statement
  std::vector<std::string> Command;
  std::vector<double> Seconds;
  long PeakKiB = 0;
  long Rows = 0;
  // The command prints "insert_seconds=" and the time to count.
  bool OwnTime = false;
};

struct TRun {
  double Seconds;
  long PeakKiB;
  int Status;
};

// Runs command as a child; its wall time and its peak resident memory.
TRun RunChild(const std::vector<std::string>& command, const std::string& output) {
  std::vector<char*> argv;
  for (const std::string& arg : command)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (!freopen(output.c_str(), "w", stdout) || !freopen(output.c_str(), "a", stderr))
      _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {seconds, usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : 128};
}

void Exec(const std::string& database, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open(database.c_str(), &db) != SQLITE_OK ||
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "end_to_end: %s: %s\n", database.c_str(), sqlite3_errmsg(db));
    std::exit(1);
  }
  sqlite3_close(db);
}

long CountRows(const std::string& database, const std::string& table) {
  sqlite3* db = nullptr;
  sqlite3_stmt* count = nullptr;
  long rows = -1;
  if (sqlite3_open(database.c_str(), &db) == SQLITE_OK &&
      sqlite3_prepare_v2(db, ("select count(*) from " + table).c_str(), -1, &count, nullptr) ==
          SQLITE_OK &&
      sqlite3_step(count) == SQLITE_ROW)
    rows = sqlite3_column_int64(count, 0);
  sqlite3_finalize(count);
  sqlite3_close(db);
  return rows;
}

std::string TableName(const std::string& create) {
  const size_t start = create.find("table ") + 6;
  return create.substr(start, create.find(' ', start) - start);
}

std::string WriteSession(const std::string& path, const std::string& body) {
  std::ofstream(path, std::ios::trunc) << "[Load]\n" << body << "LoadType=1\nErrorsToAllow=0\n";
  return path;
}

// The time a command printed as "insert_seconds=…"; negative when none.
double PrintedSeconds(const std::string& output) {
  std::ifstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("insert_seconds="))
      return std::atof(line.c_str() + 15);
  return -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: end_to_end KESTRELMOOR FLOOR [--rounds N] [--triples N] [--folder DIR]\n");
    return 2;
  }
  const std::string kestrel = fs::absolute(argv[1]).string();
  const std::string floor = fs::absolute(argv[2]).string();
  int rounds = 5;
  long triples = 1'000'000;
  std::string folder = fs::exists("/dev/shm") ? "/dev/shm/kestrel-bench"
                                              : (fs::temp_directory_path() / "kestrel-bench").string();
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--rounds")
      rounds = std::atoi(argv[i + 1]);
    else if (option == "--triples")
      triples = std::atol(argv[i + 1]);
    else if (option == "--folder")
      folder = argv[i + 1];
  }
  std::printf("end_to_end: files in %s\n", folder.c_str());
  std::fflush(stdout);
  const bench::TTripleFiles spo = bench::WriteTripleFiles(folder, triples);
  const bench::TTripleFiles relational = bench::WriteTripleFiles(folder, kRelationalTriples);
  if (fs::file_size(relational.Turtle) > 20'971'520)
    std::fprintf(stderr, "end_to_end: %s is larger than 20 MiB\n", relational.Turtle.c_str());

  const auto in = [&](const std::string& name) { return (fs::path(folder) / name).string(); };
  const std::string spoTable = "create table spo (subject text, predicate text, object text)";
  const std::string quadTable =
      "create table spo (subject text, predicate text, object text, graph_name text)";
  const std::string peopleTable = "create table people (subject text, name text, birth_date text, "
                                  "age text, email text, knows text, works_for text, c7 text, "
                                  "description text)";
  const auto product = [&](const std::string& name, const std::string& session) {
    return std::vector<std::string>{kestrel, "session=" + session,
                                    "sqlite_database=" + in(name + ".db"),
                                    "logfile=" + in(name + ".log")};
  };
  const std::string schema = "http://schema.example.org/";
  std::vector<TCase> cases = {
      {"floor S-P-O (N-Triples)", in("floor-spo.db"), "", spoTable,
       {floor, "spo", spo.NTriples, in("floor-spo.db"), "spo"}, {}, 0, 0},
      {"floor insert only", in("floor-insert.db"), "", spoTable,
       {floor, "insert", spo.NTriples, in("floor-insert.db"), "spo"}, {}, 0, 0, true},
      {"S-P-O N-Triples", in("spo-nt.db"), "floor S-P-O (N-Triples)", spoTable,
       product("spo-nt", WriteSession(in("spo-nt.rif"), "SourceFile=" + spo.NTriples +
                                                            "\nDestTable=spo\n")),
       {}, 0, 0},
      {"S-P-O Turtle", in("spo-ttl.db"), "floor S-P-O (N-Triples)", spoTable,
       product("spo-ttl", WriteSession(in("spo-ttl.rif"), "SourceFile=" + spo.Turtle +
                                                              "\nDestTable=spo\n")),
       {}, 0, 0},
      {"S-P-O N-Quads", in("spo-nq.db"), "floor S-P-O (N-Triples)", quadTable,
       product("spo-nq", WriteSession(in("spo-nq.rif"), "SourceFile=" + spo.NQuads +
                                                            "\nDestTable=spo\n")),
       {}, 0, 0},
      {"floor relational", in("floor-relational.db"), "", peopleTable,
       {floor, "relational", relational.NTriples, in("floor-relational.db"), "people",
        bench::kFilterClassIri, schema + "name", schema + "birthDate", schema + "age",
        schema + "email", schema + "knows", schema + "worksFor", schema + "knowsLanguage",
        schema + "description"},
       {}, 0, 0},
      {"relational Turtle", in("relational-ttl.db"), "floor relational", peopleTable,
       product("relational-ttl",
               WriteSession(in("relational-ttl.rif"),
                            "SourceFile=" + relational.Turtle +
                                "\nRdfDataMode=Relational\nRdfClassType=" + bench::kFilterClass +
                                "\nColumns=1|2|3|4|5|6|7|8|9\nSelectedColumnNames=subject|"
                                "schema_name_en|schema_birthDate|schema_age|schema_email|"
                                "schema_knows|schema_worksFor|schema_address_schema_"
                                "streetAddress|schema_description\nDestTable=people\n")),
       {}, 0, 0},
  };
  // The 1 M-triple files in the relational mode, against the S-P-O run of
  // the same file.
  // The class as each syntax names it; the first nine columns.
  const auto peopleColumns = [](const std::string& type) {
    return "\nRdfDataMode=Relational\nRdfClassType=" + type +
           "\nColumns=1|2|3|4|5|6|7|8|9\nDestTable=people\n";
  };
  cases.push_back({"relational N-Triples 1M", in("relational-nt-1m.db"), "S-P-O N-Triples",
                   peopleTable,
                   product("relational-nt-1m",
                           WriteSession(in("relational-nt-1m.rif"),
                                        "SourceFile=" + spo.NTriples + peopleColumns(bench::kFilterClassIri))),
                   {}, 0, 0});
  cases.push_back({"relational Turtle 1M", in("relational-ttl-1m.db"), "S-P-O Turtle", peopleTable,
                   product("relational-ttl-1m",
                           WriteSession(in("relational-ttl-1m.rif"),
                                        "SourceFile=" + spo.Turtle + peopleColumns(bench::kFilterClass))),
                   {}, 0, 0});
  std::printf("end_to_end: %ld triples in S-P-O (%.0f MB of N-Triples), %.1f MB of Turtle in the "
              "relational case; %d rounds\n",
              spo.Triples, static_cast<double>(fs::file_size(spo.NTriples)) / 1e6,
              static_cast<double>(fs::file_size(relational.Turtle)) / 1e6, rounds);
  std::fflush(stdout);

  for (int round = 0; round < rounds; ++round)
    for (size_t k = 0; k < cases.size(); ++k) {
      // Each round starts with another case, so that none always runs first.
      TCase& c = cases[(k + static_cast<size_t>(round)) % cases.size()];
      const std::string& database = c.Database;
      fs::remove(database);
      fs::remove(database + "-journal");
      Exec(database, c.Table);
      const std::string output = database + ".out";
      const TRun run = RunChild(c.Command, output);
      if (run.Status != 0) {
        std::fprintf(stderr, "end_to_end: %s ended with status %d; see %s\n", c.Name.c_str(),
                     run.Status, output.c_str());
        return 1;
      }
      c.Seconds.push_back(c.OwnTime ? PrintedSeconds(output) : run.Seconds);
      c.PeakKiB = std::max(c.PeakKiB, run.PeakKiB);
      c.Rows = CountRows(database, TableName(c.Table));
    }

  std::map<std::string, double> medians;
  for (const TCase& c : cases)
    medians[c.Name] = Median(c.Seconds);
  std::printf("\n%-24s %9s %9s %9s %7s %9s %9s\n", "case", "median_s", "min_s", "max_s", "ratio",
              "peak_MB", "rows");
  // Against the insert-only floor too: how much of a run is not hidden.
  for (const TCase& c : cases) {
    const auto [min, max] = std::minmax_element(c.Seconds.begin(), c.Seconds.end());
    const std::string ratio =
        c.Floor.empty() ? "" : std::to_string(medians[c.Name] / medians[c.Floor]).substr(0, 4);
    std::printf("%-24s %9.3f %9.3f %9.3f %7s %9.1f %9ld\n", c.Name.c_str(), medians[c.Name], *min,
                *max, ratio.c_str(), static_cast<double>(c.PeakKiB) / 1024, c.Rows);
  }
  std::printf("\nS-P-O against the insert-only floor:");
  for (const char* name : {"S-P-O N-Triples", "S-P-O Turtle", "S-P-O N-Quads"})
    std::printf("  %s %.2f", name, medians[name] / medians["floor insert only"]);
  std::printf("\n");
  return 0;
}
