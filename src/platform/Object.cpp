// Class names from the compiler's type information.
#include "platform/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

std::string DemangledTypeName(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string TObject::ClassName() const {
  // A class's own name, as the messages and the by-name lookup know it:
  // whatever scope it was declared in is left out.
  const std::string name = DemangledTypeName(typeid(*this).name());
  const size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}
