// UTF-8 decoding and encoding, and the 8-bit Windows-1252 code page that
// stands for the "ANSI" code page when bytes are not valid UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at pos and moves pos past it. An invalid or
// truncated sequence (overlong forms, surrogates, values above U+10FFFF)
// yields U+FFFD and moves one byte on.
char32_t DecodeUtf8(std::string_view text, size_t& pos);

// Appends the UTF-8 form of a code point (invalid ones become U+FFFD).
void AppendUtf8(std::string& out, char32_t codePoint);

// Whether the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// Byte length of a well-formed sequence that starts with lead, 0 when lead
// cannot start one.
int Utf8SequenceLength(unsigned char lead);

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves
// undefined map to the control characters of the same number.
std::string Windows1252ToUtf8(std::string_view bytes);

// Bytes that form valid UTF-8 stay as they are; each byte that does not is
// read as Windows-1252. So one stray byte never spoils the text around it.
std::string RepairUtf8(std::string_view bytes);

// The bytes of text that are no UTF-8 continuation byte (10xxxxxx): the
// characters of valid UTF-8.
size_t CountCharacterStarts(std::string_view text);

// Byte offset of the first byte that is not part of valid UTF-8; the size
// of the text when it is all valid.
size_t FirstInvalidUtf8(std::string_view text);

// UTF-8 to Windows-1252; characters the code page lacks become replacement.
std::string Utf8ToWindows1252(std::string_view text, char replacement = '?');

// UTF-16 code units (little- or big-endian bytes) to UTF-8. A trailing odd
// byte is ignored; unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

// UTF-8 to UTF-16 bytes, little- or big-endian.
std::string Utf8ToUtf16(std::string_view text, bool bigEndian);

} // namespace platform
