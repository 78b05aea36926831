// Data mode base.
#include "rdf/URdfDataModeStrategy.h"

void TRdfDataModeStrategy::FillPreview(int limit) {
  PreviewRows->clear();
  // Next runs after each copied row, so a limit of 3 copies the first three; a negative limit
  // copies to Eof.
  for (int n = 0; !Eof() && (limit < 0 || n < limit); ++n, Next()) {
    std::vector<std::string> row;
    for (int i = 0; i < FieldCount(); ++i)
      row.emplace_back(Field(i));
    PreviewRows->push_back(std::move(row));
  }
}
