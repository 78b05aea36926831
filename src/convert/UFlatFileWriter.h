// A file writer that owns the open file: a fresh file per run (the old one
// kept as ".bak"), a byte-order mark, and text in the chosen encoding.
#pragma once

#include <cstdio>
#include <string>

#include "convert/UFileWriter.h"

class TFlatFileWriter : public TFileWriter {
public:
  ~TFlatFileWriter() override;

  // slot 2: closes the file.
  void AfterWork() override;

  // Creates the folders, renames an existing file to FileName + ".bak"
  // (replacing an older one), creates the file and writes the byte-order mark.
  void OpenFile();
  // EF BB BF for "UTF-8 + BOM", FF FE for "Unicode", FE FF for "Unicode Big Endian".
  void WriteByteOrderMark();
  // The text in the file's encoding; no line end is added.
  void WriteText(const std::string& text);

protected:
  void CloseFile();

  std::string FLine; // the line being built

private:
  void WriteBytes(const std::string& bytes);

  std::FILE* FFile = nullptr;
};
