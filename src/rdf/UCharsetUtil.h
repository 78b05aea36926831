// Encoding of a text file from its byte-order mark or its first bytes.
#pragma once

#include <string>
#include <string_view>

// The file's byte-order mark: EF BB BF, FF FE or FE FF; empty for none, for
// files under 2 bytes and for files that cannot be opened.
std::string ReadByteOrderMark(const std::string& fileName);
// The same from a file's first bytes (at least 3 of them when it has them).
std::string ByteOrderMarkOf(std::string_view firstBytes);

// "UTF-8" for EF BB BF, "Unicode" for FF FE, "Unicode Big Endian" for
// FE FF, "Ansi" for anything else.
std::string EncodingNameOfBom(const std::string& bom);

// The encoding of the mark; "UTF-8" when there is none.
std::string EncodingNameOfBomOrUtf8(const std::string& bom);

// The mark decides when there is one; otherwise zero bytes at 0 and 2 mean
// "Unicode Big Endian", at 1 and 3 "Unicode"; else "UTF-8".
std::string DetectFileEncoding(const std::string& fileName);
