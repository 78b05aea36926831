// Registration of the SQLite conversion-layer classes.
#include "db/USqliteConvertClassInit.h"

#include "convert/URttiUtil.h"
#include "db/USqliteWriter.h"
#include "format/USqliteDateFormatParser.h"

void SqliteConvertClassInit() {
  TRttiUtil::MakeKnown<TSqliteWriter>();
  TRttiUtil::MakeKnown<TSqliteDateFormatParser>();
}
