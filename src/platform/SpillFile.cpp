// Nameless working files.
#include "platform/SpillFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "platform/Exception.h"

namespace platform {

namespace {

// Writes are gathered in memory up to this size, 1 MiB; a Reader fetches a quarter of it at a
// time.
constexpr size_t kBufferSize = 1 << 20;

} // namespace

std::string SpillFile::Folder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  // Where the temporary folder cannot be determined, /tmp is used.
  return error ? std::string("/tmp") : folder.string();
}

SpillFile::SpillFile(std::string what) : FWhat(std::move(what)) {
  const std::string folder = Folder();
  // A file that never has a name; where the file system cannot make one,
  // a named file whose name goes at once.
  FDescriptor = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (FDescriptor < 0) {
    std::string pattern = (std::filesystem::path(folder) / "kestrelmoor-spill-XXXXXX").string();
    // Unlinking at once leaves only the open descriptor, so the data goes with it just as with
    // O_TMPFILE.
    FDescriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (FDescriptor >= 0)
      ::unlink(pattern.c_str());
  }
  if (FDescriptor < 0)
    Fail("make a working file for");
  // Reserving once keeps the buffer from reallocating while it fills.
  FBuffer.reserve(kBufferSize);
}

SpillFile::~SpillFile() {
  if (FDescriptor >= 0)
    ::close(FDescriptor);
}

void SpillFile::Fail(const std::string& doing) const {
  // errno is taken first, since building the message can change it.
  const int error = errno;
  std::string message = "Cannot " + doing + " " + FWhat + " in the temporary folder " + Folder() +
                        ": " + std::strerror(error) + ".";
  if (error == ENOSPC || error == EDQUOT)
    message += " Free space on the disk of " + Folder() +
               ", or name a folder on another disk in TMPDIR.";
  throw EInOutError(message);
}

void SpillFile::Write(std::string_view bytes) {
  // Buffered bytes are flushed before anything that would overflow the buffer, so the file
  // receives bytes in the order they were written.
  if (FBuffer.size() + bytes.size() > kBufferSize)
    Flush();
  // A block larger than the whole buffer bypasses it: with 900 KiB buffered, 200 KiB flushes the
  // 900 KiB and is then buffered, while 2 MiB flushes and is written straight through.
  if (bytes.size() > kBufferSize) {
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t written = ::write(FDescriptor, bytes.data() + done, bytes.size() - done);
      if (written < 0) {
        // A write interrupted by a signal is retried; a short write continues from where it
        // stopped.
        if (errno == EINTR)
          continue;
        Fail("write");
      }
      done += static_cast<size_t>(written);
    }
  } else {
    FBuffer.insert(FBuffer.end(), bytes.begin(), bytes.end());
  }
  FSize += bytes.size();
}

void SpillFile::Flush() {
  for (size_t done = 0; done < FBuffer.size();) {
    const ssize_t written = ::write(FDescriptor, FBuffer.data() + done, FBuffer.size() - done);
    if (written < 0) {
      if (errno == EINTR)
        continue;
      Fail("write");
    }
    done += static_cast<size_t>(written);
  }
  FBuffer.clear();
}

void SpillFile::ReadAt(uint64_t offset, char* buffer, size_t size) const {
  for (size_t done = 0; done < size;) {
    // pread leaves the file's own offset alone, so reading does not move where the next Write
    // appends; only flushed bytes are in the file.
    const ssize_t read = ::pread(FDescriptor, buffer + done, size - done,
                                 static_cast<off_t>(offset + done));
    if (read < 0 && errno == EINTR)
      continue;
    if (read < 0)
      Fail("read back");
    // Zero bytes means the file ended before size bytes were read; EIO is set so the message names
    // an error.
    if (read == 0) {
      errno = EIO;
      Fail("read back");
    }
    done += static_cast<size_t>(read);
  }
}

SpillFile::Reader::Reader(const SpillFile& file, uint64_t from, uint64_t to)
    : FFile(file), FNext(from), FEnd(to) {}

bool SpillFile::Reader::Read(char* buffer, size_t size) {
  while (size > 0) {
    if (FTaken == FBuffered) {
      if (FNext == FEnd)
        return false;
      // Each refill reads at most 256 KiB and never past FEnd.
      const auto chunk = static_cast<size_t>(std::min<uint64_t>(kBufferSize / 4, FEnd - FNext));
      FBuffer.resize(chunk);
      FFile.ReadAt(FNext, FBuffer.data(), chunk);
      FNext += chunk;
      FBuffered = chunk;
      FTaken = 0;
    }
    const size_t take = std::min(size, FBuffered - FTaken);
    std::memcpy(buffer, FBuffer.data() + FTaken, take);
    FTaken += take;
    buffer += take;
    size -= take;
  }
  return true;
}

} // namespace platform
