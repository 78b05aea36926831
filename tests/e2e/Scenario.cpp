// Fault scenarios: files, runs and what they leave behind.
#include "Scenario.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace e2e {
namespace {

// The user nobody of Debian.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

class Connection {
public:
  // The busy timeout makes this connection wait up to 10000 ms for a lock held by another
  // connection to the same file, such as the program's own run, instead of failing at once with
  // SQLITE_BUSY.
  explicit Connection(const std::string& path) {
    if (sqlite3_open(path.c_str(), &FDb) != SQLITE_OK)
      throw std::runtime_error("cannot open " + path);
    sqlite3_busy_timeout(FDb, 10000);
  }
  ~Connection() { sqlite3_close(FDb); }
  // Copying is deleted because each copy's destructor would close the same handle.
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Runs one or more statements with no row callback; on failure the SQLite message is freed and
  // then thrown together with the SQL text, "?" standing in when SQLite gave no message.
  void Exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(FDb, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
      const std::string text = message ? message : "?";
      sqlite3_free(message);
      throw std::runtime_error(sql + ": " + text);
    }
  }

  // Prepares only the first statement of sql and collects column 0 of each row as text, stepping
  // until sqlite3_step stops yielding rows.
  std::vector<std::string> Column(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(FDb, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
      throw std::runtime_error(sql + ": " + sqlite3_errmsg(FDb));
    std::vector<std::string> values;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      // A NULL value comes back as a null pointer and is stored as an empty string.
      values.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return values;
  }

private:
  sqlite3* FDb = nullptr;
};

// An optional group that took no part in the match counts as 0, so an item without rejected or
// not-stored parts reads as zeros.
int Number(const std::smatch& match, size_t group) {
  return match[group].matched ? std::stoi(match[group].str()) : 0;
}

} // namespace

// Every item line is matched in turn and each match overwrites the counts, so the last item wins;
// with no item line, stored keeps its -1. For "] 7 records stored.  2 rows can not convert.  1
// written rows are not stored." the counts are 7, 2 and 1, and Read() gives 10. failed is set if
// "Convert Failed" appears anywhere in the log.
ItemCounts CountsOf(const std::string& log) {
  ItemCounts counts;
  counts.failed = log.find("] Convert Failed") != std::string::npos;
  // A failed item: "N records stored.  X rows can not convert.  Y written
  // rows are not stored."; a finished one: "N records    Elapsed: …".
  static const std::regex item(
      R"(\] (\d+) records(?: stored|    Elapsed: [0-9:]+)(?:\.  (\d+) rows can not convert)?\.?(?:  (\d+) written rows are not stored\.)?)");
  static const std::regex total(R"(\] Total Convert Records: (\d+))");
  for (auto it = std::sregex_iterator(log.begin(), log.end(), item); it != std::sregex_iterator();
       ++it) {
    counts.stored = Number(*it, 1);
    counts.rejected = Number(*it, 2);
    counts.notStored = Number(*it, 3);
  }
  std::smatch match;
  // regex_search takes the first total line only; total stays -1 when there is none.
  if (std::regex_search(log, match, total))
    counts.total = Number(match, 1);
  return counts;
}

// Checks standard error one line at a time, so the program's name and the error text must share a
// single line, while anything may sit between them; a last line without a newline is still
// checked.
bool SaysError(const std::string& errors, const std::string& text) {
  for (size_t start = 0; start < errors.size();) {
    // find returns npos on the last line, and the min turns it into the text's end.
    const size_t end = std::min(errors.find('\n', start), errors.size());
    const std::string line = errors.substr(start, end - start);
    if (line.starts_with("Kestrelmoor: ") && line.find("error: " + text) != std::string::npos)
      return true;
    start = end + 1;
  }
  return false;
}

std::string Subject(const std::string& prefix, int i) {
  return "http://ex.org/" + prefix + std::to_string(i);
}

// FDatabase is built from FFolder, which works because FFolder is declared before FDatabase and is
// therefore constructed first.
Scenario::Scenario() : FDatabase(FFolder.Path("db/dest.db")) {
  // A folder of its own, so that its rights are the database's alone.
  std::filesystem::create_directories(FFolder.Path("db"));
  std::filesystem::create_directories(FFolder.Path("home/Documents"));
  std::filesystem::create_directories(FFolder.Path("home/config"));
  std::filesystem::create_directories(FFolder.Path("home/data"));
  // Other users may pass through to their own scenario folder.
  chmod(std::filesystem::path(FFolder.Path()).c_str(), 0755);
}

// Modes are restored newest first, so a path changed twice ends with the mode it had before its
// first change.
Scenario::~Scenario() {
  for (auto it = FModes.rbegin(); it != FModes.rend(); ++it)
    chmod(it->first.c_str(), it->second);
}

// Each call opens and closes its own connection, so the test holds no connection or lock between
// calls while the program runs.
void Scenario::Exec(const std::string& sql) const {
  Connection(FDatabase).Exec(sql);
}

// No rows gives an empty string, and a NULL is already empty from Column.
std::string Scenario::Scalar(const std::string& sql) const {
  const std::vector<std::string> values = Column(sql);
  return values.empty() ? std::string() : values.front();
}

std::vector<std::string> Scenario::Column(const std::string& sql) const {
  return Connection(FDatabase).Column(sql);
}

long long Scenario::Count(const std::string& table) const {
  // The table name is double-quoted as an identifier; count(*) always yields one row, so stoll
  // gets a number.
  return std::stoll(Scalar("select count(*) from \"" + table + "\""));
}

std::vector<std::string> Scenario::Subjects(const std::string& table,
                                            const std::string& prefix) const {
  // The prefix goes into a LIKE pattern, so prefix "s" matches s0, s1 and s10; rowid order is
  // insertion order.
  return Column("select subject from \"" + table + "\" where subject like 'http://ex.org/" +
                prefix + "%' order by rowid");
}

std::string Scenario::WriteSource(const std::string& name, const std::string& prefix,
                                  int count) const {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "<" + Subject(prefix, i) + "> <http://ex.org/p> \"v" + std::to_string(i) + "\" .\n";
  return FFolder.WriteFile(name, text);
}

std::string Scenario::WriteSession(const std::string& name, const std::string& source,
                                   const std::string& table, int loadType,
                                   const std::string& extra) const {
  // The session uses CRLF line endings, and extra is appended as it is, so it must carry its own
  // line endings.
  return FFolder.WriteFile(name, "[Load]\r\nConvertType=RdfToTable\r\nSourceType=Rdf\r\n"
                                 "DestType=Table\r\nSourceFile=" +
                                     source + "\r\nRdfDataMode=S-P-O\r\nDestTable=" + table +
                                     "\r\nLoadType=" + std::to_string(loadType) + "\r\n" + extra);
}

RunOptions Scenario::Options(const std::string& session, const std::string& log) const {
  RunOptions options;
  options.arguments = {"sqlite_database=" + FDatabase, "session=" + session,
                       "logfile=" + Path(log)};
  // The error file is the log's path with ".stderr" added, for example run.log.stderr.
  options.errorFile = Path(log + ".stderr");
  options.environment = {{"HOME", Path("home")},
                         {"XDG_CONFIG_HOME", Path("home/config")},
                         {"XDG_DATA_HOME", Path("home/data")},
                         {"XDG_DOCUMENTS_DIR", Path("home/Documents")}};
  return options;
}

RunOutcome Scenario::Run(const std::string& session, const std::string& log) const {
  return RunProgram(Options(session, log));
}

std::vector<std::string> Scenario::RejectedSubjects(const std::string& badFile) {
  // A byte-order mark and a header line, then "subject","predicate","object".
  const std::string text = testsupport::ReadFile(badFile);
  std::vector<std::string> subjects;
  size_t start = text.find('\n');
  while (start != std::string::npos && start + 1 < text.size()) {
    const size_t end = text.find('\n', start + 1);
    const std::string line = text.substr(start + 1, end - start - 1);
    if (line.size() > 1 && line[0] == '"')
      subjects.push_back(line.substr(1, line.find('"', 1) - 1));
    start = end;
  }
  return subjects;
}

std::string Scenario::Accounting(const std::string& table, const std::string& prefix,
                                 const std::string& badFile, const ItemCounts& counts) const {
  // A stored count of -1 means CountsOf found no item line.
  if (counts.stored < 0)
    return "the log names no counts";
  const std::vector<std::string> stored = Subjects(table, prefix);
  const std::vector<std::string> rejected = RejectedSubjects(badFile);
  if (static_cast<int>(stored.size()) != counts.stored)
    return "the table holds " + std::to_string(stored.size()) + " rows, the log says " +
           std::to_string(counts.stored);
  if (static_cast<int>(rejected.size()) != counts.rejected + counts.notStored)
    return "the rejected-row file holds " + std::to_string(rejected.size()) +
           " rows, the log says " + std::to_string(counts.rejected) + " + " +
           std::to_string(counts.notStored);
  // Both lists are sorted and compared whole, so a subject stored twice, or both stored and
  // rejected, fails as surely as a missing one. For stored 7, rejected 2 and not stored 1, they
  // must be exactly s0 to s9.
  std::vector<std::string> all = stored;
  all.insert(all.end(), rejected.begin(), rejected.end());
  std::vector<std::string> expected;
  for (int i = 0; i < counts.Read(); ++i)
    expected.push_back(Subject(prefix, i));
  std::sort(all.begin(), all.end());
  std::sort(expected.begin(), expected.end());
  if (all != expected)
    return "the stored and rejected rows are not the first " + std::to_string(counts.Read()) +
           " rows of the source";
  return {};
}

std::optional<std::pair<uid_t, gid_t>> Scenario::Unprivileged() const {
  if (geteuid() != 0)
    return std::nullopt;
  // The directory iterator does not visit the folder itself, which is why the folder is changed
  // separately afterwards; lchown changes symbolic links, not their targets.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(FFolder.Path()))
    lchown(entry.path().c_str(), kNobody, kNoGroup);
  lchown(FFolder.Path().c_str(), kNobody, kNoGroup);
  return std::make_pair(kNobody, kNoGroup);
}

void Scenario::SetMode(const std::string& path, unsigned mode) {
  struct stat info {};
  // Only the permission and special bits are recorded; if stat fails, nothing is recorded and the
  // path is not restored.
  if (stat(path.c_str(), &info) == 0)
    FModes.emplace_back(path, info.st_mode & 07777);
  chmod(path.c_str(), mode);
}

} // namespace e2e
