// The item map of a one-item session: nothing to select.
#pragma once

#include "convert/UItemMapOptions.h"

class T1To1ItemMapOptions : public TItemMapOptions {
public:
  void ConfigItem(int) override {}
};
