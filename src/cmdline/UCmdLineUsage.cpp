// Command-line usage text.
#include "cmdline/UCmdLineUsage.h"

#include <cstdio>

#include "platform/CommandLine.h"

namespace {

// True only with exactly one argument that equals a word exactly, case included: "--HELP" or
// "--help x" is not a request.
bool IsOnlyArgument(std::initializer_list<const char*> words) {
  if (platform::ParamCount() != 1)
    return false;
  const std::string argument = platform::ParamStr(1);
  for (const char* word : words)
    if (argument == word)
      return true;
  return false;
}

} // namespace

bool IsUsageRequest() {
  return IsOnlyArgument({"--help", "-h"});
}

bool IsVersionRequest() {
  return IsOnlyArgument({"--version"});
}

void PrintVersion(const std::string& programName) {
  // The version goes to standard output, unlike the report's lines, which go to standard error.
  std::printf("%s %s\n", programName.c_str(), KESTREL_VERSION);
}

const std::vector<std::string>& KnownOptionNames() {
  // A function-local static, built on the first call; the returned reference stays valid until the
  // program ends, and later calls return the same vector.
  static const std::vector<std::string> names = {
      "session",         "workspace",       "sql",            "dest_sql", "source_sql", "logfile",
      "sqlite_database", "sqlite_password", "sqlite_unicode", "database", "password",
      "rdfformat"};
  return names;
}

void PrintUsage(const std::string& programName) {
  // The program name is passed as an argument to both %s rather than placed in the format, so a
  // "%" in it prints as itself; every option named in this text also appears in KnownOptionNames.
  std::printf("Usage: %s name=value ...\n"
              "  or:  %s --help | --version\n"
              "Without arguments the desktop program starts.\n"
              "\n"
              "  session=FILE          run a session file (.rif, .rin)\n"
              "  workspace=FILE        run every session file listed in FILE, one per line\n"
              "  sql=FILE              run an SQL script against the database\n"
              "  dest_sql=FILE         the same\n"
              "  logfile=FILE          append what happens to FILE (\"-\": standard error)\n"
              "  sqlite_database=FILE  the SQLite database (otherwise the session's TargetDB)\n"
              "  sqlite_password=TEXT  its password\n"
              "  sqlite_unicode=true|false\n"
              "  database=FILE, password=TEXT  the same as sqlite_database, sqlite_password\n"
              "  rdfformat=NAME        read the sources as turtle (ttl), n3, ntriples (nt),\n"
              "                        nquads (nq), xml (rdf, rdfxml) or jsonld (json-ld),\n"
              "                        whatever their extension (a session's SourceFile \"-\"\n"
              "                        reads the standard input)\n"
              "\n"
              "Exit status: 0 success; 1 the run could not start, or a session, workspace\n"
              "entry or script failed; 2 it finished but records were rejected, statements\n"
              "skipped or the run was stopped (Ctrl-C). Warnings and errors are written to\n"
              "standard error. The session file is described in the manual page and in\n"
              "session-file.md of the documentation.\n",
              programName.c_str(), programName.c_str());
}
