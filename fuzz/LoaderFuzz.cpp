// Feeds arbitrary bytes to a syntax loader (chosen by the extension the
// build gives, KESTREL_FUZZ_EXTENSION), through the file structure and
// both data modes, as a conversion would read them: bytes in, rows out.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "FuzzFile.h"
#include "rdf/URdfFileStruct.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file = fuzz::TempFileName(KESTREL_FUZZ_EXTENSION);
  if (!fuzz::WriteFile(file, data, size))
    return 0;
  try {
    TRdfFileStruct fileStruct;
    fileStruct.LoadFile(file);
    for (const char* mode : {"S-P-O", "Relational"}) {
      fileStruct.SetDataMode(mode);
      if (fileStruct.DataMode() == "Relational")
        fileStruct.SetTypeFilter("");
      fileStruct.OpenRows();
      std::vector<std::string> row;
      for (int i = 0; i < 1000 && fileStruct.HasMoreRows(); ++i) {
        fileStruct.ReadCurrentRow(row);
        fileStruct.NextRow();
      }
      fileStruct.CloseRows();
    }
  } catch (const std::exception&) {
    // Rejecting bad input with a message is fine; crashing is not.
  }
  return 0;
}
