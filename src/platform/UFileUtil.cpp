// File facts.
#include "platform/UFileUtil.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "platform/Text.h"
#include "platform/TextFile.h"

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  // Every line gets CR LF, the last one too; an empty list gives an empty text.
  for (const auto& line : lines)
    text += line + "\r\n";
  return text;
}

uint64_t GetFileSize(const std::string& fileName) {
  std::error_code error;
  // The error_code form does not throw: a missing file or a directory gives 0.
  const auto size = std::filesystem::file_size(fileName, error);
  return error ? 0 : size;
}

std::string FileSizeText(const std::string& fileName) {
  const uint64_t size = GetFileSize(fileName);
  char text[64];
  // E.g. 1536 bytes give "1.500 KB", and 1048576 bytes give "   1.000 MB", padded to eight
  // characters.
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
  if (::stat(fileName.c_str(), &info) != 0)
    return {};
  std::tm local{};
  // localtime_r fills the caller's struct rather than shared static storage. tm_year counts from
  // 1900 and tm_mon from 0, hence the corrections below.
  localtime_r(&info.st_mtim.tv_sec, &local);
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
  // Seconds and nanoseconds together with the size, so a change that keeps the time but not the
  // size still gives a different key. The key is empty when the file cannot be read.
  return std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + "/" +
         std::to_string(info.st_size);
}

std::string FileNameWithoutExt(const std::string& path) {
  // stem drops only the last extension: "dir/a.tar.gz" gives "a.tar".
  return std::filesystem::path(path).stem().string();
}

std::string LoadFileText(const std::string& fileName) {
  // Every line break becomes CR LF and the last line gets one, in one pass
  // over the decoded text: a large file is held twice at most, not once
  // per step.
  const std::string text = platform::DecodeTextBytes(platform::ReadFileBytes(fileName));
  std::string result;
  result.reserve(text.size() + 2);
  size_t start = 0;
  while (start < text.size()) {
    // When no break follows, find_first_of gives npos and min turns it into the end, so the last
    // line is taken whole.
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    result.append(text, start, end - start).append("\r\n");
    // A CR LF pair is skipped as one break, and a lone CR or LF as one: "a\rb\r\n" gives
    // "a\r\nb\r\n", and "a\n\n" keeps its empty line as "a\r\n\r\n".
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return result;
}
