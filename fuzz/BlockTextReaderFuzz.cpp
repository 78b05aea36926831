// The block text reader over arbitrary bytes, in every encoding, with
// blocks small enough that lines, characters, surrogate pairs and CR LF
// pairs are cut at every place. The first byte chooses the block size and
// the restart offset; the rest is the file.
#include <cstdint>
#include <exception>
#include <string>

#include "FuzzChecks.h"
#include "FuzzFile.h"
#include "rdf/UBlockTextReader.h"

namespace {

// Reads every line; each must be UTF-8 without a line break in it.
void ReadAll(TBlockTextReader& reader) {
  for (int lines = 0; reader.HasNextLine() && lines < 100'000; ++lines) {
    reader.ReadNextLine();
    const std::string& line = reader.CurrentLine();
    fuzz::Check(line.find_first_of("\r\n") == std::string::npos, "a line holds a line break");
    fuzz::Check(fuzz::IsUtf8(line), "a line is not UTF-8");
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1)
    return 0;
  static const std::string file = fuzz::TempFileName("txt");
  if (!fuzz::WriteFile(file, data + 1, size - 1))
    return 0;
  const int64_t blockSize = 1 + (data[0] & 0x0F);
  const int64_t restart = data[0] >> 4;
  for (const char* encoding : {"Auto Detect", "UTF-8", "Unicode", "Unicode Big Endian", "Ansi"}) {
    try {
      TBlockTextReader reader(blockSize);
      reader.Open(file);
      reader.SetEncodingName(encoding);
      ReadAll(reader);
      reader.SetStartPosition(restart);
      reader.Restart();
      ReadAll(reader);
    } catch (const std::exception&) {
      // A file that cannot be read says so; it does not crash.
    }
  }
  return 0;
}
