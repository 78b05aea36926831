// Exceptions of Kestrelmoor. Every failure is an exception that carries an
// English message text; there are no error codes. Callers catch them per
// record, per item and at the top, and write the message to a log.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// Ends an operation without a message: whoever catches it shows nothing.
class EAbort : public Exception {
public:
  EAbort() : Exception("Operation aborted") {}
};

// A file could not be opened, read or written.
class EInOutError : public Exception {
public:
  using Exception::Exception;
};
