// Database failures.
#include "db/UDBError.h"

#include <sqlite3.h>

bool EDatabaseError::IsDatabaseFailure() const {
  // Only the low byte, the primary code inside an extended code, is compared, so e.g.
  // SQLITE_IOERR_READ counts as SQLITE_IOERR. Constraint, mismatch and other per-statement codes
  // reach the default and give false.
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

std::string WithoutStatementText(std::string_view failure) {
  // rfind finds the last blank line, so a statement that has blank lines of its own is still
  // removed whole. When there is no CRLF CRLF separator, the failure comes back unchanged.
  const size_t split = failure.rfind("\r\n\r\n");
  if (split != std::string_view::npos)
    failure.remove_prefix(split + 4);
  return std::string(failure);
}

std::string FailureAdvice(std::string_view engineMessage) {
  static const struct {
    const char* message;
    const char* advice;
  } kAdvice[] = {
      {"readonly database",
       "The database file, or the folder it is in, cannot be written by you. Give yourself write "
       "access to both, or copy the database to a folder of your own and log on to the copy."},
      {"database is locked",
       "Another program (or another window of Kestrelmoor) is writing to the database. Let it "
       "finish or close it, then run again."},
      {"database table is locked",
       "A statement of this program still reads the table. Close the windows that show its "
       "rows, then run again."},
      {"database or disk is full",
       "The disk of the database is full. Make room on it, then run again."},
      {"disk I/O error",
       "The disk of the database could not be read or written. Check that it is still there "
       "and sound, then run again."},
      {"database disk image is malformed",
       "The database file is damaged. Restore it from a copy, or save what it holds with the "
       "sqlite3 program's .recover command."},
      {"file is not a database",
       "The file is no SQLite database. Log on to the right file."},
      {"unable to open database file",
       "The database file cannot be opened. Check that it still exists and that its folder can "
       "be read and written."},
      {"no such table",
       "The table is gone: another program dropped or renamed it. Create it again or choose "
       "another table."},
  };
  // A case-sensitive substring search in which the first entry in table order wins, e.g. "attempt
  // to write a readonly database" matches "readonly database". Codes are not consulted, only the
  // message text.
  for (const auto& known : kAdvice)
    if (engineMessage.find(known.message) != std::string_view::npos)
      return known.advice;
  return {};
}
