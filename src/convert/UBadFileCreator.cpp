// Rejected-row file.
#include "convert/UBadFileCreator.h"

#include <cstdio>
#include <filesystem>

#include "log/ULog.h"
#include "convert/UDataReader.h"
#include "platform/Exception.h"
#include "platform/Folders.h"

// Opening in append mode tests writability without truncating an existing file. A file the test
// itself created is removed again, so the probe leaves nothing behind.
bool CanWriteFile(const std::string& fileName) {
  std::error_code error;
  const bool existed = std::filesystem::exists(fileName, error);
  std::FILE* file = std::fopen(fileName.c_str(), "ab"); // append: content stays
  if (!file)
    return false;
  std::fclose(file);
  if (!existed)
    std::filesystem::remove(fileName, error);
  return true;
}

TBadFileCreator::TBadFileCreator() : FWriter(std::make_unique<TTxtWriter>()) {
  // The rejected rows are written as UTF-8 with a byte order mark.
  FWriter->SetEncoding("UTF-8 + BOM");
}

TBadFileCreator::~TBadFileCreator() = default;

void TBadFileCreator::Setup(TDataReader& reader) {
  FReader = &reader;
  // The file name and the columns come from the reader, so Setup must run before any row is
  // written.
  FFileName = reader.BadFileName();
  FWriter->SetDelimiter(",");
  FWriter->SetQuote("\"");
  // A header is written only when the reader's input has one.
  FWriter->SetWriteHeader(reader.GetHasHeader());
  FColumnCount = reader.GetColumnCount();
  std::vector<std::string> names;
  for (int c = 0; c < FColumnCount; ++c)
    names.push_back(reader.GetColumnName(c));
  FWriter->SetFieldNames(names);
  FWriter->SetOriginFieldNames(names);
}

void TBadFileCreator::EnsureOpen() {
  if (FIsOpen)
    return;
  // Content is counted anew from each open. A file holding only a header still counts as empty for
  // Finish.
  FHasContent = false;
  try {
    // When the reader's location cannot be written, the same file name is used in the Kestrelmoor
    // folder under the user's documents.
    if (!CanWriteFile(FFileName)) {
      const std::string folder =
          platform::IncludeTrailingPathDelimiter(platform::DocumentsFolder()) + "Kestrelmoor";
      platform::ForceDirectories(folder);
      FFileName = platform::IncludeTrailingPathDelimiter(folder) +
                  std::filesystem::path(FFileName).filename().string();
    }
    FWriter->SetFileName(FFileName);
    FWriter->BeforeWork();
    FIsOpen = true;
  } catch (const std::exception& error) {
    // A failure is only logged and FIsOpen stays false, so every later call tries to open again.
    TLog::Global().Debug(std::string("Create bad file error: ") + error.what());
  }
}

void TBadFileCreator::WriteCurrentRow() {
  EnsureOpen();
  // Rows are dropped without error when the file cannot be opened. WriteText raises in that case
  // instead.
  if (!FIsOpen)
    return;
  try {
    FWriter->NewRecord();
    for (int c = 0; c < FColumnCount; ++c)
      FWriter->SetValue(c, FReader->GetValue(c));
    FWriter->Write();
    FHasContent = true;
  } catch (const std::exception& error) {
    TLog::Global().Debug(std::string("Write bad file error: ") + error.what());
  }
}

void TBadFileCreator::WriteText(const std::string& text) {
  // Through the same open file as the records, so nothing is lost when the
  // two kinds of content mix in one run.
  EnsureOpen();
  if (!FIsOpen)
    throw EInOutError("Cannot create the bad file \"" + FFileName + "\".");
  FWriter->WriteText(text + "\r\n");
  FHasContent = true;
}

void TBadFileCreator::Close() {
  if (!FIsOpen)
    return;
  // The flag is cleared before AfterWork, so a failing close does not leave the creator marked
  // open.
  FIsOpen = false;
  try {
    FWriter->AfterWork();
  } catch (const std::exception& error) {
    TLog::Global().Debug(std::string("Close bad file error: ") + error.what());
  }
}

void TBadFileCreator::Finish() {
  Close();
  // A run that wrote no row or text leaves no file at FFileName: the file is removed, whatever it
  // held before.
  if (!FHasContent && !FFileName.empty()) {
    std::error_code ignored;
    std::filesystem::remove(FFileName, ignored);
  }
}
