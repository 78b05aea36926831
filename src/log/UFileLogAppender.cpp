// The line layout shared by every log file of the program.
#include "log/UFileLogAppender.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/FormatDateTime.h"
#include "platform/StatusLine.h"

void AppendLogLine(const std::string& fileName, const std::string& text) {
  // An empty name turns this output off: no time stamp is formatted and no file is touched.
  if (fileName.empty())
    return;
  const std::string stamped =
      "[" + platform::FormatDateTime(platform::kLogTimeFormat, platform::Now()) + "] " + text;
  if (fileName == "-") {
    std::string line;
    // CR is dropped so that messages with CR LF line breaks print cleanly on a terminal; the LFs
    // inside the text stay, so one message can span several lines.
    for (const char c : stamped) // the lines of a message, without CR
      if (c != '\r')
        line += c;
    line += '\n';
    platform::ClearStatusLine();
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return;
  }
  const std::string line = stamped + "\r\n";
  // Mode "ab" writes the CR LF bytes unchanged and appends to the end, creating the file when it
  // is missing; the file is closed again before returning.
  std::FILE* file = std::fopen(fileName.c_str(), "ab");
  if (!file)
    throw EInOutError("Cannot open log file \"" + fileName + "\": " + std::strerror(errno));
  const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
  // errno is kept here because fclose may overwrite it: a failed write reports this saved value,
  // and a failed close alone reports the errno fclose left.
  const int savedErrno = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed)
    throw EInOutError("Cannot write log file \"" + fileName +
                      "\": " + std::strerror(written ? errno : savedErrno));
}
