// The application layer of database converters: the database types of the
// two sides (from the family code "<source>To<destination>"), their database
// object factories and convert object factories, and the command-line run.
#pragma once

#include <memory>
#include <string>

#include "app/UConvertApp.h"

class TDBConvertObjectFactory;
class TDBObjectFactory;

class TDBConvertApp : public TConvertApp {
public:
  ~TDBConvertApp() override;

  bool RunCommandLine() override;
  std::string GetSystemInfo() const override;
  void InitDB() override;
  void FinalizeDB() override;
  TLogonOption* GetSourceLogonOption() override;
  TLogonOption* GetDestLogonOption() override;

  // slot 12, 13: the database type names of the two sides.
  virtual void InitSourceDBType();
  virtual void InitDestDBType();
  // slot 14: whether both sides share one database object factory.
  virtual bool IsSameDB() const { return false; }

  // "DB Type: " + type + CR LF + "Version: " + version when the side's
  // connection is open, else empty.
  std::string GetSourceDBInfo() const;
  std::string GetDestDBInfo() const;

  const std::string& SourceDBType() const { return FSourceDBType; }
  const std::string& DestDBType() const { return FDestDBType; }
  TDBObjectFactory* SourceDBFactory() const { return FSourceDBFactory.get(); }
  TDBObjectFactory* DestDBFactory() const { return FDestDBFactory; }
  TDBConvertObjectFactory* SourceConvertFactory() const { return FSourceConvertFactory.get(); }
  TDBConvertObjectFactory* DestConvertFactory() const { return FDestConvertFactory.get(); }

protected:
  explicit TDBConvertApp(std::string familyCode);

  std::string FSourceDBType;
  std::string FDestDBType;

private:
  std::string FFamilyCode;
  std::unique_ptr<TDBObjectFactory> FSourceDBFactory;
  // Owned unless IsSameDB, when it is the source factory.
  std::unique_ptr<TDBObjectFactory> FOwnDestDBFactory;
  TDBObjectFactory* FDestDBFactory = nullptr;
  std::unique_ptr<TDBConvertObjectFactory> FSourceConvertFactory;
  std::unique_ptr<TDBConvertObjectFactory> FDestConvertFactory;
};

// The single application object; raises "TDBConvertApp not create." when
// there is none.
TDBConvertApp& DBConvertApp();

// The database type name of a family-code kind: "My" → "Mysql", "Ora" →
// "Oracle", "PG" → "Postgres", "Sql" → "MsSql", "Mdb" → "Access"; any
// other kind stays as it is.
std::string DBTypeOfKind(const std::string& kind);
