// Working data that does not fit in memory, held in a file of the
// temporary folder that has no name: it is removed as soon as it is made,
// so nothing is left behind however the process ends (a kill included),
// and its space is freed when the object goes.
//
// A spill file is written from its start, then read anywhere. One thread
// at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SpillFile {
public:
  // A new, empty file in the temporary folder; what is spilled is named in
  // messages. Raises EInOutError naming the folder when it cannot be made.
  explicit SpillFile(std::string what);
  ~SpillFile();
  SpillFile(const SpillFile&) = delete;
  SpillFile& operator=(const SpillFile&) = delete;

  // Appends bytes (buffered). A disk that is full raises EInOutError naming
  // the folder and what was spilled.
  void Write(std::string_view bytes);
  // The bytes written so far.
  uint64_t Size() const { return FSize; }
  // Writes out what is buffered; before any reading.
  void Flush();

  // Reads size bytes from offset into buffer; raises EInOutError when the
  // file holds fewer.
  void ReadAt(uint64_t offset, char* buffer, size_t size) const;

  // Reads a stretch of the file from its start to its end, buffered.
  class Reader {
  public:
    Reader(const SpillFile& file, uint64_t from, uint64_t to);
    // Copies the next size bytes into buffer; false when fewer are left.
    bool Read(char* buffer, size_t size);
    bool AtEnd() const { return FTaken == FBuffered && FNext == FEnd; }

  private:
    const SpillFile& FFile;
    uint64_t FNext; // the first byte not yet in the buffer
    uint64_t FEnd;
    std::vector<char> FBuffer;
    size_t FBuffered = 0;
    size_t FTaken = 0;
  };

  // The folder spill files are made in.
  static std::string Folder();

private:
  [[noreturn]] void Fail(const std::string& doing) const;

  std::string FWhat;
  int FDescriptor = -1;
  uint64_t FSize = 0;
  std::vector<char> FBuffer;
};

} // namespace platform
