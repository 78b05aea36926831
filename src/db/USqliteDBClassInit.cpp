// Registration of the SQLite database-layer classes.
#include "db/USqliteDBClassInit.h"

#include "convert/URttiUtil.h"

void SqliteDBClassInit() {
  // Each SQLite class of the database layer is registered here as it joins
  // the program (TRttiUtil::MakeKnown<T>()).
}
