// SQLite writer.
#include "db/USqliteWriter.h"

void TSqliteWriter::ChooseInsertMode() {
  // One prepared statement inside a transaction: batches would gain nothing.
  FInsertMode = "one_by_one";
}
