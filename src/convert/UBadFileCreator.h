// The rejected-row file: every record that fails is copied, with the
// source's own values, into a delimited text file beside the source. The
// file is opened when the first record is rejected; a run without rejected
// records leaves no such file behind.
#pragma once

#include <memory>
#include <string>

#include "convert/UTxtWriter.h"

class TDataReader;

class TBadFileCreator : public TObject {
public:
  TBadFileCreator();
  ~TBadFileCreator() override;

  // Takes the reader's rejected-row file name, header flag and columns.
  void Setup(TDataReader& reader);
  void StartCreate() { FHasContent = false; }
  // Copies the reader's current record. A failure is logged, never raised.
  void WriteCurrentRow();
  // Appends text as one line; a failure reaches the caller.
  void WriteText(const std::string& text);
  // Closes the file and deletes it when nothing was written.
  void Finish();

  const std::string& GetFileName() const { return FFileName; }
  bool GetHasContent() const { return FHasContent; }
  TTxtWriter& Writer() const { return *FWriter; }

private:
  void EnsureOpen();
  void Close();

  std::string FFileName;
  bool FHasContent = false;
  bool FIsOpen = false;
  TDataReader* FReader = nullptr;
  std::unique_ptr<TTxtWriter> FWriter;
  int FColumnCount = 0;
};

// Whether a file of this name can be written; an existing file keeps its
// content and a file the test creates is removed again.
bool CanWriteFile(const std::string& fileName);
