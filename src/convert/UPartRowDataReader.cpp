// Row window.
#include "convert/UPartRowDataReader.h"

#include <algorithm>

int TPartRowDataReader::GetTotalRows() {
  if (FSource.IsTotalEstimated()) // an estimate may be too low to cut the window
    return FRowCount < 0 ? 0 : FRowCount;
  const int total = std::min(FSource.GetTotalRows() + 1 - FFirstRow, FRowCount);
  return total < 0 ? 0 : total;
}

bool TPartRowDataReader::HasNext() {
  // The converter positions only a window with rows; an empty one would
  // otherwise read the rows it is to skip.
  return GetTotalRows() > 0 && FSource.HasNext();
}
