// File utilities.
#include "rdf/UFileUtil.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "app/UDebugHelper.h"
#include "app/ULog.h"
#include "platform/Charset.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "rdf/UBlockTextReader.h"
#include "rdf/UCharsetUtil.h"

namespace {

// Only the last MiB of a file is read for its last lines.
constexpr int64_t kLastLinesBytes = 1'048'576;
// A file of one or two lines that is larger than this many bytes is shown cut to this length.
constexpr size_t kWholePreviewChars = 100'000;
// Separates the cut-off start, or the first and the last lines, in a preview.
const char* const kPreviewGap = "\r\n\r\n...\r\n\r\n\r\n";

// Every line, the last included, is followed by CR LF; an empty list gives an empty string.
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines)
    text += line + "\r\n";
  return text;
}

} // namespace

uint64_t GetFileSize(const std::string& fileName) {
  std::error_code error;
  const auto size = std::filesystem::file_size(fileName, error);
  // Any failure, such as a missing file or a directory, reads as size 0.
  return error ? 0 : size;
}

std::string FileSizeText(const std::string& fileName) {
  const uint64_t size = GetFileSize(fileName);
  char text[64];
  // For example, 500 gives "500 Bytes", 1536 gives "1.500 KB" (the width of 3 adds no padding),
  // and 3 MiB gives "   3.000 MB", padded to 8.
  if (size < 1024)
    std::snprintf(text, sizeof text, "%llu Bytes", static_cast<unsigned long long>(size));
  else if (size >= 1'048'576)
    std::snprintf(text, sizeof text, "%8.3f MB", static_cast<double>(size) / 1'048'576.0);
  else
    std::snprintf(text, sizeof text, "%3.3f KB", static_cast<double>(size) / 1024.0);
  return text;
}

platform::DateTime FileLastWriteTime(const std::string& fileName) {
  struct stat info {};
  // If stat fails, a default DateTime is returned.
  if (::stat(fileName.c_str(), &info) != 0)
    return {};
  std::tm local{};
  localtime_r(&info.st_mtim.tv_sec, &local);
  // tm counts years from 1900 and months from 0, hence the additions; the milliseconds are the
  // nanoseconds divided down, e.g. 123456789 ns gives 123.
  return {local.tm_year + 1900,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec,
          static_cast<int>(info.st_mtim.tv_nsec / 1'000'000)};
}

std::string FileWriteTimeKey(const std::string& fileName) {
  struct stat info {};
  if (::stat(fileName.c_str(), &info) != 0)
    return {};
  // Seconds, nanoseconds and size, e.g. "100.5/2048"; a rewrite that keeps the timestamp but
  // changes the size still gives a new key. A failed stat gives an empty key.
  return std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + "/" +
         std::to_string(info.st_size);
}

std::string FileNameWithoutExt(const std::string& path) {
  // stem drops only the last extension: "/a/b.tar.gz" gives "b.tar".
  return std::filesystem::path(path).stem().string();
}

std::string LoadFileText(const std::string& fileName) {
  // The line ends of the file are replaced by CR LF after every line.
  return JoinLines(platform::LoadTextLines(fileName));
}

std::vector<std::string> ReadFirstLines(const std::string& fileName, int n,
                                        const std::string& encodingName) {
  TBlockTextReader reader;
  reader.Open(fileName);
  reader.SetEncodingName(encodingName);
  // The encoding is set before the start position, so the first line is decoded with it.
  reader.SetStartPosition(0);
  std::vector<std::string> lines;
  while (static_cast<int>(lines.size()) < n && reader.HasNextLine()) {
    reader.ReadNextLine();
    lines.push_back(platform::TrimRight(reader.CurrentLine()));
  }
  return lines;
}

std::string ReadLastLines(const std::string& fileName, int n) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in)
    return {};
  in.seekg(0, std::ios::end);
  const int64_t size = in.tellg();
  const int64_t from = size > kLastLinesBytes ? size - kLastLinesBytes : 0;
  // For a 3 MiB file, from is 2 MiB; a file of up to 1 MiB is read from its start.
  std::string bytes(static_cast<size_t>(size - from), '\0');
  in.seekg(from);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Anything from the first NUL byte on is dropped.
  bytes.resize(std::min(bytes.size(), bytes.find('\0')));
  // Begin at a whole character when the cut fell inside one.
  size_t start = 0;
  // At most three continuation bytes are skipped, and only when the read began inside the file.
  while (from > 0 && start < bytes.size() && start < 3 &&
         (static_cast<unsigned char>(bytes[start]) & 0xC0) == 0x80)
    ++start;
  const std::string_view kept = std::string_view(bytes).substr(start);
  const std::string text =
      platform::IsValidUtf8(kept) ? std::string(kept) : platform::Windows1252ToUtf8(kept);
  const std::vector<std::string> lines = platform::SplitLines(text);
  // n of 0, or no more than n lines: the text is returned as read, without rejoining.
  if (n == 0 || static_cast<int>(lines.size()) <= n)
    return text;
  return JoinLines(std::vector<std::string>(lines.end() - n, lines.end()));
}

std::string FilePreviewText(const std::string& fileName, int lineCount) {
  // A line count of 0 also takes this path when the file is large.
  if (lineCount <= 2 && GetFileSize(fileName) > kWholePreviewChars)
    return platform::Utf8Left(LoadFileText(fileName), kWholePreviewChars) + kPreviewGap;
  const std::string encoding = DetectFileEncoding(fileName);
  // A long file shows its first 80 lines, the gap, and its last 20 lines; a shorter one shows up
  // to 100 lines.
  if (lineCount > 100) {
    std::string text;
    const auto first = ReadFirstLines(fileName, 80, encoding);
    for (size_t i = 0; i < first.size(); ++i)
      text += (i ? "\r\n" : "") + first[i];
    return text + kPreviewGap + ReadLastLines(fileName, 20);
  }
  std::string text;
  const auto first = ReadFirstLines(fileName, 100, encoding);
  for (size_t i = 0; i < first.size(); ++i)
    text += (i ? "\r\n" : "") + first[i];
  return text;
}

void LogFileInfo(const std::string& fileName, int lineCount) {
  // Once a file is logged it is skipped for the rest of the process; the mark is set only after
  // all four entries are written.
  if (TDebugHelper::IsFileLogged(fileName))
    return;
  TLogger& log = TLog::Global();
  log.Debug(fileName);
  log.Debug(FileSizeText(fileName));
  log.Debug(std::to_string(lineCount) + " lines");
  log.Debug(FilePreviewText(fileName, lineCount));
  TDebugHelper::MarkFileLogged(fileName);
}
