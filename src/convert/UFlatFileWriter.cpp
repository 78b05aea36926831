// Flat file writer.
#include "convert/UFlatFileWriter.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/Charset.h"
#include "platform/Exception.h"

// The destructor cannot raise, so a close error here is not reported.
TFlatFileWriter::~TFlatFileWriter() {
  if (FFile)
    std::fclose(FFile); // an unfinished run; AfterWork reports write errors
}

void TFlatFileWriter::AfterWork() {
  CloseFile();
}

void TFlatFileWriter::OpenFile() {
  // Any file still open from before is closed first; a failed close raises before anything is
  // renamed.
  CloseFile();
  ForceFileFolder();
  std::error_code error;
  // A failed existence check counts as no file, and the create below then reports any problem.
  if (std::filesystem::exists(FFileName, error)) {
    const std::string backup = FFileName + ".bak";
    // A failure to remove the old backup is not checked; only the rename's result decides.
    std::filesystem::remove(backup, error);
    std::filesystem::rename(FFileName, backup, error);
    if (error)
      throw EInOutError("Cannot rename \"" + FFileName + "\" to \"" + backup +
                        "\": " + error.message());
  }
  // Binary mode, so line ends and encoded bytes reach the file exactly as given; any old content
  // is already in the backup.
  FFile = std::fopen(FFileName.c_str(), "wb");
  if (!FFile)
    throw EInOutError("Cannot create file \"" + FFileName + "\". " + std::strerror(errno));
  // The mark is written only here, right after creation, so it is the first bytes of the file.
  WriteByteOrderMark();
}

void TFlatFileWriter::WriteByteOrderMark() {
  if (FEncoding == "UTF-8 + BOM")
    WriteBytes("\xEF\xBB\xBF");
  else if (FEncoding == "Unicode")
    WriteBytes("\xFF\xFE");
  else if (FEncoding == "Unicode Big Endian")
    WriteBytes("\xFE\xFF");
}

void TFlatFileWriter::WriteText(const std::string& text) {
  // The system code page of this platform is UTF-8, so "ANSI" writes UTF-8 too.
  if (FEncoding == "Unicode")
    WriteBytes(platform::Utf8ToUtf16(text, false));
  else if (FEncoding == "Unicode Big Endian")
    WriteBytes(platform::Utf8ToUtf16(text, true));
  else
    WriteBytes(text);
}

void TFlatFileWriter::WriteBytes(const std::string& bytes) {
  if (!FFile)
    throw EInOutError("File not open: \"" + FFileName + "\"");
  // A short count from fwrite means failure and raises with errno's text; empty text writes
  // nothing and passes.
  if (std::fwrite(bytes.data(), 1, bytes.size(), FFile) != bytes.size())
    throw EInOutError("Cannot write file \"" + FFileName + "\". " + std::strerror(errno));
}

void TFlatFileWriter::CloseFile() {
  if (!FFile)
    return;
  const bool closed = std::fclose(FFile) == 0;
  // The handle is cleared before any raise, so neither a second close nor the destructor closes it
  // again.
  FFile = nullptr;
  if (!closed)
    throw EInOutError("Cannot write file \"" + FFileName + "\". " + std::strerror(errno));
}
