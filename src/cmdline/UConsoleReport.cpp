// The user's lines on standard error.
#include "cmdline/UConsoleReport.h"

#include <cstdio>
#include <regex>

#include "convert/UConvertSession.h"
#include "convert/UConvertStatus.h"
#include "convert/UFileSourceOptions.h"
#include "convert/USourceOptions.h"
#include "convert/USourceSetOptions.h"
#include "log/ULogger.h"
#include "platform/StatusLine.h"
#include "platform/Text.h"

namespace {

// Values of a refused row are shown this long at most.
constexpr size_t kShownValueChars = 40;

// Either CR or LF ends a line, so CRLF, a lone CR and LF all split; lines blank after trimming are
// dropped, but kept lines are not trimmed: "a\r\n\r\n b" gives "a" and " b".
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      if (!platform::Trim(line).empty())
        lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!platform::Trim(line).empty())
    lines.push_back(line);
  return lines;
}

// "In TConvertSessionExecutor.Execute, ", "In ConvertSession.ConfigOne(1), ",
// "TTableDestOptions.LoadFromFile, ", "TConvertSessionExecutor: " (a class
// name has small letters: "TEXT: " is no place).
const std::regex& PlacePrefix() {
  // Anchored at the start, it matches "In NAME, " or "In NAME(n), ", or a T-name with at least one
  // small letter, optionally ".Method" or ".Method(n)", followed by ", " or ": ".
  static const std::regex place(
      R"(^(In [A-Za-z_][A-Za-z0-9_.]*(\(\d*\))?, |T[A-Z][A-Z0-9_]*[a-z][A-Za-z0-9_]*(\.[A-Za-z_][A-Za-z0-9_]*(\(\d*\))?)?(, |: )))");
  return place;
}

// "TOneByOneExecutor.SetValue name": the column a value was refused for.
const std::regex& SetValuePlace() {
  static const std::regex place(R"(^T[A-Z][A-Za-z0-9_]*\.SetValue (.*)$)");
  return place;
}

// A loader's warning: "FILE, line L, column C: reason" (no column: 0).
const std::regex& LoaderWarning() {
  // The lazy first group ends the file name at the first ", line N" after which the rest still
  // fits; [\s\S] lets the reason run over several lines, which "." would not.
  static const std::regex warning(R"(^(.+?), line (\d+)(?:, column (\d+))?: ([\s\S]*)$)");
  return warning;
}

// A loader's closing count: "FILE: N warnings in all, the first 100 of them logged".
const std::regex& WarningTotal() {
  static const std::regex total(R"(^.*: \d+ warnings in all, the first \d+ of them logged$)");
  return total;
}

// Lines of the log that say it more plainly on a terminal.
struct TPlainText {
  std::regex said;
  const char* meant;
};

const std::vector<TPlainText>& PlainTexts() {
  // UserText uses only the first pattern that matches a whole line, and the $n groups carry the
  // captured parts: "Can not via cmd login database /x.db. locked" becomes "cannot open the
  // database /x.db: locked".
  static const std::vector<TPlainText> texts = {
      {std::regex(R"(^Can not logon (Target|Source) DB, no cmd params, no ini values\.$)"),
       "no database was given"},
      {std::regex(R"(^Can not via (cmd|ini) login database (.*?)\. (.*)$)"),
       "cannot open the database $2: $3"},
      {std::regex(R"(^exception: (.*)$)"), "$1"},
      {std::regex(R"(^ReadColumnCount: (\d+) > WriteColumnCount: (\d+),.*$)"),
       "the source gives $1 columns and the destination takes $2 (see DestTable, DestFields "
       "and SelectedColumnNames)"},
  };
  return texts;
}

std::string Plural(int count, const std::string& noun) {
  // Plural(1, "row") gives "1 row", Plural(0, "row") "0 rows".
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

} // namespace

std::string UserText(const std::string& message) {
  std::string text = message;
  // A database error: the statement, an empty line, the database's message.
  for (const char* blankLine : {"\r\n\r\n", "\n\n"})
    if (const size_t at = text.rfind(blankLine); at != std::string::npos) {
      text = text.substr(at + std::string(blankLine).size());
      break;
    }
  std::string result;
  std::string pending; // "column NAME" of a refused value, before its message
  for (std::string line : LinesOf(text)) {
    line = platform::Trim(line);
    std::smatch match;
    // A SetValue line is not shown; its column prefixes the next line that stays non-empty, and
    // when no such line follows, it is dropped.
    if (std::regex_match(line, match, SetValuePlace())) {
      pending = "column " + match[1].str() + ": ";
      continue;
    }
    // Prefixes are stripped one after another, so "In A.B, TFoo.Bar: msg" becomes "msg"; every
    // match takes at least one character, so the loop ends.
    for (std::smatch place; std::regex_search(line, place, PlacePrefix());)
      line = line.substr(static_cast<size_t>(place.length(0)));
    if (line.empty())
      continue;
    for (const TPlainText& plain : PlainTexts())
      if (std::regex_match(line, plain.said)) {
        line = std::regex_replace(line, plain.said, plain.meant);
        break;
      }
    result += (result.empty() ? "" : "\n") + pending + line;
    pending.clear();
  }
  return result;
}

class TConsoleReport::TAppender : public TLogAppender {
public:
  TAppender(TConsoleReport& report, bool warningsOnly)
      : FReport(report), FWarningsOnly(warningsOnly) {
    // Both appenders are set to warning level; FWarningsOnly then also drops errors for the
    // conversion's logger.
    SetLevelWarn();
  }
  void Append(const std::string& line) override { FReport.LogLine(line, FWarningsOnly); }

private:
  TConsoleReport& FReport;
  bool FWarningsOnly;
};

TConsoleReport::TConsoleReport(std::string programName)
    : FProgramName(std::move(programName)),
      FCommandLineAppender(std::make_unique<TAppender>(*this, false)),
      FWarningAppender(std::make_unique<TAppender>(*this, true)) {}

TConsoleReport::~TConsoleReport() = default;

TLogAppender& TConsoleReport::CommandLineAppender() {
  return *FCommandLineAppender;
}

TLogAppender& TConsoleReport::WarningAppender() {
  return *FWarningAppender;
}

void TConsoleReport::Write(const std::string& text) {
  // Text that is empty or only blank lines writes nothing and leaves any progress line alone;
  // otherwise all lines go out in one fwrite and are flushed, so they appear together.
  std::string out;
  for (const std::string& line : LinesOf(text))
    out += FProgramName + ": " + line + "\n";
  if (out.empty())
    return;
  platform::ClearStatusLine();
  std::fwrite(out.data(), 1, out.size(), stderr);
  std::fflush(stderr);
}

void TConsoleReport::Error(const std::string& text) {
  // With logfile=- the log already puts errors on standard error, so they are not repeated; text
  // that UserText reduces to nothing writes nothing.
  if (FLogOnStandardError)
    return;
  if (const std::string user = UserText(text); !user.empty())
    Write("error: " + user);
}

void TConsoleReport::ErrorAt(const std::string& where, const std::string& text) {
  // An empty place falls back to Error, so the line has no empty "WHERE: " part.
  if (where.empty() || FLogOnStandardError) {
    Error(text);
    return;
  }
  if (const std::string user = UserText(text); !user.empty())
    Write(where + ": error: " + user);
}

void TConsoleReport::WarningAt(const std::string& where, const std::string& text) {
  // Unlike Error, the text is written as given: no UserText and no test of FLogOnStandardError.
  Write((where.empty() ? "" : where + ": ") + "warning: " + text);
}

void TConsoleReport::Hint(const std::string& text) {
  if (!text.empty())
    Write("hint: " + text);
}

void TConsoleReport::LogLine(const std::string& line, bool warningsOnly) {
  // A line starting with the warning tag is a warning; any other line that passed the appender's
  // level is treated as an error; the message is what follows the first tab, or the whole line
  // when it has none.
  const bool warning = line.starts_with(LevelTag(llWarn));
  if (FLogOnStandardError || (warningsOnly && !warning))
    return;
  const size_t tab = line.find('\t');
  const std::string message = tab == std::string::npos ? line : line.substr(tab + 1);
  if (warning)
    Warning(message);
  else
    Error(message);
}

void TConsoleReport::Warning(const std::string& message) {
  if (std::regex_match(message, WarningTotal()))
    return; // the report counts for itself
  std::smatch match;
  if (!std::regex_match(message, match, LoaderWarning())) {
    Write("warning: " + UserText(message));
    return;
  }
  // A place in a file: the first few of a file; the reader counts them all.
  std::string place = match[1].str() + ":" + match[2].str();
  if (match[3].matched)
    place += ":" + match[3].str();
  const std::string text = place + ": warning: " + UserText(match[4].str());
  std::set<std::string>& shown = FShownWarnings[match[1].str()];
  if (shown.size() >= kShownOfAKind || !shown.insert(text).second)
    return;
  Write(text);
}

void TConsoleReport::BeginSource(const std::string& source) {
  FSource = source;
  FRejected = 0;
}

void TConsoleReport::EndSource(int warnings) {
  const auto shown = FShownWarnings.find(FSource);
  // more is the reader's total minus those shown for this source: 12 warnings with 5 shown gives
  // "7 more warnings"; 8 rejected rows give "3 more rejected rows". The entry is erased, so a file
  // that is read again warns again.
  const int more = warnings - (shown == FShownWarnings.end() ? 0 : static_cast<int>(shown->second.size()));
  if (more > 0 && !FLogOnStandardError)
    Write(FSource + ": warning: " + Plural(more, "more warning") +
          " (the log has the first 100)");
  if (FRejected > kShownOfAKind)
    Write((FSource.empty() ? "" : FSource + ": ") + "error: " +
          Plural(FRejected - kShownOfAKind, "more rejected row") +
          " (the rejected-row file has them all)");
  if (shown != FShownWarnings.end())
    FShownWarnings.erase(shown);
  FRejected = 0;
}

void TConsoleReport::RejectedRow(const std::string& text) {
  // The count rises for every row, even after the fifth, so EndSource knows the total; with
  // logfile=- the test short-circuits, nothing is counted and no rejected-row line follows.
  if (FLogOnStandardError || ++FRejected > kShownOfAKind)
    return;
  ErrorAt(FSource, text);
}

void TConsoleReport::Summary(const std::string& session, const std::string& reason,
                             const TRunCounts& counts) {
  // EndSource with no warnings gives more ≤ 0, so it only closes the rejected-row count of a
  // source still open; then the shown warnings of every file are forgotten.
  EndSource();
  FShownWarnings.clear();
  Write(session + ": " + reason + "; " + Plural(counts.Stored, "row") + " stored, " +
        std::to_string(counts.Rejected) + " rejected, " + std::to_string(counts.NotStored) +
        " not stored, " + Plural(counts.Skipped, "statement") + " skipped");
}

std::string TConsoleReportOutputer::CurrentSource() const {
  const TSourceOptions& source = FSession.SourceSetOptions().SourceOptions();
  // A file source's data file is preferred when it is set; otherwise, or for other sources, the
  // source's own name is used.
  if (const auto* file = dynamic_cast<const TFileSourceOptions*>(&source);
      file && !file->GetDataFile().empty())
    return file->GetDataFile();
  return source.GetSourceName();
}

void TConsoleReportOutputer::Output(const std::string& text) {
  // This works as a small state machine: "Convert Failed" sets 1, the next line (the place) is
  // skipped and sets 2, the third is reported as the item's error and resets to 0; any other line
  // is ignored.
  if (text == "Convert Failed") {
    FFailureLine = 1;
    return;
  }
  if (FFailureLine == 1) { // where it failed: for the log only
    FFailureLine = 2;
    return;
  }
  if (FFailureLine == 2) {
    FFailureLine = 0;
    FReport.ErrorAt(FInItem ? FReport.Source() : CurrentSource(), text);
    // Ending the source here clears FInItem, so the OnEnd that follows does not end it a second
    // time.
    if (FInItem) {
      FReport.EndSource();
      FInItem = false;
    }
  }
}

void TConsoleReportOutputer::OnError(TConvertStatus& status) {
  const std::string& error = status.LastError;
  // Not a record: the failure of the item (reported when it ends), or the
  // note of the rejected-row file.
  if (error.starts_with("On record index ")) {
    static const std::regex badFile(R"(Please see the Bad File: (.*)\.$)");
    std::smatch match;
    if (std::regex_search(error, match, badFile))
      FBadFile = match[1].str();
    return;
  }
  // The record's place and value on the first line, the message after it.
  static const std::regex row(R"(\bRow (\d+))");
  static const std::regex column(R"(Col: \d+ \[([^\]]*)\], Value: ([^\r\n]*))");
  const size_t lineEnd = error.find_first_of("\r\n");
  const std::string place = error.substr(0, lineEnd);
  // The message starts at the line break, which LinesOf drops; without a line break the message is
  // empty and only the place is reported.
  std::string message = UserText(lineEnd == std::string::npos ? "" : error.substr(lineEnd));
  std::string where;
  std::smatch match;
  // "Row 3, Col: 2 [name], Value: x" gives where = row 3, column name, value "x"; values longer
  // than 40 UTF-8 characters are cut and end in "...".
  if (std::regex_search(place, match, row))
    where = "row " + match[1].str();
  if (std::regex_search(place, match, column)) {
    std::string value = match[2].str();
    if (platform::Utf8Length(value) > kShownValueChars)
      value = platform::Utf8Left(value, kShownValueChars) + "...";
    const std::string name = "column " + match[1].str();
    where += (where.empty() ? "" : ", ") + name + ", value \"" + value + "\"";
    // UserText turned a SetValue place into "column NAME: ", which where already says, so it is
    // removed once.
    if (message.starts_with(name + ": "))
      message.erase(0, name.size() + 2);
  }
  FReport.RejectedRow(where.empty() ? message : where + ": " + message);
}

void TConsoleReportOutputer::OnBreak(TConvertStatus& status) {
  static const std::regex limit(R"(Maxinum error count \((\d+)\) exceeded)");
  std::smatch match;
  // "Maxinum error count (10) exceeded" becomes "stopped after more than 10 rejected rows
  // (ErrorsToAllow=10)"; any other message is kept after "stopped: ".
  if (std::regex_search(status.BreakMessage, match, limit))
    FBreakReason = "stopped after more than " + match[1].str() +
                   " rejected rows (ErrorsToAllow=" + match[1].str() + ")";
  else
    FBreakReason = "stopped: " + UserText(status.BreakMessage);
}

void TConsoleReportOutputer::OnStart(TConvertStatus&) {
  // FInItem marks an open source, so either a reported failure or OnEnd closes it, but not both.
  FInItem = true;
  FReport.BeginSource(CurrentSource());
}

void TConsoleReportOutputer::OnEnd(TConvertStatus& status) {
  if (!FInItem)
    return;
  FInItem = false;
  FReport.EndSource(status.WarningCount);
}
