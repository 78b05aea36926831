// The recent SQL files, newest first, in the user's settings.
#pragma once

#include <string>
#include <vector>

#include "platform/RecentList.h"

class TSqlMruList {
public:
  static constexpr const char* kKey = "Software\\Tarnwick\\Kestrelmoor\\SqlFileList";

  // Puts the file at the top of the list.
  void AddFile(const std::string& fileName) { FList.Add(fileName); }
  std::vector<std::string> Files() const { return FList.Items(); }

private:
  platform::RecentList FList{kKey};
};
