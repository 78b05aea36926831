// Loader warnings.
#include "rdf/URdfWarnings.h"

#include <algorithm>

#include "log/ULog.h"

void TRdfWarnings::Add(int line, int column, std::string_view reason) {
  const TPlace place{line, column};
  if (place <= FCounted)
    return;
  FReached = std::max(FReached, place);
  if (++FCount > kLoggedWarnings)
    return;
  std::string where = FFileName + ", line " + std::to_string(line);
  if (column > 0)
    where += ", column " + std::to_string(column);
  TLog::Global().Warn(where + ": " + std::string(reason));
}

void TRdfWarnings::Restart() {
  FCounted = std::max(FCounted, FReached);
}

void TRdfWarnings::InputEnded() {
  if (FCount <= kLoggedWarnings || FTotalLogged)
    return;
  FTotalLogged = true;
  TLog::Global().Warn(FFileName + ": " + std::to_string(FCount) + " warnings in all, the first " +
                      std::to_string(kLoggedWarnings) + " of them logged");
}
