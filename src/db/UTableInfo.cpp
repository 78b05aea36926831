// Table description.
#include "db/UTableInfo.h"

#include "db/UDBConnection.h"

// True only when the name is present and its value reads as a true Boolean.
bool TTableInfo::Flag(const TNameValueList& flags, const std::string& name) {
  bool value = false;
  return flags.Contains(name) && TryTextToBool(flags.Value(name), value) && value;
}
