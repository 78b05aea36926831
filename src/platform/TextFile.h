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

// How a text file is written.
enum class TextEncoding { Utf8, Utf8Bom, Utf16Le, Utf16Be, Windows1252 };

// The encoding of a file's bytes by the rule above.
TextEncoding DetectTextEncoding(std::string_view bytes);

// Text of the bytes as UTF-8, the byte-order mark removed.
std::string DecodeTextBytes(std::string_view bytes);

// UTF-8 text as bytes of an encoding, with its byte-order mark. Text that
// Windows-1252 cannot hold is written as UTF-8 instead, so nothing is lost.
std::string EncodeText(std::string_view text, TextEncoding encoding);

// Replaces a file's content as a whole: the bytes go to a temporary file
// in the same folder, which then takes the file's place, so that a crash
// leaves either the old or the new content. The new file keeps the old
// one's permissions, or is the user's alone (0600) when privateFile.
// Raises EInOutError naming the file.
void ReplaceFile(const std::string& fileName, std::string_view bytes, bool privateFile = false);

// Splits at CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

// A text file's lines (decoded as above); raises EInOutError.
std::vector<std::string> LoadTextLines(const std::string& fileName);

} // namespace platform
