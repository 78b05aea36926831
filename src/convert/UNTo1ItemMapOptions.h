// The item map of an N-to-1 session: every item into one shared
// destination, opened by the first item and closed by the last.
#pragma once

#include "convert/UItemMapOptions.h"

class TNTo1ItemMapOptions : public TItemMapOptions {
public:
  void ConfigItem(int index) override;
};
