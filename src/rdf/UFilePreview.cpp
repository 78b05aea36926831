// Previews of text files.
#include "rdf/UFilePreview.h"

#include <fstream>

#include "log/UDebugHelper.h"
#include "log/ULog.h"
#include "platform/Charset.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/UFileUtil.h"
#include "rdf/UBlockTextReader.h"
#include "rdf/UCharsetUtil.h"

namespace {

// Cap on the tail read: only the last MiB is scanned for the last lines.
constexpr int64_t kLastLinesBytes = 1'048'576;
// A file of one or two lines that is larger than this many bytes is cut to this length instead of
// being read line by line.
constexpr size_t kWholePreviewChars = 100'000;
// Goes after a cut-off start, or between the first and the last lines of a long file.
const char* const kPreviewGap = "\r\n\r\n...\r\n\r\n\r\n";

} // namespace

std::vector<std::string> ReadFirstLines(const std::string& fileName, int n,
                                        const std::string& encodingName) {
  TBlockTextReader reader;
  reader.Open(fileName);
  reader.SetEncodingName(encodingName);
  // The start position is set after the encoding, so reading begins at offset 0 in that encoding.
  reader.SetStartPosition(0);
  std::vector<std::string> lines;
  // An n of 0 or below gives an empty list.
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
  // For a 3 MiB file, from is 2 MiB and 1 MiB is read; a smaller file is read whole.
  const int64_t from = size > kLastLinesBytes ? size - kLastLinesBytes : 0;
  std::string bytes(static_cast<size_t>(size - from), '\0');
  in.seekg(from);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The kept text ends at the first NUL byte, if there is one.
  bytes.resize(std::min(bytes.size(), bytes.find('\0')));
  // Begin at a whole character when the cut fell inside one.
  size_t start = 0;
  // At most three continuation bytes (10xxxxxx) are skipped, and only when the read began inside
  // the file.
  while (from > 0 && start < bytes.size() && start < 3 &&
         (static_cast<unsigned char>(bytes[start]) & 0xC0) == 0x80)
    ++start;
  const std::string_view kept = std::string_view(bytes).substr(start);
  // Text that is not valid UTF-8 is taken as Windows-1252 and converted.
  const std::string text =
      platform::IsValidUtf8(kept) ? std::string(kept) : platform::Windows1252ToUtf8(kept);
  const std::vector<std::string> lines = platform::SplitLines(text);
  // With n of 0 or few enough lines, the text is returned as read; otherwise only the last n lines
  // are joined again.
  if (n == 0 || static_cast<int>(lines.size()) <= n)
    return text;
  return JoinLines(std::vector<std::string>(lines.end() - n, lines.end()));
}

std::string FilePreviewText(const std::string& fileName, int lineCount) {
  // A line count of 0, which is passed when line counting is off, also lands here when the file is
  // large.
  if (lineCount <= 2 && GetFileSize(fileName) > kWholePreviewChars)
    return platform::Utf8Left(LoadFileText(fileName), kWholePreviewChars) + kPreviewGap;
  const std::string encoding = DetectFileEncoding(fileName);
  // Over 100 lines: the first 80, the gap, then the last 20.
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
  if (TDebugHelper::IsFileLogged(fileName))
    return;
  TLogger& log = TLog::Global();
  log.Debug(fileName);
  log.Debug(FileSizeText(fileName));
  log.Debug(std::to_string(lineCount) + " lines");
  log.Debug(FilePreviewText(fileName, lineCount));
  // The file is marked only after all four entries are written.
  TDebugHelper::MarkFileLogged(fileName);
}
