// Database command-line processor.
#include "cmdline/UDBConvertCmdLineProcessor.h"

#include <algorithm>
#include <filesystem>

#include "cmdline/UCmdLineHints.h"
#include "cmdline/UCmdLineUsage.h"
#include "cmdline/UConsoleReport.h"

#include "convert/UConvertSessionObjectFactory.h"
#include "db/UDBObjectFactory.h"
#include "db/UUniSqlExecutor.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/StopSignal.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/UFileUtil.h"

namespace {

// An empty path gives false, and the error_code overload turns a missing or unreadable path into
// false rather than an exception; a directory is false too.
bool FileExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace

bool TDBConvertCmdLineProcessor::Execute() {
  // Cleared first so that a signal left over from an earlier run in this process does not stop
  // this one.
  platform::ClearStopSignal();
  FSessionFile = GetOptionValue("session");
  // What cannot run is said before the database is touched.
  if (!CheckArguments() || !CheckFiles()) {
    // No logon is tried when an argument or a file is wrong.
    Note(TRunOutcome::Failed);
    return false;
  }
  if (!Logon()) {
    Note(TRunOutcome::Failed);
    return false;
  }
  // When several are given, a workspace wins over a session, and a session over source_sql,
  // dest_sql and sql, in that order. When none is given nothing runs. True is returned even when a
  // run failed: each result goes through Note into ExitCode.
  FWorkspace = GetOptionValue("workspace");
  if (!FWorkspace.empty()) {
    RunWorkspace();
  } else if (!FSessionFile.empty()) {
    RunSession();
  } else if (const std::string sourceSql = GetOptionValue("source_sql"); !sourceSql.empty()) {
    FSqlFile = sourceSql;
    FSqlRole = "source";
    RunSqlFile();
  } else if (const std::string destSql = GetOptionValue("dest_sql"); !destSql.empty()) {
    FSqlFile = destSql;
    FSqlRole = "dest";
    RunSqlFile();
  } else if (const std::string sql = GetOptionValue("sql"); !sql.empty()) {
    FSqlFile = sql;
    FSqlRole = "check";
    RunSqlFile();
  }
  return true;
}

bool TDBConvertCmdLineProcessor::CheckArguments() {
  const std::vector<std::string>& known = KnownOptionNames();
  // Each argument needs an '=' and a known name; the name is trimmed and put in lower case first,
  // so " Session =x" is read as "session". Only the first bad argument is reported, with the full
  // list of names and a hint, and the check stops there.
  for (size_t i = 0; i < FArguments.size(); ++i) {
    const std::string& argument = FArguments[i];
    const size_t equals = argument.find('=');
    const std::string name = platform::LowerCase(platform::Trim(argument.substr(0, equals)));
    if (equals != std::string::npos &&
        std::find(known.begin(), known.end(), name) != known.end())
      continue;
    std::string names;
    for (const std::string& option : known)
      names += (names.empty() ? "" : ", ") + option;
    FLogger.Error("Unknown argument \"" + argument + "\": arguments are name=value, with the names " +
                  names + ". --help shows the usage.");
    Hint(ArgumentHint(FArguments, i, known));
    return false;
  }
  // The syntax is known before anything runs; the short names become the
  // ones the loaders take.
  if (const std::string format = GetOptionValue("rdfformat");
      !format.empty() && RdfFormatOfName(format).empty()) {
    // An rdfformat passes only when RdfFormatOfName maps it to a non-empty loader name.
    FLogger.Error("Not supported RDF format: " + format + ". rdfformat takes " + RdfFormatNames() +
                  ".");
    // The hint is given only when DidYouMean finds a close name in this fixed list.
    if (const std::string close = DidYouMean(format, {"turtle", "ttl", "ntriples", "nquads",
                                                      "rdfxml", "jsonld", "json-ld"});
        !close.empty())
      Hint("did you mean rdfformat=" + close + "?");
    return false;
  }
  return true;
}

bool TDBConvertCmdLineProcessor::CheckFiles() {
  struct Named {
    const char* option;
    const char* noun;
  };
  // Checked in this order and stopped at the first missing file; an option that is not given is
  // skipped.
  for (const Named& file : {Named{"workspace", "workspace file"}, Named{"session", "session file"},
                            Named{"source_sql", "sql file"}, Named{"dest_sql", "sql file"},
                            Named{"sql", "sql file"}}) {
    const std::string path = GetOptionValue(file.option);
    if (!path.empty() && !FileExists(path)) {
      FLogger.Error(std::string(file.noun) + ": " + path + " not exists.");
      Hint(FolderHint(path, std::string(file.option) + "="));
      return false;
    }
  }
  return true;
}

// Success gives 0 and Partly gives 2. Failed leaves the switch and gives 1, as does any other
// value.
int TDBConvertCmdLineProcessor::ExitCode() const {
  switch (FOutcome) {
  case TRunOutcome::Success:
    return 0;
  case TRunOutcome::Partly:
    return 2;
  case TRunOutcome::Failed:
    break;
  }
  return 1;
}

// Only the part before '=' counts, in lower case: "SQLite_Database=x" holds "database" and gives
// true. An argument without '=' is skipped.
bool TDBConvertCmdLineProcessor::HasDBParams() const {
  for (const std::string& argument : FArguments) {
    const std::string name = platform::LowerCase(argument.substr(0, argument.find('=')));
    if (argument.find('=') == std::string::npos)
      continue; // a bare argument has no name
    if (name.find("database") != std::string::npos || name.find("server") != std::string::npos)
      return true;
  }
  return false;
}

// Reads the session file's sections again on each call and compares them without regard to case.
// Without a session file the answer is false.
bool TDBConvertCmdLineProcessor::SessionHasSection(const std::string& name) const {
  if (FSessionFile.empty())
    return false;
  for (const std::string& section : platform::IniFile(FSessionFile).ReadSections())
    if (platform::SameText(section, name))
      return true;
  return false;
}

// Any database argument sends the logon to the arguments. Otherwise the session's own section is
// used, then the fallback section; with neither, an error and a hint are logged. For example, when
// both sides share one factory and the session has only a TargetDB section, the source logs on
// from TargetDB.
bool TDBConvertCmdLineProcessor::LogonSide(TDBObjectFactory& factory, const std::string& section,
                                           const std::string& fallbackSection,
                                           const std::string& failure) {
  TDBLogon& logon = factory.GetLogon();
  const std::string taken = HasDBParams()                     ? std::string()
                            : SessionHasSection(section)         ? section
                            : !fallbackSection.empty() && SessionHasSection(fallbackSection)
                                ? fallbackSection
                                : std::string();
  if (!HasDBParams() && taken.empty()) {
    FLogger.Error(failure);
    Hint(NoDatabaseHint(!GetOptionValue("workspace").empty()));
    return false;
  }
  try {
    // On a false result only a hint naming the database file is added here; an exception logs its
    // message as well.
    const bool open = taken.empty() ? logon.LogonFromParams(FArguments)
                                    : logon.LogonFromIni(FSessionFile, taken);
    if (!open)
      Hint(DatabaseFileHint(DatabaseFile(taken)));
    return open;
  } catch (const std::exception& error) {
    FLogger.Error(error.what());
    Hint(DatabaseFileHint(DatabaseFile(taken)));
    return false;
  }
}

// With no section, the file comes from the arguments, and sqlite_database wins over database.
// Otherwise it is the section's "Database" key, or "" when that key is absent.
std::string TDBConvertCmdLineProcessor::DatabaseFile(const std::string& section) const {
  if (section.empty()) {
    const std::string database = GetOptionValue("sqlite_database");
    return database.empty() ? GetOptionValue("database") : database;
  }
  return platform::IniFile(FSessionFile).ReadString(section, "Database", "");
}

// With no factory at all there is nothing to log on, and the logon counts as done.
bool TDBConvertCmdLineProcessor::Logon() {
  if (!FSourceDBFactory && !FTargetDBFactory)
    return true;
  try {
    bool result = true;
    if (FSourceDBFactory) {
      const bool same = FSourceDBFactory == FTargetDBFactory;
      result = LogonSide(*FSourceDBFactory, "SourceDB", same ? "TargetDB" : "",
                         "Can not logon Source DB, no cmd params, no ini values.");
      if (!result)
        return false;
    }
    // When both sides share one factory, the single logon above covers both, so the target is not
    // logged on a second time.
    if (FTargetDBFactory == FSourceDBFactory)
      return result;
    return LogonSide(*FTargetDBFactory, "TargetDB", "",
                     "Can not logon Target DB, no cmd params, no ini values.");
  } catch (const std::exception& error) {
    FLogger.Error(error.what());
    return false;
  }
}

void TDBConvertCmdLineProcessor::RunWorkspace() {
  // Failure is noted but true is still returned, and no session of the workspace runs.
  if (!FileExists(FWorkspace)) {
    FLogger.Error("workspace file: " + FWorkspace + " not exists.");
    Note(TRunOutcome::Failed);
    return;
  }
  FLogger.Info(FWorkspace);
  // Each line names one session file. The loop ends early when a session did not load (FRunBroken)
  // or a stop signal has arrived; both are checked before each session starts.
  for (const std::string& line : platform::LoadTextLines(FWorkspace)) {
    if (FRunBroken)
      break;
    // A run stopped by a signal starts no further session.
    if (const int signal = platform::StopSignalReceived()) {
      FLogger.Info(std::string("Stopped by ") + platform::StopSignalName(signal) +
                   ": the remaining sessions of the workspace do not run.");
      break;
    }
    // Not trimmed; a relative entry is taken from the workspace's folder.
    FSessionFile = platform::ResolveRelativePath(line, FWorkspace);
    // FSessionFile is replaced for each line, so the logon made earlier from the first session
    // file serves every session.
    RunSession();
  }
}

// The file must exist and be accepted by the session factory. A factory of another type also
// counts as an invalid session file.
void TDBConvertCmdLineProcessor::RunSession() {
  if (!FileExists(FSessionFile)) {
    FLogger.Error("session file: " + FSessionFile + " not exists.");
    Note(TRunOutcome::Failed);
    return;
  }
  FLogger.Info(FSessionFile);
  auto* factory = dynamic_cast<TConvertSessionObjectFactory*>(FSessionObjectFactory);
  if (!factory || !factory->IsSessionFile(FSessionFile)) {
    FLogger.Error("invalid session file: " + FSessionFile);
    Note(TRunOutcome::Failed);
    return;
  }
  // A new handler for each session, so source settings do not pile up over a workspace.
  TConvertSessionCmdHandler handler(*factory, Report());
  if (const std::string format = GetOptionValue("rdfformat"); !format.empty())
    handler.SetSourceParam("RdfFormat", RdfFormatOfName(format));
  // Stays Failed when Execute raises, so a session that does not load is noted as a failure.
  TRunOutcome outcome = TRunOutcome::Failed;
  try {
    outcome = handler.Execute(FSessionFile, FLogFile);
  } catch (const std::exception& error) {
    // A session that does not load ends the whole run.
    FLogger.Error(error.what());
    // Read by RunWorkspace, which then starts no further session.
    FRunBroken = true;
    for (const std::string& hint : SessionHints(FSessionFile))
      Hint(hint);
    if (Report())
      Report()->Summary(FSessionFile, "failed: the session does not load", TRunCounts{});
  }
  Note(outcome);
}

void TDBConvertCmdLineProcessor::RunSqlFile() {
  // "source" takes the source factory and "dest" the target one; "check" takes the source factory
  // if there is one, else the target. A missing factory fails the run.
  TDBObjectFactory* factory = FSqlRole == "source" ? FSourceDBFactory
                              : FSqlRole == "dest" ? FTargetDBFactory
                              : FSourceDBFactory   ? FSourceDBFactory
                                                   : FTargetDBFactory;
  if (!factory) {
    FLogger.Error("can not execute sql file, check your parameter sql/source_sql/dest_sql.");
    Note(TRunOutcome::Failed);
    return;
  }
  FLogger.Info("start execute sql.");
  // An error while connecting, loading the script or running it is logged and noted as Failed, and
  // "end execute sql." is logged in either case.
  try {
    TUniSqlExecutor executor(&factory->GetConnection());
    const std::string script = LoadFileText(FSqlFile);
    FLogger.Info(script);
    executor.Execute(script);
  } catch (const std::exception& error) {
    FLogger.Error(std::string("exception: ") + error.what());
    Note(TRunOutcome::Failed);
  }
  FLogger.Info("end execute sql.");
}
