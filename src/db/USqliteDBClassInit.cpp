// Registration of the SQLite database-layer classes.
#include "db/USqliteDBClassInit.h"

#include "convert/URttiUtil.h"
#include "db/USqliteDBDictionary.h"
#include "db/USqliteDBHelper.h"
#include "db/USqliteDBLogonOption.h"
#include "db/USqliteTableCreator.h"

void SqliteDBClassInit() {
  // The logon form is registered with the desktop code.
  TRttiUtil::MakeKnown<TSqliteDBHelper>();
  TRttiUtil::MakeKnown<TSqliteDBDictionary>();
  TRttiUtil::MakeKnown<TSqliteDBLogonOption>();
  TRttiUtil::MakeKnown<TSqliteTableCreator>();
}
