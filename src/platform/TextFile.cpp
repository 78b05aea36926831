// Text-file loading.
#include "platform/TextFile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Charset.h"
#include "platform/Exception.h"

namespace platform {

// Opened in binary mode so the bytes come exactly as stored; the encoding is decided later from
// the bytes themselves.
std::string ReadFileBytes(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in)
    throw EInOutError("Cannot open file \"" + fileName + "\". " + std::strerror(errno));
  // Into a string of the file's size: a large file is held once, not in a
  // growing stream buffer and then again in its copy.
  std::string bytes;
  // Seeking to the end only gives the size for the reservation; the read loop below does not
  // depend on it.
  in.seekg(0, std::ios::end);
  if (const std::streamoff size = in.tellg(); size > 0)
    bytes.reserve(static_cast<size_t>(size));
  in.clear(); // a pipe has no size and cannot seek: it is read as it comes
  in.seekg(0, std::ios::beg);
  // This second clear undoes a failed seek back on a stream that cannot seek, so reading can still
  // start.
  in.clear();
  std::array<char, 65536> chunk;
  // The read of the last, partial chunk fails, but gcount still says how much came, so it is
  // appended; the next read brings 0 and ends the loop. E.g. 100000 bytes arrive as 65536, then
  // 34464, then the loop stops.
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0)
    bytes.append(chunk.data(), static_cast<size_t>(in.gcount()));
  return bytes;
}

TextEncoding DetectTextEncoding(std::string_view bytes) {
  // The three-byte UTF-8 mark is checked first, then the two UTF-16 marks; only text with no mark
  // is tested for valid UTF-8.
  if (bytes.starts_with("\xEF\xBB\xBF"))
    return TextEncoding::Utf8Bom;
  if (bytes.starts_with("\xFF\xFE"))
    return TextEncoding::Utf16Le;
  if (bytes.starts_with("\xFE\xFF"))
    return TextEncoding::Utf16Be;
  return IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

std::string DecodeTextBytes(std::string_view bytes) {
  switch (DetectTextEncoding(bytes)) {
  case TextEncoding::Utf8Bom:
    // The mark's bytes are cut off: 3 for UTF-8 here, 2 for UTF-16 below.
    return std::string(bytes.substr(3));
  case TextEncoding::Utf16Le:
    return Utf16ToUtf8(bytes.substr(2), false);
  case TextEncoding::Utf16Be:
    return Utf16ToUtf8(bytes.substr(2), true);
  case TextEncoding::Utf8:
    return std::string(bytes);
  // Leaves the switch, so the conversion after it is the single path for this case.
  case TextEncoding::Windows1252:
    break;
  }
  return Windows1252ToUtf8(bytes);
}

std::string EncodeText(std::string_view text, TextEncoding encoding) {
  switch (encoding) {
  case TextEncoding::Utf8Bom:
    return "\xEF\xBB\xBF" + std::string(text);
  case TextEncoding::Utf16Le:
    return "\xFF\xFE" + Utf8ToUtf16(text, false);
  case TextEncoding::Utf16Be:
    return "\xFE\xFF" + Utf8ToUtf16(text, true);
  case TextEncoding::Windows1252: {
    // Only when the code page holds every character of the text.
    std::string bytes = Utf8ToWindows1252(text);
    // Decoding the result again and comparing shows whether any character was lost; if one was,
    // the text goes out as UTF-8 without a mark.
    if (Windows1252ToUtf8(bytes) == text)
      return bytes;
    return std::string(text);
  }
  case TextEncoding::Utf8:
    break;
  }
  return std::string(text);
}

void ReplaceFile(const std::string& fileName, std::string_view bytes, bool privateFile) {
  const auto fail = [&](const std::string& why) {
    return EInOutError("Cannot write the file \"" + fileName + "\". " + why);
  };
  struct stat old {};
  const bool existed = ::stat(fileName.c_str(), &old) == 0;
  // Only the permission bits of the old file are kept, not its file-type bits.
  mode_t mode = existed ? (old.st_mode & 07777) : 0666;
  if (privateFile)
    mode = S_IRUSR | S_IWUSR;
  // The process id in the name stops two processes that replace the same file from writing into
  // one temporary file.
  const std::string temporary = fileName + ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0)
    throw fail(std::strerror(errno));
  // The umask cuts down the mode given to open, so fchmod sets the mode exactly when the old
  // permissions are kept or the file is private. A new, non-private file keeps what the umask
  // allowed.
  bool written = !existed && !privateFile ? true : ::fchmod(fd, mode) == 0;
  size_t done = 0;
  while (written && done < bytes.size()) {
    // A write may take fewer bytes than asked. The loop goes on from done, retries after a signal,
    // and stops on an error or on a write of 0 bytes.
    const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR)
      continue;
    written = count > 0;
    if (written)
      done += static_cast<size_t>(count);
  }
  // errno is saved now, because fsync, close and unlink may change it.
  const int writeError = written ? 0 : errno;
  // On disk before it takes the old file's place.
  written = written && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  // The temporary file is renamed over the old one only when every step before it succeeded.
  // Otherwise it is removed, and the first error is reported, or EIO when no error was recorded.
  if (!written || !closed || ::rename(temporary.c_str(), fileName.c_str()) != 0) {
    const int error = writeError ? writeError : errno;
    ::unlink(temporary.c_str());
    throw fail(std::strerror(error ? error : EIO));
  }
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n')
      continue;
    lines.emplace_back(text.substr(start, i - start));
    // CR LF is one break: skipping the LF keeps it from adding an empty line. E.g. "a\r\nb\n"
    // gives "a" and "b", while "a\n\nb" gives "a", "" and "b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      ++i;
    start = i + 1;
  }
  // Text after the last break is a line of its own. Text that ends in a break adds no line, and
  // empty text gives no lines.
  if (start < text.size())
    lines.emplace_back(text.substr(start));
  return lines;
}

std::vector<std::string> LoadTextLines(const std::string& fileName) {
  return SplitLines(DecodeTextBytes(ReadFileBytes(fileName)));
}

} // namespace platform
