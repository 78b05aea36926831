// The base of every options object of a convert session: it saves and
// loads its own keys in one section of a session file, compares itself
// with another object of its class and describes itself for the log.
#pragma once

#include <string>

#include "platform/IniFile.h"
#include "platform/Object.h"

class TDataConvertModel : public TObject {
public:
  // slot 0: writes the object's keys into the document's section.
  virtual void SaveToIni(platform::IniFile& ini, const std::string& section) = 0;
  // slot 1: reads the object's keys; a missing key takes its default.
  virtual void LoadFromIni(const platform::IniFile& ini, const std::string& section) = 0;
  // slot 2: the same values as other, an object of the same class.
  virtual bool Equals(const TDataConvertModel& other) const = 0;
  // slot 3: after loading.
  virtual void AfterLoad() {}
  // slot 4: "DataConvertModel class " + class name, then the details.
  virtual std::string GetDescription();
};

// other as T, or nullptr when it is of another class.
template <typename T>
const T* SameClass(const TDataConvertModel& other) {
  return dynamic_cast<const T*>(&other);
}
