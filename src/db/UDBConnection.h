// One connection to an SQLite database file. It is created unopened, told
// its file and options, and opened by a logon; everything that reads or
// writes the destination uses it.
#pragma once

#include <map>
#include <string>

#include "platform/Object.h"
#include "platform/Text.h"

struct sqlite3;

class TDBConnection : public TObject {
public:
  TDBConnection();
  ~TDBConnection() override;
  TDBConnection(const TDBConnection&) = delete;
  TDBConnection& operator=(const TDBConnection&) = delete;

  // "SQLite".
  const std::string& ProviderName() const { return FProviderName; }
  void SetProviderName(const std::string& name) { FProviderName = name; }

  // The database file.
  const std::string& Database() const { return FDatabase; }
  void SetDatabase(const std::string& path) { FDatabase = path; }

  // Provider options by name ("ForceCreateDatabase", "UseUnicode", …).
  std::string Option(const std::string& name) const;
  void SetOption(const std::string& name, const std::string& value);

  // Opens the file: read-write, created only when the option
  // "ForceCreateDatabase" is "True". Raises the engine's message on failure.
  void Connect();
  void Disconnect();
  bool Connected() const { return FHandle != nullptr; }

  // The engine's version text, e.g. "3.40.1".
  std::string ServerVersion() const;

  // The open handle; nullptr when not connected.
  sqlite3* Handle() const { return FHandle; }

private:
  std::string FProviderName = "SQLite";
  std::string FDatabase;
  std::map<std::string, std::string, platform::CaseInsensitiveLess> FOptions;
  sqlite3* FHandle = nullptr;
};
