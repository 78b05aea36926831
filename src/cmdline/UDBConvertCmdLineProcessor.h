// The command-line processor of database conversions: logs the target
// database on (from the arguments or the session file's TargetDB section),
// then runs a workspace, a session or an SQL script.
#pragma once

#include <string>

#include "cmdline/UCmdLineProcessor.h"
#include "cmdline/UConvertSessionCmdHandler.h"

class TDBObjectFactory;

class TDBConvertCmdLineProcessor : public TCmdLineProcessor {
public:
  // The result of Logon; the runs' outcomes are in ExitCode.
  bool Execute() override;

  // The two sides' database object factories (not owned; each may be absent).
  void SetSourceDBFactory(TDBObjectFactory* factory) { FSourceDBFactory = factory; }
  void SetTargetDBFactory(TDBObjectFactory* factory) { FTargetDBFactory = factory; }

  // Every argument is name=value with a known name, and an rdfformat names
  // a syntax; logs the first that is not (with a hint).
  bool CheckArguments();
  // The session, workspace or SQL file named exists; logs the first that
  // does not.
  bool CheckFiles();
  bool Logon();
  // Some argument's name contains "database" or "server".
  bool HasDBParams() const;
  bool SessionHasSection(const std::string& name) const;
  void RunWorkspace();
  void RunSession();
  void RunSqlFile();

  // 0 when everything asked for succeeded; 2 when it finished but records
  // were rejected or a run was stopped; 1 when something failed.
  int ExitCode() const;

private:
  bool LogonSide(TDBObjectFactory& factory, const std::string& section,
                 const std::string& fallbackSection, const std::string& failure);
  // The database file the logon takes: from the arguments, else from the
  // session's section.
  std::string DatabaseFile(const std::string& section) const;
  void Note(TRunOutcome outcome) { FOutcome = WorseOutcome(FOutcome, outcome); }

  std::string FWorkspace;
  std::string FSessionFile;
  std::string FSqlFile;
  std::string FSqlRole;
  TDBObjectFactory* FSourceDBFactory = nullptr;
  TDBObjectFactory* FTargetDBFactory = nullptr;
  TRunOutcome FOutcome = TRunOutcome::Success;
  // A session did not load: the rest of a workspace does not run.
  bool FRunBroken = false;
};
