// The writer of SQLite destination tables: every load type goes through
// the one-by-one executor.
#pragma once

#include "db/UUniDBWriter.h"

class TSqliteWriter : public TUniDBWriter {
public:
  // slot 13: "one_by_one" for every load type.
  void ChooseInsertMode() override;
};
