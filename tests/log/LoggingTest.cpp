/*
 * Checks the logging chain, where a TLogger hands each line (tag, tab, message) to every attached
 * appender whose MinLevel the message's numeric level reaches. File and memory appenders stamp
 * each line with the clock's time and end it with CRLF. Loggers are looked up by name, ignoring
 * case. The debug helper collects what the global logger sends and remembers which files were
 * marked as logged. A fake clock pins the time stamp so whole lines can be compared, and the
 * memory appender trims its text to a character bound only on certain appends.
 */
#include <gtest/gtest.h>

#include "log/UDebugHelper.h"
#include "log/UFileLogAppender.h"
#include "log/ULog.h"
#include "log/UMemoryLogAppender.h"
#include "platform/Charset.h"
#include "platform/Exception.h"
#include "platform/Text.h"
#include "support/FakeClock.h"
#include "support/TempFolder.h"

using testsupport::ReadFile;
using testsupport::ScopedFakeClock;
using testsupport::TempFolder;

namespace {

// Records the lines it receives.
class RecordingAppender : public TLogAppender {
public:
  // Keeps each line exactly as the logger passes it, tag included, so tests can compare whole
  // lines.
  void Append(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

// Attaches an appender to a logger for one test.
class Attached {
public:
  // Adds the appender on construction and removes it on destruction, so the logger holds the
  // reference only while this object lives.
  Attached(TLogger& logger, TLogAppender& appender) : FLogger(logger), FAppender(appender) {
    FLogger.AddAppender(FAppender);
  }
  ~Attached() { FLogger.RemoveAppender(FAppender); }

private:
  TLogger& FLogger;
  TLogAppender& FAppender;
};

} // namespace

// Levels 0 to 4 each have their own tag; any other value, above or below, falls back to the debug
// tag, as 5, 7 and -1 show.
TEST(Logging, LevelTags) {
  struct Case {
    int level;
    const char* tag;
  } cases[] = {{0, "[debug]\t"}, {1, "[info]\t"},  {2, "[warn]\t"},  {3, "[error]\t"},
               {4, "[fatal]\t"}, {5, "[debug]\t"}, {7, "[debug]\t"}, {-1, "[debug]\t"}};
  for (const auto& c : cases)
    EXPECT_STREQ(LevelTag(c.level), c.tag) << c.level;
}

// Filtering uses the numeric level, not the tag: level 7 prints as [debug], yet it passes the
// error appender's bound and is the only message that reaches the appender whose MinLevel is 7.
TEST(Logging, MinLevelDecidesWhichAppendersReceiveAMessage) {
  TLogger logger;
  RecordingAppender debug, info, error, seven;
  info.SetLevelInfo();
  error.SetLevelError();
  seven.MinLevel = 7;
  for (auto* appender : {&debug, &info, &error, &seven})
    logger.AddAppender(*appender);

  logger.Info("hello");
  logger.Log(7, "odd level");
  logger.Error("bad");

  EXPECT_EQ(debug.lines,
            (std::vector<std::string>{"[info]\thello", "[debug]\todd level", "[error]\tbad"}));
  EXPECT_EQ(info.lines,
            (std::vector<std::string>{"[info]\thello", "[debug]\todd level", "[error]\tbad"}));
  EXPECT_EQ(error.lines, (std::vector<std::string>{"[debug]\todd level", "[error]\tbad"}));
  EXPECT_EQ(seven.lines, (std::vector<std::string>{"[debug]\todd level"}));
}

// An appender added twice sits in the list twice and gets each message twice; a single
// RemoveAppender call detaches it completely, so the later message reaches neither entry.
TEST(Logging, DetachedAppendersReceiveNothingAndDuplicatesReceiveTwice) {
  TLogger logger;
  RecordingAppender appender;
  logger.AddAppender(appender);
  logger.AddAppender(appender);
  logger.Debug("twice");
  logger.RemoveAppender(appender);
  logger.Debug("never");
  EXPECT_EQ(appender.lines, (std::vector<std::string>{"[debug]\ttwice", "[debug]\ttwice"}));
}

// The global logger is the one registered as "global"; any other name gives a separate logger, and
// the same object whatever the letter case.
TEST(Logging, LoggersAreRegisteredByNameWithoutCase) {
  EXPECT_EQ(&TLog::GetLogger("global"), &TLog::Global());
  EXPECT_EQ(&TLog::GetLogger("CMDLINE"), &TLog::GetLogger("cmdline"));
  EXPECT_NE(&TLog::GetLogger("cmdline"), &TLog::Global());
}

// The fake clock pins the stamp, with milliseconds padded to three digits (89 becomes 089). The
// debug message stays below the appender's info bound, and the non-ASCII text is written as the
// same UTF-8 bytes.
TEST(Logging, FileLinesHaveTheTimeStampLayoutAndCrLf) {
  ScopedFakeClock clock({2024, 3, 7, 5, 6, 7, 89});
  TempFolder folder;
  const std::string file = folder.Path("run.log");
  TFileLogAppender appender(file);
  appender.SetLevelInfo();
  TLogger logger;
  logger.AddAppender(appender);
  logger.Info("first");
  logger.Debug("not written");
  logger.Error("caf\u00E9");
  EXPECT_EQ(ReadFile(file), "[2024-03-07 05:06:07:089] [info]\tfirst\r\n"
                            "[2024-03-07 05:06:07:089] [error]\tcaf\u00E9\r\n");
}

// AppendLogLine keeps the existing content and adds one stamped line after it, with no level tag.
TEST(Logging, AppendLogLineAppendsToAnExistingFile) {
  ScopedFakeClock clock({2001, 2, 3, 4, 5, 6, 7});
  TempFolder folder;
  const std::string file = folder.WriteFile("old.log", "kept\r\n");
  AppendLogLine(file, "new");
  EXPECT_EQ(ReadFile(file), "kept\r\n[2001-02-03 04:05:06:007] new\r\n");
}

// An empty file name makes both the appender and AppendLogLine do nothing, without an exception.
TEST(Logging, EmptyFileNameWritesNothingAndRaisesNothing) {
  TFileLogAppender appender("");
  EXPECT_NO_THROW(appender.Append("[error]\tlost"));
  EXPECT_NO_THROW(AppendLogLine("", "lost"));
}

// Write failures are not swallowed: the EInOutError from the appender propagates out through
// TLogger::Error.
TEST(Logging, AnUnwritableLogRaisesToTheCaller) {
  TempFolder folder;
  TFileLogAppender appender(folder.FailingFile());
  TLogger logger;
  logger.AddAppender(appender);
  EXPECT_THROW(logger.Error("x"), EInOutError);
}

// The memory appender puts the stamp first, without brackets, then a tab, then the line; Clear
// leaves the text empty.
TEST(Logging, MemoryAppenderKeepsTimeTabLine) {
  ScopedFakeClock clock({2024, 3, 7, 5, 6, 7, 89});
  TMemoryLogAppender appender;
  appender.Append("[info]\tone");
  appender.Append("[info]\ttwo");
  EXPECT_EQ(appender.GetText(), "2024-03-07 05:06:07:089\t[info]\tone\r\n"
                                "2024-03-07 05:06:07:089\t[info]\ttwo\r\n");
  appender.Clear();
  EXPECT_EQ(appender.GetText(), "");
}

// The bound, 1024 characters here, is checked only on the 1001st append since the last check. Each
// line is about 90 characters, so 1000 lines are far over the bound yet all kept. The 1001st
// append trims the oldest text, marks the cut with "......" and keeps the newest line whole.
TEST(Logging, MemoryBoundIsCheckedOnEvery1001stAppend) {
  ScopedFakeClock clock;
  TMemoryLogAppender appender(1024);
  auto line = [](int i) { return "line " + std::to_string(i) + " " + std::string(80, 'x'); };
  for (int i = 1; i <= 1000; ++i)
    appender.Append(line(i));
  EXPECT_EQ(appender.Lines().size(), 1000u); // not yet checked: all kept

  appender.Append(line(1001));
  const std::string text = appender.GetText();
  EXPECT_EQ(text.substr(0, 6), "......");
  EXPECT_LE(platform::Utf8Length(text), 1024u + 2); // plus the re-added final line break
  EXPECT_GE(platform::Utf8Length(text), 1000u);
  const std::string last = line(1001) + "\r\n";
  EXPECT_EQ(text.substr(text.size() - last.size()), last);

  // The next check comes 1001 appends later.
  for (int i = 0; i < 1000; ++i)
    appender.Append("short");
  // Each short line with its stamp, tab and CRLF is 31 bytes, so 1000 unchecked appends pass 4096
  // bytes well before the next check.
  EXPECT_GT(appender.GetText().size(), 1024u * 4);
  appender.Append("short");
  EXPECT_LE(platform::Utf8Length(appender.GetText()), 1026u);
}

// The bound of 100 counts UTF-8 characters, not bytes. Each line holds two multi-byte characters,
// so a byte-based cut could split a sequence; the trimmed text must stay valid UTF-8 and within
// 102 characters.
TEST(Logging, MemoryBoundCountsCharactersNotBytes) {
  ScopedFakeClock clock;
  TMemoryLogAppender appender(100);
  for (int i = 0; i < 1001; ++i)
    appender.Append(std::string(20, 'a') + "\u00E9\u4E2D");
  const std::string text = appender.GetText();
  EXPECT_TRUE(platform::IsValidUtf8(text));
  EXPECT_LE(platform::Utf8Length(text), 102u);
  EXPECT_EQ(text.substr(0, 6), "......");
}

// Only messages of the global logger reach the debug log, whatever their level; messages of a
// named logger such as cmdline do not.
TEST(Logging, DebugLogCollectsEveryGlobalMessage) {
  TDebugHelper::ClearLog();
  TLog::Global().Debug("a debug message");
  TLog::GetLogger("cmdline").Info("not global");
  const std::string text = TDebugHelper::GetLogText();
  EXPECT_NE(text.find("[debug]\ta debug message"), std::string::npos);
  EXPECT_EQ(text.find("not global"), std::string::npos);
  TDebugHelper::ClearLog();
  EXPECT_EQ(TDebugHelper::GetLogText(), "");
}

// Each marked path is remembered on its own, and ClearLog forgets the marks together with the log
// text.
TEST(Logging, DescribedFilesAreRememberedUntilTheLogIsCleared) {
  TDebugHelper::MarkFileLogged("/data/A.ttl");
  EXPECT_TRUE(TDebugHelper::IsFileLogged("/data/A.ttl"));
  EXPECT_FALSE(TDebugHelper::IsFileLogged("/data/B.ttl"));
  TDebugHelper::ClearLog();
  EXPECT_FALSE(TDebugHelper::IsFileLogged("/data/A.ttl"));
}
