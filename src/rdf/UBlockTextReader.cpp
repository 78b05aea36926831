// Block-wise line reading.
#include "rdf/UBlockTextReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "log/ULog.h"
#include "platform/Charset.h"
#include "platform/Exception.h"
#include "platform/Text.h"
#include "rdf/UCharsetUtil.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// The UTF-8 mark read in the 8-bit code page: U+00EF U+00BB U+00BF.
constexpr std::string_view kMisreadBom = "\xC3\xAF\xC2\xBB\xC2\xBF";

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Up to count bytes from the start of an open file; fewer when it is
// shorter or cannot be read.
std::string FirstBytes(int file, size_t count) {
  std::string bytes(count, '\0');
  ssize_t n = 0;
  do
    n = ::pread(file, bytes.data(), count, 0);
  while (n < 0 && errno == EINTR);
  bytes.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return bytes;
}

std::string SystemError(const std::string& what, const std::string& fileName) {
  return what + " \"" + fileName + "\". " + std::strerror(errno);
}

} // namespace

TBlockTextReader::~TBlockTextReader() {
  CloseFile();
}

void TBlockTextReader::CloseFile() {
  if (FFile >= 0)
    ::close(FFile);
  FFile = -1;
  FMemory.clear();
  FMemory.shrink_to_fit();
  FInMemory = false;
}

void TBlockTextReader::Open(const std::string& fileName) {
  FFileName = fileName;
  CloseFile();
  FFile = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  // Taken before SetEncodingName logs, which may change errno.
  const std::string openFailure = FFile < 0 ? SystemError("Cannot open file", fileName) : "";
  // The mark comes from this descriptor rather than from opening the file
  // again; a file that cannot be opened has none.
  FByteOrderMark = FFile >= 0 ? ByteOrderMarkOf(FirstBytes(FFile, 3)) : std::string();
  SetEncodingName("Auto Detect");
  if (FFile < 0)
    throw EInOutError(openFailure);
  struct stat info {};
  if (::fstat(FFile, &info) != 0) {
    const std::string message = SystemError("Cannot open file", fileName);
    CloseFile();
    throw EInOutError(message);
  }
  FFileSize = info.st_size;
  if (FFileSize < kWholeFileLimit) {
    ReadBytes(0, FFileSize, FMemory);
    ::close(FFile);
    FFile = -1;
    FInMemory = true;
  }
  FStartPosition = 0;
  Restart();
}

void TBlockTextReader::SetEncodingName(const std::string& name) {
  FEncodingName = name.empty() || name == "Auto Detect" ? EncodingNameOfBom(FByteOrderMark) : name;
  TLog::Global().Debug("BlockTextReader EncodingName " + FEncodingName);
  if (FEncodingName == "UTF-8")
    FDecoder = TDecoder::Utf8;
  else if (FEncodingName == "Unicode")
    FDecoder = TDecoder::Utf16LE;
  else if (FEncodingName == "Unicode Big Endian")
    FDecoder = TDecoder::Utf16BE;
  else
    FDecoder = TDecoder::Ansi;
}

void TBlockTextReader::SetStartPosition(int64_t offset) {
  FStartPosition = offset < 0 ? 0 : offset;
  FPosition = FStartPosition;
}

void TBlockTextReader::Restart() {
  FPosition = FStartPosition;
  ClearBlock();
  FCarry.clear();
  FLineNumber = 0;
  FFirstBlock = true;
}

void TBlockTextReader::ClearBlock() {
  // The text stays allocated (and sized) for the next block.
  FNextLine = 0;
  FLinesEnd = 0;
}

bool TBlockTextReader::HasNextLine() const {
  return FNextLine < FLinesEnd || FPosition < FFileSize;
}

void TBlockTextReader::ReadNextLine() {
  // A block may hold no complete line (one line longer than a block).
  while (FNextLine >= FLinesEnd && FPosition < FFileSize)
    LoadBlock();
  if (FNextLine < FLinesEnd) {
    // The line ends at the next line break, or with the block's text.
    const char* const text = FBlockText.data();
    const size_t offset = FNextLine;
    size_t end = FLinesEnd;
    if (!FBlockHasCarriageReturn) {
      if (const void* feed = std::memchr(text + offset, '\n', FLinesEnd - offset))
        end = static_cast<size_t>(static_cast<const char*>(feed) - text);
    } else {
      end = offset;
      while (end < FLinesEnd && text[end] != '\n' && text[end] != '\r')
        ++end;
    }
    FNextLine = end;
    if (end < FLinesEnd)
      FNextLine += text[end] == '\r' && end + 1 < FLinesEnd && text[end + 1] == '\n' ? 2 : 1;
    SetCurrentLine(offset, end - offset);
  } else {
    FCurrentLine.clear();
    FLineBreak = {};
    FRecodedColumn = 0;
  }
  ++FLineNumber;
}

void TBlockTextReader::SetCurrentLine(size_t offset, size_t length) {
  const size_t end = offset + length;
  if (end == FBlockText.size())
    FLineBreak = {};
  else if (FBlockText[end] == '\n')
    FLineBreak = "\n";
  else if (end + 1 < FBlockText.size() && FBlockText[end + 1] == '\n')
    FLineBreak = "\r\n";
  else
    FLineBreak = "\r";
  if (offset == 0 && length > static_cast<size_t>(FBlockSize)) {
    // A line longer than a block becomes the current line without a copy;
    // the block keeps the rest (at most a block) and its lines move up.
    std::string rest(FBlockText, length);
    FCurrentLine.swap(FBlockText);
    FCurrentLine.resize(length);
    FBlockText.swap(rest);
    FNextLine -= length;
    FLinesEnd -= length;
  } else {
    FCurrentLine.assign(FBlockText, offset, length);
  }
  FRecodedColumn = 0;
  if (FBlockIsUtf8)
    return;
  // Decided line by line: a stray byte spoils neither the valid characters
  // of its own line nor any other line.
  const size_t invalid = platform::FirstInvalidUtf8(FCurrentLine);
  if (invalid == FCurrentLine.size())
    return;
  FRecodedColumn =
      static_cast<int>(platform::Utf8Length(std::string_view(FCurrentLine).substr(0, invalid))) + 1;
  FCurrentLine = platform::RepairUtf8(FCurrentLine);
}

int64_t TBlockTextReader::BlockEnd(int64_t position) {
  int64_t end = position + FBlockSize;
  if (end >= FFileSize)
    return FFileSize;
  if (FDecoder == TDecoder::Utf16LE || FDecoder == TDecoder::Utf16BE) {
    end -= (end - position) % 2;
    if (end == position)
      end += 2;
    // Keep a surrogate pair together.
    std::string unit;
    ReadBytes(end - 2, end, unit);
    const auto high = static_cast<unsigned char>(FDecoder == TDecoder::Utf16LE ? unit[1] : unit[0]);
    if (high >= 0xD8 && high <= 0xDB)
      end = end - 2 > position ? end - 2 : std::min(end + 2, FFileSize);
    return end;
  }
  // Step back over the continuation bytes of a character cut in two (but
  // never back to the block's start).
  std::string tail;
  const int64_t from = std::max(position + 1, end - 3);
  ReadBytes(from, end + 1, tail);
  for (size_t i = tail.size() - 1; i > 0 && IsContinuation(tail[i]); --i)
    --end;
  return end;
}

void TBlockTextReader::ReadBytes(int64_t from, int64_t to, std::string& bytes) {
  bytes.resize(static_cast<size_t>(to - from));
  ReadBytes(from, bytes.data(), bytes.size());
}

void TBlockTextReader::ReadBytes(int64_t from, char* bytes, size_t length) {
  if (FInMemory) {
    FMemory.copy(bytes, length, static_cast<size_t>(from));
    return;
  }
  size_t done = 0;
  while (done < length) {
    const ssize_t n = ::pread(FFile, bytes + done, length - done,
                              static_cast<off_t>(from + static_cast<int64_t>(done)));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      throw EInOutError(SystemError("Cannot read file", FFileName));
    done += static_cast<size_t>(n);
  }
}

void TBlockTextReader::AppendDecoded(std::string_view bytes, std::string& text) const {
  switch (FDecoder) {
  case TDecoder::Utf16LE:
    text += platform::Utf16ToUtf8(bytes, false);
    break;
  case TDecoder::Utf16BE:
    text += platform::Utf16ToUtf8(bytes, true);
    break;
  case TDecoder::Utf8:
  case TDecoder::Ansi:
    text += bytes; // checked line by line as the lines are handed out
    break;
  }
}

void TBlockTextReader::ReleaseText() {
  ClearBlock();
  FCarry.clear();
  for (std::string* text : {&FBlockText, &FCurrentLine, &FByteBuffer})
    std::string().swap(*text);
}

void TBlockTextReader::LoadBlock() {
  const int64_t end = BlockEnd(FPosition);
  const int64_t from = FPosition;
  FPosition = end;
  const bool last = FPosition >= FFileSize;
  ClearBlock();

  // The block's text is the line carried over from the blocks before,
  // then the text read now.
  size_t carried = 0;
  for (const std::string& part : FCarry)
    carried += part.size();
  const bool utf16 = FDecoder == TDecoder::Utf16LE || FDecoder == TDecoder::Utf16BE;
  if (!utf16 && carried < static_cast<size_t>(FBlockSize)) {
    // The usual case: the end of a line from the last block, then the new
    // bytes read straight into place after it (into the text's memory of
    // the last block: nothing is allocated or cleared).
    FBlockText.resize(carried + static_cast<size_t>(end - from));
    char* place = FBlockText.data();
    for (const std::string& part : FCarry)
      place += part.copy(place, part.size());
    FCarry.clear();
    ReadBytes(from, place, FBlockText.size() - carried);
    if (!last && FBlockText.find_first_of("\r\n", carried) == std::string::npos) {
      // The start of a long line: kept until the line ends.
      FCarry.push_back(std::exchange(FBlockText, std::string()));
      return;
    }
  } else {
    ReadBytes(from, end, FByteBuffer);
    std::string decoded;
    if (utf16)
      AppendDecoded(FByteBuffer, decoded);
    else
      decoded.swap(FByteBuffer);
    if (!last && decoded.find_first_of("\r\n") == std::string::npos) {
      // The middle of a long line: kept until the line ends.
      FCarry.push_back(std::move(decoded));
      return;
    }
    FBlockText.clear();
    FBlockText.reserve(carried + decoded.size());
    for (std::string& part : FCarry) {
      FBlockText += part;
      std::string().swap(part); // freed as it is copied: the line is held once
    }
    FCarry.clear();
    FBlockText += decoded;
  }
  // Decoded UTF-16 is UTF-8; other text is checked line by line as it is
  // handed out (checked here, the whole block would hold its reader up).
  FBlockIsUtf8 = FDecoder == TDecoder::Utf16LE || FDecoder == TDecoder::Utf16BE;

  if (FFirstBlock) {
    FFirstBlock = false;
    if (std::string_view(FBlockText).starts_with(kUtf8Bom))
      FBlockText.erase(0, kUtf8Bom.size());
    const size_t firstBreak = FBlockText.find_first_of("\r\n");
    const size_t misread = FBlockText.find(kMisreadBom);
    if (misread != std::string::npos && misread < firstBreak)
      FBlockText.erase(0, misread + kMisreadBom.size());
  }

  // Complete lines end at the last line break; a CR at the very end may be
  // the first half of a CR LF that continues in the next block.
  size_t complete = FBlockText.size();
  if (!last) {
    const size_t searchEnd = !FBlockText.empty() && FBlockText.back() == '\r'
                                 ? FBlockText.size() - 1
                                 : FBlockText.size();
    const size_t lastBreak =
        searchEnd == 0 ? std::string::npos : FBlockText.find_last_of("\r\n", searchEnd - 1);
    complete = lastBreak == std::string::npos ? 0 : lastBreak + 1;
    FCarry.emplace_back(FBlockText, complete, std::string::npos);
  }
  // Lines are cut out one by one as they are read, each at memchr's pace
  // when the block has line feeds only (as nearly every file has).
  FLinesEnd = complete;
  FBlockHasCarriageReturn = std::memchr(FBlockText.data(), '\r', complete) != nullptr;
}
