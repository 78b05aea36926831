// Reads a text file line by line in blocks of 256 KiB, so that files far
// larger than memory allows for their text can be read (a block this small
// is read in a fraction of a millisecond: whoever waits for the next line
// never waits long). Files under 16 MiB
// are loaded whole at Open; larger ones are read block by block, and only
// the current block and the unfinished line at its end stay in memory (a
// streamed conversion then needs the same memory for any file size).
//
// Lines end at CR LF, LF or CR; a final line break adds no empty line. The
// byte-order mark is never part of the first line. Text is handed out as
// UTF-8 whatever the file's encoding:
//   "UTF-8"               UTF-8; in a line that is not valid UTF-8 each
//                         stray byte is read as Windows-1252, the valid
//                         characters around it stay as they are
//   "Unicode"             UTF-16 little-endian
//   "Unicode Big Endian"  UTF-16 big-endian
//   any other ("Ansi")    the 8-bit code page: read as "UTF-8" is (UTF-8 is
//                         the system code page here)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TBlockTextReader {
public:
  static constexpr int64_t kBlockSize = 262'144;
  static constexpr int64_t kWholeFileLimit = 16'777'216;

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
  // Gives the current line away, swapping it with line: a line of hundreds
  // of megabytes is handed on, not copied. CurrentLine is then line's old
  // text until the next ReadNextLine.
  void SwapCurrentLine(std::string& line) { FCurrentLine.swap(line); }
  // Frees the text held for the lines read (when the reading is done).
  void ReleaseText();
  // The line break that ended the current line as the file has it: "\r\n",
  // "\n" or "\r"; empty for a last line without one.
  std::string_view LineBreak() const { return FLineBreak; }
  // The column (in characters, from 1) of the first byte of the current
  // line that was not UTF-8 and was read as Windows-1252; 0 for none.
  int RecodedColumn() const { return FRecodedColumn; }
  int LineNumber() const { return FLineNumber; }
  const std::string& FileName() const { return FFileName; }
  const std::string& EncodingName() const { return FEncodingName; }
  const std::string& ByteOrderMark() const { return FByteOrderMark; }
  int64_t FileSize() const { return FFileSize; }

private:
  enum class TDecoder { Utf8, Utf16LE, Utf16BE, Ansi };

  void CloseFile();
  void ClearBlock();
  // Reads the next block; its lines are cut out as they are read.
  void LoadBlock();
  // The end of a block that starts at position: at most kBlockSize on, and
  // never inside a character.
  int64_t BlockEnd(int64_t position);
  void ReadBytes(int64_t from, int64_t to, std::string& bytes);
  void ReadBytes(int64_t from, char* bytes, size_t length);
  void AppendDecoded(std::string_view bytes, std::string& text) const;
  // Hands out the line at offset and length of the block.
  void SetCurrentLine(size_t offset, size_t length);

  int64_t FBlockSize;
  std::string FFileName;
  std::string FCurrentLine;
  std::string_view FLineBreak;
  int FRecodedColumn = 0;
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
  // The current block's text: its lines are those before FLinesEnd, the
  // next one starts at FNextLine. UTF-8 and 8-bit text stay bytes until a
  // line is handed out.
  std::string FBlockText;
  bool FBlockIsUtf8 = true; // decoded from UTF-16; other text is checked line by line
  bool FBlockHasCarriageReturn = false;
  size_t FNextLine = 0;
  size_t FLinesEnd = 0;
  // Text after the block's last line break: the start of a line that
  // continues in the next block; the blocks of a line longer than a block
  // as they were read, joined once the line ends (joined as they come, a
  // growing line would be copied over and over, and held twice while its
  // string grows).
  std::vector<std::string> FCarry;
  bool FFirstBlock = true;
};
