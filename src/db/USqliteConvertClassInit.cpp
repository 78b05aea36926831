// Registration of the SQLite conversion-layer classes.
#include "db/USqliteConvertClassInit.h"

#include "convert/URttiUtil.h"
#include "format/USqliteDateFormatParser.h"

void SqliteConvertClassInit() {
  // The SQLite writer and date format parser are registered here as they
  // join the program (TRttiUtil::MakeKnown<T>()).
  TRttiUtil::MakeKnown<TSqliteDateFormatParser>();
}
