// The item map of sessions whose items all go into one destination: there
// is nothing to show or choose.
#pragma once

#include "ui/UDataConvertController.h"

class TNullItemMapController : public TDataConvertController {};
