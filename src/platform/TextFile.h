// Whole-file reading, and the platform's rule for decoding a text file: a
// byte-order mark chooses UTF-8 or UTF-16; without one, text that is valid
// UTF-8 is taken as such, anything else as Windows-1252.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The bytes of a file; raises EInOutError when it cannot be read.
std::string ReadFileBytes(const std::string& fileName);

// Text of the bytes as UTF-8, the byte-order mark removed.
std::string DecodeTextBytes(std::string_view bytes);

// Splits at CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

// A text file's lines (decoded as above); raises EInOutError.
std::vector<std::string> LoadTextLines(const std::string& fileName);

} // namespace platform
