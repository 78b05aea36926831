// Loader warnings.
#include "rdf/URdfWarnings.h"

#include <algorithm>

#include "log/ULog.h"

// Places are compared as (line, column) pairs. A place at or before FCounted was counted in an
// earlier pass, so it is skipped. From the 101st warning on, an Emit with an empty line only
// counts the warning, while it is held or shown.
void TRdfWarnings::Add(int line, int column, std::string_view reason) {
  const TPlace place{line, column};
  if (place <= FCounted)
    return;
  FState.Reached = std::max(FState.Reached, place);
  if (++FState.Count > kLoggedWarnings) {
    Emit({});
    return;
  }
  std::string where = "line " + std::to_string(line);
  if (column > 0)
    where += ", column " + std::to_string(column);
  where += ": ";
  where += reason;
  // The logged line first: the place is moved into its own argument.
  std::string logged = FFileName + ", " + where;
  Emit(std::move(logged), std::move(where));
}

// FCounted keeps the furthest place of all passes, so a third pass skips what the first two
// reached.
void TRdfWarnings::Restart() {
  FCounted = std::max(FCounted, FState.Reached);
}

void TRdfWarnings::InputEnded() {
  if (FState.Count <= kLoggedWarnings || FState.TotalLogged)
    return;
  FState.TotalLogged = true;
  Emit(FFileName + ": " + std::to_string(FState.Count) + " warnings in all, the first " +
       std::to_string(kLoggedWarnings) + " of them logged");
}

// FShown follows FState only for warnings shown now, so Count leaves held ones out.
void TRdfWarnings::Emit(std::string line, std::string place) {
  if (FHolding) {
    FHeld.push_back({std::move(line), std::move(place), FState});
    return;
  }
  FShown = FState;
  Show(line, std::move(place));
}

void TRdfWarnings::Show(const std::string& line, std::string place) {
  if (!line.empty()) {
    TLog::Global().Warn(line);
    FLogged.push_back(line);
  }
  if (!place.empty() && FFirst.size() < kKeptWarnings)
    FFirst.push_back(std::move(place));
}

void TRdfWarnings::Hold() {
  FHolding = true;
}

// The held warnings are shown in the order they arose. Each one's saved state becomes FShown, so
// Count grows as they are released.
void TRdfWarnings::Release(size_t count) {
  count = std::min(count, FHeld.size());
  for (size_t i = 0; i < count; ++i) {
    FShown = FHeld[i].After;
    Show(FHeld[i].Line, std::move(FHeld[i].Place));
  }
  FHeld.erase(FHeld.begin(), FHeld.begin() + static_cast<std::ptrdiff_t>(count));
}

// Setting FState back to FShown undoes the dropped warnings' count, their furthest place and any
// total they logged.
void TRdfWarnings::Drop() {
  FHeld.clear();
  FState = FShown;
  FHolding = false;
}
