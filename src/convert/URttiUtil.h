// Creation of objects by unit-qualified class name ("USqliteWriter.TSqliteWriter").
// Framework code never names product classes: units make their classes
// known here, and factories create them by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/Exception.h"
#include "platform/Object.h"

class TRttiUtil {
public:
  using TConstructor = std::function<std::unique_ptr<TObject>()>;

  // Makes a class findable by its qualified name.
  static void MakeKnown(const std::string& qualifiedName, TConstructor constructor);

  // Makes T known under "U" + name + ".T" + name, its class name being "T" + name.
  template <typename T>
  static void MakeKnown() {
    MakeKnown(QualifiedNameOf(DemangledTypeName(typeid(T).name())),
              [] { return std::unique_ptr<TObject>(std::make_unique<T>()); });
  }

  static bool IsKnown(const std::string& qualifiedName);

  // Runs the parameterless constructor of the named class. An unknown name
  // is logged as an error and raises "Can not find class type: " + name.
  static std::unique_ptr<TObject> CreateObject(const std::string& qualifiedName);

  // CreateObject, checked against the expected base class; a mismatch raises
  // "Cast Error: TObject to " + expected + ", Real type: " + actual.
  template <typename T>
  static std::unique_ptr<T> CreateObjectAs(const std::string& qualifiedName,
                                           const std::string& expectedClassName) {
    std::unique_ptr<TObject> object = CreateObject(qualifiedName);
    if (auto* typed = dynamic_cast<T*>(object.get())) {
      object.release();
      return std::unique_ptr<T>(typed);
    }
    throw Exception(CastErrorMessage("TObject", expectedClassName, object->ClassName()));
  }

  static std::string CastErrorMessage(const std::string& base, const std::string& expected,
                                      const std::string& actual);

  // "TSqliteWriter" → "USqliteWriter.TSqliteWriter".
  static std::string QualifiedNameOf(const std::string& className);

  // "U" + name + ".T" + name: "RdfSourceOptions" → "URdfSourceOptions.TRdfSourceOptions".
  static std::string QualifiedName(const std::string& name);

  // The short database word of a database type or provider name: a text
  // containing (without regard to case) "postgres" gives "Postgres", "sql
  // server" "MsSql", "mysql" "Mysql", "sqlite" "Sqlite", "dbf" "DBF"; any
  // other text stays as it is.
  static std::string NormalizeDBType(const std::string& dbType);

  // QualifiedName of the normalized database word + suffix:
  // ("SQLite", "Writer") → "USqliteWriter.TSqliteWriter".
  static std::string DBQualifiedName(const std::string& dbType, const std::string& suffix);
};
