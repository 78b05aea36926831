// Eight bytes of text looked at at once, as one 64-bit word: the scans of
// long texts (line counting, character counting, column counting) test or
// count bytes a word at a time rather than byte by byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

inline constexpr uint64_t kLowBits = 0x0101010101010101u;
inline constexpr uint64_t kHighBits = kLowBits << 7;

// The eight bytes at text.
inline uint64_t LoadWord(const char* text) {
  uint64_t word = 0;
  std::memcpy(&word, text, sizeof word);
  return word;
}

// Adds up bits that stand at the bottom of their bytes.
inline size_t SumBottomBits(uint64_t bits) {
  return static_cast<size_t>((bits * kLowBits) >> 56);
}

// How many of the eight bytes of word are b.
inline size_t CountByte(uint64_t word, unsigned char b) {
  // b becomes a zero byte; exactly the zero bytes keep their top bit clear
  // in (x & 0x7F..) + 0x7F.. | x.
  const uint64_t x = word ^ (kLowBits * b);
  return SumBottomBits((~(((x & ~kHighBits) + ~kHighBits) | x) & kHighBits) >> 7);
}

// How many of the eight bytes of word are UTF-8 continuation bytes
// (10xxxxxx).
inline size_t CountContinuationBytes(uint64_t word) {
  return SumBottomBits((word >> 7) & ~(word >> 6) & kLowBits);
}

} // namespace platform
