// A failure reported by the database engine: its message, and the engine's
// result code so that callers can tell a refused row (a constraint, a type)
// from a database that cannot go on (locked, full, read-only, damaged).
#pragma once

#include <string>
#include <string_view>

#include "platform/Exception.h"

namespace kestrel {

class EDatabaseError : public Exception {
public:
  EDatabaseError(const std::string& message, int resultCode)
      : Exception(message), FResultCode(resultCode) {}

  // The engine's extended result code.
  int ResultCode() const { return FResultCode; }
  // The failure concerns the database as a whole, not the statement's
  // values: every further write would fail the same way or wait for it.
  bool IsDatabaseFailure() const;

private:
  int FResultCode;
};

} // namespace kestrel

// A failure's message without the statement text that a database error
// carries before the engine's own words (the statement's lines, then an
// empty line): what a user reads.
std::string WithoutStatementText(std::string_view failure);

// What a user can do about a failure of the whole database, found from the
// engine's message ("attempt to write a readonly database", "database is
// locked", …); empty for any other message.
std::string FailureAdvice(std::string_view engineMessage);

using kestrel::EDatabaseError;
