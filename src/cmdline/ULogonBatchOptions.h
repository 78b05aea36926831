// A batch file with the database logon: the logon goes into the session
// file (sections SourceDB and TargetDB), so the batch line needs no
// database arguments.
#pragma once

#include <string>

#include "cmdline/UBatchOptions.h"

class TLogonOption;

class TLogonBatchOptions : public TBatchOptions {
public:
  // The logons in use (not owned; either may be absent).
  TLogonOption* SourceLogonOption = nullptr;
  TLogonOption* DestLogonOption = nullptr;

  // The logons first, then the three file names.
  bool Validate() override;
  // Writes the logon sections into the session file, then the batch file.
  void CreateBatchFile() override;

  std::string GetSourceDBType() const;
  std::string GetTargetDBType() const;
  // The logon as command-line arguments, the password masked.
  std::string GetSourceDBParams() const;
  std::string GetTargetDBParams() const;

  // The line that runs the session: the quoted program, two blanks,
  // session="…", logfile="…".
  std::string BatchLine() const;
};

// The arguments with the text from the first password=" up to the next "
// replaced by password="******".
std::string MaskPassword(const std::string& arguments);
