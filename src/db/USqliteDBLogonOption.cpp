// SQLite logon option.
#include "db/USqliteDBLogonOption.h"

#include <sys/stat.h>

#include "convert/UMyIniFile.h"
#include "db/UDBConnection.h"
#include "platform/CommandLine.h"
#include "platform/Folders.h"
#include "platform/KeyStore.h"
#include "platform/Text.h"

bool TSqliteDBLogonOption::Validate() {
  ValidationMessage.clear();
  // Validate clears the message first, so an earlier failure does not linger. A path that stat
  // cannot read fails, and so does one that names a directory or any other non-regular file. The
  // result is true only when no message was set.
  struct stat info {};
  if (Database.empty())
    ValidationMessage = "Please choose Sqlite file.";
  else if (stat(Database.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    ValidationMessage = "File " + Database + " not exists.";
  return ValidationMessage.empty();
}

void TSqliteDBLogonOption::LoadFromRegistry(const std::string& name) {
  TDBLogonOption::LoadFromRegistry(name);
  // The base fields load first. A missing "Database" value gives an empty path, which Validate
  // then rejects.
  Database = platform::KeyStore().ReadString(GetConnectionKey(name), "Database").value_or("");
}

void TSqliteDBLogonOption::SaveToRegistry(const std::string& name) {
  TDBLogonOption::SaveToRegistry(name);
  platform::KeyStore().WriteString(GetConnectionKey(name), "Database", Database);
}

void TSqliteDBLogonOption::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  TDBLogonOption::LoadFromIni(ini, section);
  // A relative Database path in the section is resolved against the ini file's own name, not the
  // working directory.
  Database = platform::ResolveRelativePath(ini.ReadString(section, "Database", ""), ini.FileName());
}

void TSqliteDBLogonOption::SaveToIni(platform::IniFile& ini, const std::string& section) {
  TDBLogonOption::SaveToIni(ini, section);
  ini.WriteString(section, "Database", Database);
}

void TSqliteDBLogonOption::LoadFromParams(const std::vector<std::string>& arguments) {
  // The sqlite_ prefixed options win over the generic ones. For example, "database=a.db
  // sqlite_database=b.db" gives b.db. Only these three fields are set here.
  Database = platform::FindOptionValue(arguments, "sqlite_database");
  if (Database.empty())
    Database = platform::FindOptionValue(arguments, "database");
  Password = platform::FindOptionValue(arguments, "sqlite_password");
  if (Password.empty())
    Password = platform::FindOptionValue(arguments, "password");
  // The value is lowercased, so "True" becomes "true". When the option is absent, the default
  // "False" is stored as written.
  UseUnicode = platform::LowerCase(platform::FindOptionValue(arguments, "sqlite_unicode"));
  if (UseUnicode.empty())
    UseUnicode = "False";
}

std::string TSqliteDBLogonOption::GetCmdLineParams() {
  // Uses the same option names that LoadFromParams reads first. The leading space lets the text be
  // appended to other parameters.
  return " sqlite_database=\"" + Database + "\"" + " sqlite_password=\"" + Password + "\"" +
         " sqlite_unicode=\"" + UseUnicode + "\"";
}

void TSqliteDBLogonOption::ReadFromConnection(TDBConnection& connection) {
  Database = connection.Database();
  Password = connection.Password();
  UseUnicode = connection.Option("UseUnicode");
}

void TSqliteDBLogonOption::WriteToConnection(TDBConnection& connection) {
  connection.SetDatabase(Database);
  connection.SetPassword(Password);
  connection.SetOption("UseUnicode", UseUnicode);
}

// These options are fixed and do not depend on any field of the option.
void TSqliteDBLogonOption::InitConnection(TDBConnection& connection) {
  connection.SetOption("Direct", "True");
  connection.SetOption("NativeDate", "False");
}

std::string TSqliteDBLogonOption::GetConnectionDescription(TDBConnection& connection) {
  return connection.Database();
}
