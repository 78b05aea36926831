// Database failures.
#include "db/UDBError.h"

#include <sqlite3.h>

bool EDatabaseError::IsDatabaseFailure() const {
  switch (FResultCode & 0xff) {
  case SQLITE_BUSY:
  case SQLITE_LOCKED:
  case SQLITE_FULL:
  case SQLITE_IOERR:
  case SQLITE_READONLY:
  case SQLITE_CORRUPT:
  case SQLITE_NOTADB:
  case SQLITE_CANTOPEN:
  case SQLITE_NOMEM:
  case SQLITE_PERM:
  case SQLITE_PROTOCOL:
  case SQLITE_INTERRUPT:
    return true;
  default:
    return false;
  }
}
