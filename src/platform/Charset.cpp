// UTF-8 and Windows-1252 conversions.
#include "platform/Charset.h"

#include <cstdint>

#include "platform/ByteWords.h"

namespace platform {
namespace {

// Code points of the bytes 0x80 … 0x9F; the rest of the code page equals
// Latin-1.
const char16_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

} // namespace

// Continuation bytes 80–BF, C0 and C1 (which could only start overlong two-byte forms) and F5–FF
// (past U+10FFFF) all give 0.
int Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80)
    return 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    return 2;
  if (lead >= 0xE0 && lead <= 0xEF)
    return 3;
  if (lead >= 0xF0 && lead <= 0xF4)
    return 4;
  return 0;
}

// Precondition: pos < text.size(); the lead byte is read without a bounds check.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  const int length = Utf8SequenceLength(lead);
  if (length == 1) {
    ++pos;
    return lead;
  }
  // A sequence that would run past the end counts as invalid, like a bad lead byte. Only one byte
  // is consumed, so the caller resumes at the next byte.
  if (length == 0 || pos + static_cast<size_t>(length) > text.size()) {
    ++pos;
    return kReplacementChar;
  }
  // The mask keeps the payload bits of the lead byte: length 2 gives 0xFF >> 3 = 0x1F (5 bits),
  // length 3 gives 0x0F, and length 4 gives 0x07.
  char32_t cp = lead & (0xFF >> (length + 1));
  for (int i = 1; i < length; ++i) {
    const unsigned char c = byte(pos + static_cast<size_t>(i));
    if (!IsContinuation(c)) {
      ++pos;
      return kReplacementChar;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  // Two-byte overlongs are already excluded by rejecting C0 and C1. Example: E0 80 80 decodes to
  // 0, which is below 0x800, so it is rejected.
  const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
  const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  if (overlong || surrogate || cp > 0x10FFFF) {
    ++pos;
    return kReplacementChar;
  }
  // Only a well-formed sequence advances pos by its full length; every failure above advances it
  // by exactly one.
  pos += static_cast<size_t>(length);
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Surrogates and values above U+10FFFF have no valid UTF-8 form, so U+FFFD (EF BF BD) is written
  // instead.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    cp = kReplacementChar;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // Example: U+1F600 gives F0, then 0x1F | 0x80 = 9F, then 0x18 | 0x80 = 98, then 80.
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

size_t CountCharacterStarts(std::string_view text) {
  size_t continuations = 0;
  size_t pos = 0;
  // Whole 64-bit words are counted first; the loop below handles the last 0–7 bytes one at a time.
  for (; pos + sizeof(uint64_t) <= text.size(); pos += sizeof(uint64_t))
    continuations += CountContinuationBytes(LoadWord(text.data() + pos));
  for (; pos < text.size(); ++pos)
    continuations += (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80;
  // Characters are bytes minus continuation bytes. Example: "é" is C3 A9, so 2 − 1 = 1.
  return text.size() - continuations;
}

size_t FirstInvalidUtf8(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    // Text is mostly ASCII: eight bytes without a high bit are passed at once.
    if (text.size() - pos >= sizeof(uint64_t) && (LoadWord(text.data() + pos) & kHighBits) == 0) {
      pos += sizeof(uint64_t);
      continue;
    }
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const size_t before = pos;
    // An error moves one byte on; a literal U+FFFD is three bytes long.
    if (DecodeUtf8(text, pos) == kReplacementChar && pos - before == 1)
      return before;
  }
  return text.size();
}

bool IsValidUtf8(std::string_view text) {
  return FirstInvalidUtf8(text) == text.size();
}

std::string RepairUtf8(std::string_view bytes) {
  std::string out;
  // The extra eighth leaves room for growth, because each repaired byte at or above 0x80 becomes
  // two or three UTF-8 bytes.
  out.reserve(bytes.size() + bytes.size() / 8);
  size_t pos = 0;
  while (pos < bytes.size()) {
    const size_t before = pos;
    // Only a one-byte failure is repaired; a literal U+FFFD takes three bytes and is copied.
    // Example: a lone E9 is read as Windows-1252 and becomes C3 A9.
    if (DecodeUtf8(bytes, pos) == kReplacementChar && pos - before == 1)
      out += Windows1252ToUtf8(bytes.substr(before, 1));
    else
      out.append(bytes, before, pos - before);
  }
  return out;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80)
      out += ch;
    else if (c < 0xA0)
      AppendUtf8(out, kHighControls[c - 0x80]);
    else
      AppendUtf8(out, c);
  }
  return out;
}

std::string Utf8ToWindows1252(std::string_view text, char replacement) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = DecodeUtf8(text, pos);
    // Code points 80–9F do not pass through here, because in this code page those bytes are taken
    // by the table. They map back only when the table holds them. U+FFFD from invalid input is not
    // in the table and becomes replacement.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    char mapped = replacement;
    for (int i = 0; i < 32; ++i)
      if (kHighControls[i] == cp) {
        mapped = static_cast<char>(0x80 + i);
        break;
      }
    out += mapped;
  }
  return out;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  const auto unit = [&](size_t i) -> char32_t {
    // For little-endian the low byte comes first; for big-endian the high byte comes first.
    const auto lo = static_cast<unsigned char>(bytes[i + (bigEndian ? 1 : 0)]);
    const auto hi = static_cast<unsigned char>(bytes[i + (bigEndian ? 0 : 1)]);
    return static_cast<char32_t>(hi << 8 | lo);
  };
  // The end is rounded down to an even count, so a trailing odd byte is never read.
  const size_t end = bytes.size() & ~size_t{1};
  for (size_t i = 0; i < end; i += 2) {
    const char32_t u = unit(i);
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u >= 0xD800 && u <= 0xDBFF && i + 3 < end && unit(i + 2) >= 0xDC00 &&
               unit(i + 2) <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 2) - 0xDC00));
      // The loop's own += 2 then steps past the low surrogate.
      i += 2;
    } else {
      AppendUtf8(out, u); // a lone surrogate becomes U+FFFD
    }
  }
  return out;
}

std::string Utf8ToUtf16(std::string_view text, bool bigEndian) {
  std::string out;
  out.reserve(text.size() * 2);
  const auto put = [&](char32_t u) {
    const char lo = static_cast<char>(u & 0xFF);
    const char hi = static_cast<char>(u >> 8);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  };
  size_t pos = 0;
  while (pos < text.size()) {
    const char32_t cp = DecodeUtf8(text, pos);
    if (cp >= 0x10000) {
      // Example: U+1F600 − 0x10000 = 0xF600; 0xF600 >> 10 = 0x3D gives D83D, and 0xF600 & 0x3FF =
      // 0x200 gives DE00.
      put(0xD800 + ((cp - 0x10000) >> 10));
      put(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      // Invalid input arrives here as U+FFFD and is written as that single code unit.
      put(cp);
    }
  }
  return out;
}

} // namespace platform
