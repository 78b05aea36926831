// Reads a text file line by line in blocks of 4 MiB, so that files far
// larger than memory allows for their text can be read. Files under 100 MiB
// are loaded whole at Open; larger ones are read block by block, and only
// the current block and the unfinished line at its end stay in memory.
//
// Lines end at CR LF, LF or CR; a final line break adds no empty line. The
// byte-order mark is never part of the first line. Text is handed out as
// UTF-8 whatever the file's encoding:
//   "UTF-8"               UTF-8; a block that is not valid UTF-8 is read as
//                         Windows-1252 instead
//   "Unicode"             UTF-16 little-endian
//   "Unicode Big Endian"  UTF-16 big-endian
//   any other ("Ansi")    the 8-bit code page: text that is valid UTF-8 (the
//                         system code page here) as such, else Windows-1252
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TBlockTextReader {
public:
  static constexpr int64_t kBlockSize = 4'194'304;
  static constexpr int64_t kWholeFileLimit = 104'857'600;

  // blockSize: bytes read at a time (tests use tiny blocks to reach every
  // boundary case with small files).
  explicit TBlockTextReader(int64_t blockSize = kBlockSize) : FBlockSize(blockSize) {}
  ~TBlockTextReader();
  TBlockTextReader(const TBlockTextReader&) = delete;
  TBlockTextReader& operator=(const TBlockTextReader&) = delete;

  // Opens the file (raising EInOutError when it cannot be read), reads its
  // byte-order mark and chooses the encoding it names.
  void Open(const std::string& fileName);
  // "" or "Auto Detect": the encoding of the byte-order mark ("Ansi" when
  // there is none); any other name is used as given.
  void SetEncodingName(const std::string& name);
  // Where reading starts and restarts (a byte offset).
  void SetStartPosition(int64_t offset);
  // Reads again from the start position.
  void Restart();

  bool HasNextLine() const;
  // Moves to the next line; CurrentLine is empty when none is left. Always
  // counts one more line.
  void ReadNextLine();

  const std::string& CurrentLine() const { return FCurrentLine; }
  int LineNumber() const { return FLineNumber; }
  const std::string& FileName() const { return FFileName; }
  const std::string& EncodingName() const { return FEncodingName; }
  const std::string& ByteOrderMark() const { return FByteOrderMark; }
  int64_t FileSize() const { return FFileSize; }

private:
  enum class TDecoder { Utf8, Utf16LE, Utf16BE, Ansi };

  void CloseFile();
  void ClearBlock();
  // Reads the next block and splits it into lines.
  void LoadBlock();
  // The end of a block that starts at position: at most kBlockSize on, and
  // never inside a character.
  int64_t BlockEnd(int64_t position);
  void ReadBytes(int64_t from, int64_t to, std::string& bytes);
  std::string Decode(std::string_view bytes) const;

  int64_t FBlockSize;
  std::string FFileName;
  std::string FCurrentLine;
  int FLineNumber = 0;
  int FFile = -1;
  std::string FMemory; // the whole file when it is small
  bool FInMemory = false;
  int64_t FFileSize = 0;
  int64_t FStartPosition = 0;
  int64_t FPosition = 0;
  std::string FEncodingName;
  TDecoder FDecoder = TDecoder::Ansi;
  std::string FByteOrderMark;
  std::string FByteBuffer;
  // The current block's text and its lines as (offset, length).
  std::string FBlockText;
  std::vector<std::pair<size_t, size_t>> FLines;
  size_t FLineIndex = 0;
  // Text after the block's last line break: the start of a line that
  // continues in the next block.
  std::string FCarry;
  bool FFirstBlock = true;
};
