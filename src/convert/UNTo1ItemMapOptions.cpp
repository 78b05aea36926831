// N-to-1 item map.
#include "convert/UNTo1ItemMapOptions.h"

#include "convert/UDestSetOptions.h"
#include "convert/USourceSetOptions.h"

void TNTo1ItemMapOptions::ConfigItem(int index) {
  FSourceSet->SelectItem(index);
  TDestOptions& dest = FDestSet->DestOptions();
  dest.SharedDest = true;
  // With 3 items, index 0 is first and index 2 is last (3 == 2 + 1); a single item is both first
  // and last.
  dest.IsFirstItem = index == 0;
  dest.IsLastItem = GetItemCount() == index + 1;
}
