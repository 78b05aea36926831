// Which rows of the source are converted: all, or a window ("Part") that
// skips SkipRows rows and then takes LoadRows.
#pragma once

#include <string>

#include "platform/Object.h"

class TConvertRowsSelectOptions : public TObject {
public:
  std::string LoadRowsType = "All";
  int SkipRows = 0;
  int LoadRows = 0;
};
