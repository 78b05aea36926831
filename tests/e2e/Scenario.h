// One fault scenario: a folder with an SQLite database, generated N-Triples
// sources of numbered subjects, session files, and the program's run over
// them; then what the run left behind, read back: the log's counts, the
// table, the rejected-row file, and whether every row read is accounted for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "support/TempFolder.h"

namespace e2e {

// The counts an item reports in the log.
struct ItemCounts {
  bool failed = false; // "Convert Failed"
  int stored = -1;     // -1 when the log names no count
  int rejected = 0;
  int notStored = 0;
  int total = -1; // "Total Convert Records: N"
  int Read() const { return stored + rejected + notStored; }
};

// The counts in a log text (the last item's).
ItemCounts CountsOf(const std::string& log);

// Standard error has a line of the program's with "error: " + text in it
// (the place before it names the file or the session).
bool SaysError(const std::string& errors, const std::string& text);

// The subject of row i of a generated source: "http://ex.org/" + prefix + i.
std::string Subject(const std::string& prefix, int i);

class Scenario {
public:
  Scenario();
  ~Scenario();

  std::string Path(const std::string& name) const { return FFolder.Path(name); }
  std::string WriteFile(const std::string& name, const std::string& content) const {
    return FFolder.WriteFile(name, content);
  }
  const std::string& Database() const { return FDatabase; }
  // Puts the database elsewhere (before anything is written to it).
  void UseDatabase(const std::string& path) { FDatabase = path; }

  // SQL on the database through a connection of the test's own.
  void Exec(const std::string& sql) const;
  // The first column of the first row as text ("" for none or NULL).
  std::string Scalar(const std::string& sql) const;
  // The first column of every row.
  std::vector<std::string> Column(const std::string& sql) const;
  long long Count(const std::string& table) const;
  std::string IntegrityCheck() const { return Scalar("pragma integrity_check"); }
  // The subjects of a table (in rowid order) that carry the prefix.
  std::vector<std::string> Subjects(const std::string& table, const std::string& prefix) const;

  // An N-Triples file of rows subjects prefix0 … prefix(count-1), each with
  // predicate p and object "v" + i; returns its path.
  std::string WriteSource(const std::string& name, const std::string& prefix, int count) const;
  // A one-file S-P-O session into the table; LoadType 0 Append, 1 Replace,
  // 2 Update, 3 Upsert; extra lines go into its section.
  std::string WriteSession(const std::string& name, const std::string& source,
                           const std::string& table, int loadType,
                           const std::string& extra = "") const;

  // The options of a run of the session with a log of that name: the
  // database as an argument, the user's folders inside the scenario.
  RunOptions Options(const std::string& session, const std::string& log) const;
  RunOutcome Run(const std::string& session, const std::string& log = "run.log") const;

  std::string Log(const std::string& name = "run.log") const {
    return testsupport::ReadFile(Path(name));
  }
  // The subjects of a rejected-row file, in order; none when it is missing.
  static std::vector<std::string> RejectedSubjects(const std::string& badFile);
  // The folder the rejected-row file falls back to.
  std::string DocumentsBadFolder() const { return Path("home/Documents/Kestrelmoor"); }

  // Every row read is stored or rejected, never lost silently: the table's
  // rows with the prefix and the rejected-row file's rows are, together and
  // without overlap, the first counts.Read() rows of the source, the table
  // holding counts.stored of them. Empty when so, else what is wrong.
  std::string Accounting(const std::string& table, const std::string& prefix,
                         const std::string& badFile, const ItemCounts& counts) const;

  // Runs of the program as another user than root, so that file modes
  // apply: the scenario folder then belongs to that user. Unset when the
  // test does not run as root.
  std::optional<std::pair<uid_t, gid_t>> Unprivileged() const;
  // chmod, restored when the scenario ends.
  void SetMode(const std::string& path, unsigned mode);

private:
  testsupport::TempFolder FFolder;
  std::string FDatabase;
  std::vector<std::pair<std::string, unsigned>> FModes; // to restore
};

} // namespace e2e
