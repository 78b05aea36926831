// Logon batch options.
#include "cmdline/ULogonBatchOptions.h"

#include <filesystem>
#include <fstream>

#include "convert/UMyIniFile.h"
#include "db/ULogonOption.h"
#include "platform/Exception.h"

namespace {

// A missing logon side yields an empty type name rather than failing.
std::string DBTypeOf(TLogonOption* option) {
  return option ? option->GetDBTypeName() : "";
}

std::string ParamsOf(TLogonOption* option) {
  // The parameters pass through MaskPassword, so the text shown never holds the password itself.
  return option ? MaskPassword(option->GetCmdLineParams()) : "";
}

#ifndef _WIN32
// Inside double quotes the shell still reads $, `, \ and ".
std::string ShellQuoted(const std::string& text) {
  // Puts a backslash before each of the four characters, so "a$b" becomes "a\$b" and stays literal
  // inside the double quotes that BatchLine adds.
  std::string out;
  for (const char c : text) {
    if (c == '$' || c == '`' || c == '\\' || c == '"')
      out += '\\';
    out += c;
  }
  return out;
}
#endif

} // namespace

std::string MaskPassword(const std::string& arguments) {
  // The match is case-sensitive, and only the first occurrence is masked.
  const std::string marker = "password=\"";
  const size_t start = arguments.find(marker);
  if (start == std::string::npos)
    return arguments;
  const size_t value = start + marker.size();
  // Given user=a password="x" db=b, the value runs from just after password=" to the next quote,
  // giving user=a password="******" db=b.
  const size_t end = arguments.find('"', value);
  // If the closing quote is missing, a quote is added and everything after the value is dropped.
  return arguments.substr(0, value) + "******" +
         (end == std::string::npos ? "\"" : arguments.substr(end));
}

bool TLogonBatchOptions::Validate() {
  ErrorText.clear();
  // The source is checked before the destination. ErrorText takes the message of the first logon
  // that fails, and the base checks run only when both logons pass.
  for (TLogonOption* option : {SourceLogonOption, DestLogonOption})
    if (option && !option->Validate()) {
      ErrorText = option->ValidationMessage;
      return false;
    }
  return TBatchOptions::Validate();
}

std::string TLogonBatchOptions::GetSourceDBType() const {
  return DBTypeOf(SourceLogonOption);
}
std::string TLogonBatchOptions::GetTargetDBType() const {
  return DBTypeOf(DestLogonOption);
}
std::string TLogonBatchOptions::GetSourceDBParams() const {
  return ParamsOf(SourceLogonOption);
}
std::string TLogonBatchOptions::GetTargetDBParams() const {
  return ParamsOf(DestLogonOption);
}

std::string TLogonBatchOptions::BatchLine() const {
#ifdef _WIN32
  // On Windows the names are quoted but not escaped. Two blanks separate the program from
  // CommandWord.
  return "\"" + GetExeName() + "\" " + " " + CommandWord + "=\"" + SessionFile + "\" logfile=\"" +
         LogFile + "\"";
#else
  // Each name is escaped for the shell, so $, backticks, backslashes and quotes in a path stay
  // literal.
  return "\"" + ShellQuoted(GetExeName()) + "\" " + " " + CommandWord + "=\"" +
         ShellQuoted(SessionFile) + "\" logfile=\"" + ShellQuoted(LogFile) + "\"";
#endif
}

void TLogonBatchOptions::CreateBatchFile() {
  // The logons are saved into the session file before the batch file is written, so the batch line
  // can stay free of database arguments.
  TMyIniFile session(SessionFile);
  if (SourceLogonOption)
    SourceLogonOption->SaveToIni(session, "SourceDB");
  if (DestLogonOption)
    DestLogonOption->SaveToIni(session, "TargetDB");
  session.Save();
  // Binary mode keeps the line ends exactly as written. trunc replaces any earlier batch file.
  std::ofstream out(BatchFile, std::ios::binary | std::ios::trunc);
#ifdef _WIN32
  out << BatchLine() << "\r\n";
#else
  // A shell reads a CR as part of the last argument: plain line feeds here.
  out << "#!/bin/sh\n" << BatchLine() << "\n";
#endif
  out.close();
  // Checked after close, so a failure while flushing also raises.
  if (!out)
    throw EInOutError("Cannot write the batch file \"" + BatchFile + "\".");
#ifndef _WIN32
  // Adding the execute bits is best effort: a failure here is ignored and the batch file stays as
  // written.
  std::error_code ignored;
  std::filesystem::permissions(BatchFile,
                               std::filesystem::perms::owner_exec |
                                   std::filesystem::perms::group_exec |
                                   std::filesystem::perms::others_exec,
                               std::filesystem::perm_options::add, ignored);
#endif
}
