// Command-line usage text.
#include "cmdline/UCmdLineUsage.h"

#include <cstdio>

#include "platform/CommandLine.h"

bool IsUsageRequest() {
  if (platform::ParamCount() != 1)
    return false;
  const std::string argument = platform::ParamStr(1);
  return argument == "--help" || argument == "-h";
}

void PrintUsage(const std::string& programName) {
  std::printf("Usage: %s name=value ...\n"
              "Without arguments the desktop program starts.\n"
              "\n"
              "  session=FILE          run a session file (.rif, .rin)\n"
              "  workspace=FILE        run every session file listed in FILE, one per line\n"
              "  sql=FILE              run an SQL script against the database\n"
              "  dest_sql=FILE         the same\n"
              "  logfile=FILE          append what happens to FILE\n"
              "  sqlite_database=FILE  the SQLite database (otherwise the session's TargetDB)\n"
              "  sqlite_password=TEXT  its password\n"
              "  sqlite_unicode=true|false\n"
              "\n"
              "Exit status: 0 success; 1 the run could not start, or a session, workspace\n"
              "entry or script failed; 2 it finished but records were rejected or a run\n"
              "was stopped. Errors are also written to standard error.\n",
              programName.c_str());
}
