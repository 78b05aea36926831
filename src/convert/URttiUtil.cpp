// The by-name class registry.
#include "convert/URttiUtil.h"

#include <map>

#include "log/ULog.h"
#include "platform/Text.h"

namespace {

using TRegistry = std::map<std::string, TRttiUtil::TConstructor, platform::CaseInsensitiveLess>;

TRegistry& Registry() {
  // The registry is a function-local static, built on first use, so units that make classes known
  // during static initialization find it ready whatever the order.
  static TRegistry registry;
  return registry;
}

} // namespace

void TRttiUtil::MakeKnown(const std::string& qualifiedName, TConstructor constructor) {
  // Making a name known twice keeps the later constructor; the registry's ordering compares names
  // without regard to case.
  Registry()[qualifiedName] = std::move(constructor);
}

bool TRttiUtil::IsKnown(const std::string& qualifiedName) {
  // The lookup ignores case, so "usqlitewriter.tsqlitewriter" finds "USqliteWriter.TSqliteWriter".
  return Registry().contains(qualifiedName);
}

std::unique_ptr<TObject> TRttiUtil::CreateObject(const std::string& qualifiedName) {
  const auto found = Registry().find(qualifiedName);
  if (found == Registry().end()) {
    const std::string message = "Can not find class type: " + qualifiedName;
    // The missing name is written to the global log before it is raised as the exception's
    // message.
    TLog::Global().Error(message);
    throw Exception(message);
  }
  // Each call runs the stored constructor, so every call gives a new object owned by the caller.
  return found->second();
}

std::string TRttiUtil::CastErrorMessage(const std::string& base, const std::string& expected,
                                        const std::string& actual) {
  return "Cast Error: " + base + " to " + expected + ", Real type: " + actual;
}

std::string TRttiUtil::QualifiedNameOf(const std::string& className) {
  // Only a leading 'T' is stripped: "TSqliteWriter" gives "SqliteWriter", "Writer" stays as it is
  // and becomes "UWriter.TWriter", and an empty name gives "U.T".
  const std::string name =
      !className.empty() && className[0] == 'T' ? className.substr(1) : className;
  return "U" + name + ".T" + name;
}

std::string TRttiUtil::QualifiedName(const std::string& name) {
  return "U" + name + ".T" + name;
}

std::string TRttiUtil::NormalizeDBType(const std::string& dbType) {
  // The checks run in order and the first match wins, so a text containing both "postgres" and
  // "mysql" gives "Postgres".
  if (platform::ContainsText(dbType, "postgres"))
    return "Postgres";
  if (platform::ContainsText(dbType, "sql server"))
    return "MsSql";
  if (platform::ContainsText(dbType, "mysql"))
    return "Mysql";
  if (platform::ContainsText(dbType, "sqlite"))
    return "Sqlite";
  if (platform::ContainsText(dbType, "dbf"))
    return "DBF";
  return dbType;
}

std::string TRttiUtil::DBQualifiedName(const std::string& dbType, const std::string& suffix) {
  // For example, ("SQL Server", "Reader") gives "UMsSqlReader.TMsSqlReader".
  return QualifiedName(NormalizeDBType(dbType) + suffix);
}
