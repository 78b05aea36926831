// Encoding detection.
#include "rdf/UCharsetUtil.h"

#include <fstream>

namespace {

// Up to count bytes from the start of the file.
std::string FirstBytes(const std::string& fileName, size_t count) {
  // Binary mode keeps the bytes as stored; a file that cannot be opened leaves the stream failed,
  // so nothing is read.
  std::ifstream in(fileName, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  // A full read keeps all count bytes; a short file leaves the stream failed and gcount says how
  // many arrived, e.g. 2 for a 2-byte file and 0 for an unopened one.
  bytes.resize(in ? count : static_cast<size_t>(in.gcount()));
  return bytes;
}

} // namespace

std::string ReadByteOrderMark(const std::string& fileName) {
  return ByteOrderMarkOf(FirstBytes(fileName, 3));
}

std::string ByteOrderMarkOf(std::string_view firstBytes) {
  if (firstBytes.size() < 2)
    return {};
  if (firstBytes.starts_with("\xEF\xBB\xBF"))
    return std::string(firstBytes.substr(0, 3));
  // Only the first two bytes are compared here, so FF FE 41 00 gives FF FE.
  const std::string_view two = firstBytes.substr(0, 2);
  if (two == "\xFE\xFF" || two == "\xFF\xFE")
    return std::string(two);
  return {};
}

std::string EncodingNameOfBom(const std::string& bom) {
  if (bom == "\xEF\xBB\xBF")
    return "UTF-8";
  if (bom == "\xFF\xFE")
    return "Unicode";
  if (bom == "\xFE\xFF")
    return "Unicode Big Endian";
  // Any other input, including the empty string, gives "Ansi".
  return "Ansi";
}

std::string EncodingNameOfBomOrUtf8(const std::string& bom) {
  return bom.empty() ? "UTF-8" : EncodingNameOfBom(bom);
}

std::string DetectFileEncoding(const std::string& fileName) {
  const std::string bytes = FirstBytes(fileName, 4);
  const std::string bom = ByteOrderMarkOf(bytes);
  if (!bom.empty())
    return EncodingNameOfBom(bom);
  // Without a mark, four bytes are needed to guess UTF-16: 00 41 00 42 gives big endian and 41 00
  // 42 00 little endian; shorter or unreadable files fall through to UTF-8.
  if (bytes.size() >= 4) {
    if (bytes[0] == '\0' && bytes[2] == '\0')
      return "Unicode Big Endian";
    if (bytes[1] == '\0' && bytes[3] == '\0')
      return "Unicode";
  }
  return "UTF-8";
}
