// Exceptions of Kestrelmoor. Every failure is an exception that carries an
// English message text; there are no error codes. Callers catch them per
// record, per item and at the top, and write the message to a log.
//
// The classes live in namespace kestrel, so that a library of the same
// vocabulary (an "Exception" of its own) never collides with them; the
// using-declarations below let the product's code name them as it always
// has.
#pragma once

#include <stdexcept>
#include <string>

namespace kestrel {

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

} // namespace kestrel

using kestrel::EAbort;
using kestrel::EInOutError;
using kestrel::Exception;
