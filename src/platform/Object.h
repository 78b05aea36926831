// The root of classes that are created by name or checked by class name:
// a virtual destructor and the class's own name.
#pragma once

#include <string>

class TObject {
public:
  virtual ~TObject() = default;
  // The name of the object's most derived class without its scope, e.g.
  // "TSqliteWriter".
  std::string ClassName() const;
};

// The plain name of a type as the compiler knows it (no namespace markers
// for classes at global scope).
std::string DemangledTypeName(const char* mangled);
