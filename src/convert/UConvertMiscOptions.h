// Options of a run that belong to no side: errors to allow, the log file.
#pragma once

#include <string>

#include "platform/Object.h"

class TConvertMiscOptions : public TObject {
public:
  // Failed records allowed before the run stops; 0 means no limit.
  int ErrorsToAllow = 0;
};
