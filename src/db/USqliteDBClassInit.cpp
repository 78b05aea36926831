// Registration of the SQLite database-layer classes.
#include "db/USqliteDBClassInit.h"

#include "convert/URttiUtil.h"
#include "db/USqliteDBDictionary.h"
#include "db/USqliteDBHelper.h"
#include "db/USqliteDBLogonOption.h"

void SqliteDBClassInit() {
  // The logon form and the table creator are registered with the desktop
  // and table-creation code.
  TRttiUtil::MakeKnown<TSqliteDBHelper>();
  TRttiUtil::MakeKnown<TSqliteDBDictionary>();
  TRttiUtil::MakeKnown<TSqliteDBLogonOption>();
}
