// Feeds arbitrary bytes to a syntax loader, through the file structure
// and both data modes, as a conversion would read them.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "rdf/URdfFileStruct.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file =
      "/tmp/kestrel-fuzz-" + std::to_string(getpid()) + "." KESTREL_FUZZ_EXTENSION;
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out)
    return 0;
  std::fwrite(data, 1, size, out);
  std::fclose(out);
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
