// Scheduled tasks in the user's crontab.
#include "cmdline/UScheduledTasks.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>

#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace {

// The index is the cron day number, 0 for Sunday to 6 for Saturday.
constexpr std::array<const char*, 7> kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

class TSystemCrontabStore : public TCrontabStore {
public:
  std::string Read() override {
    std::string table;
    FILE* pipe = popen("crontab -l 2>/dev/null", "r");
    if (!pipe)
      throw Exception("Cannot run crontab.");
    std::array<char, 4096> buffer;
    // Reads until fread returns 0, in chunks of 4096 bytes, so a table of any length is read
    // whole.
    while (const size_t count = fread(buffer.data(), 1, buffer.size(), pipe))
      table.append(buffer.data(), count);
    // "no crontab for user" ends with 1 and says nothing on standard output.
    pclose(pipe);
    // The exit status is not checked, so a user without a crontab gets an empty table instead of
    // an error.
    return table;
  }

  void Write(const std::string& table) override {
    FILE* pipe = popen("crontab - 2>&1", "w");
    if (!pipe)
      throw Exception("Cannot run crontab.");
    // The write must take every byte, and crontab must exit normally with status 0. Otherwise the
    // new table counts as refused.
    const bool written = fwrite(table.data(), 1, table.size(), pipe) == table.size();
    const int status = pclose(pipe);
    if (!written || status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      throw Exception("crontab refused the new table.");
  }
};

// A path as one word of a crontab command: single quotes (a quote inside
// as '\''), and "%" escaped, which cron would read as a line break.
std::string CronQuoted(const std::string& path) {
  // For example, a'b%c becomes 'a'\''b\%c'.
  std::string out = "'";
  for (const char c : path) {
    if (c == '\'')
      out += "'\\''";
    else if (c == '%')
      out += "\\%";
    else
      out += c;
  }
  return out + "'";
}

// Reverses CronQuoted: each single quote is dropped, and a backslash takes the next character
// literally. So 'a'\''b\%c' reads back as a'b%c.
std::string CronUnquoted(const std::string& word) {
  std::string out;
  bool quoted = false;
  for (size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if (c == '\'')
      quoted = !quoted;
    else if (c == '\\' && i + 1 < word.size())
      out += word[++i];
    else
      out += c;
  }
  return out;
}

std::vector<std::string> Lines(const std::string& table) {
  return platform::SplitLines(table);
}

// Every line, the last one included, ends with a line feed, so the table handed to crontab always
// ends in one.
std::string Joined(const std::vector<std::string>& lines) {
  std::string table;
  for (const std::string& line : lines)
    table += line + "\n";
  return table;
}

} // namespace

std::unique_ptr<TCrontabStore> NewSystemCrontabStore() {
  return std::make_unique<TSystemCrontabStore>();
}

std::string TScheduledTask::CronLine() const {
  // An empty Days gives "*", which means every day.
  std::string days = "*";
  if (!Days.empty()) {
    days.clear();
    for (const int day : Days)
      days += (days.empty() ? "" : ",") + std::to_string(day);
  }
  // Minute 30, Hour 7, Days {1,3} and /x/run.sh give: 30 7 * * 1,3 '/x/run.sh' # Kestrelmoor task.
  return std::to_string(Minute) + " " + std::to_string(Hour) + " * * " + days + " " +
         CronQuoted(BatchFile) + " " + TScheduledTasks::kMarker;
}

std::string TScheduledTask::ScheduleText() const {
  char time[8];
  // The values are taken modulo 100, so each one fits the two-digit field and the 8-byte buffer.
  std::snprintf(time, sizeof time, "%02d:%02d", Hour % 100, Minute % 100);
  // Naming all seven days counts as daily, the same as an empty list.
  if (Days.empty() || Days.size() == kDayNames.size())
    return std::string("Daily ") + time;
  std::string days;
  // A day outside 0 to 6 makes kDayNames.at throw std::out_of_range.
  for (const int day : Days)
    days += (days.empty() ? "" : ",") + std::string(kDayNames.at(static_cast<size_t>(day)));
  return days + " " + time;
}

bool ParseScheduledTask(const std::string& line, TScheduledTask& task) {
  const std::string text = platform::Trim(line);
  // A line counts as a task only when the marker ends it, after trimming.
  if (!text.ends_with(TScheduledTasks::kMarker))
    return false;
  // The five time fields are read first, and whatever remains of the line is the command.
  std::istringstream fields(text.substr(0, text.size() - std::string(TScheduledTasks::kMarker).size()));
  std::string minute, hour, monthDay, month, days;
  if (!(fields >> minute >> hour >> monthDay >> month >> days))
    return false;
  std::string command;
  std::getline(fields, command);
  const auto minuteValue = platform::TryStrToInt(minute);
  const auto hourValue = platform::TryStrToInt(hour);
  // The code only checks that minute and hour are integers. A task must run in every month and on
  // any day of the month, as CronLine writes it.
  if (!minuteValue || !hourValue || monthDay != "*" || month != "*")
    return false;
  task = {};
  task.Minute = *minuteValue;
  task.Hour = *hourValue;
  if (days != "*") {
    std::istringstream list(days);
    // Entries that are not numbers, or lie outside 0 to 6, are dropped without notice. If none
    // remain, Days is empty and the task reads as daily.
    for (std::string day; std::getline(list, day, ',');)
      if (const auto value = platform::TryStrToInt(day); value && *value >= 0 && *value <= 6)
        task.Days.push_back(*value);
  }
  // The command is the quoted batch path, unquoted back to the plain path.
  task.BatchFile = CronUnquoted(platform::Trim(command));
  return true;
}

std::vector<TScheduledTask> TScheduledTasks::List() {
  std::vector<TScheduledTask> tasks;
  for (const std::string& line : Lines(FStore.Read()))
    if (TScheduledTask task; ParseScheduledTask(line, task))
      tasks.push_back(task);
  return tasks;
}

void TScheduledTasks::Add(const TScheduledTask& task) {
  std::error_code error;
  // Because of the error_code overload, a path that cannot be checked also counts as missing.
  if (!std::filesystem::is_regular_file(task.BatchFile, error))
    throw Exception("The batch file does not exist: " + task.BatchFile);
  std::vector<std::string> lines = Lines(FStore.Read());
  // The new task goes after every existing line, and all other lines keep their text and order.
  lines.push_back(task.CronLine());
  FStore.Write(Joined(lines));
}

void TScheduledTasks::Remove(int index) {
  std::vector<std::string> lines = Lines(FStore.Read());
  // Only lines that parse as tasks are counted, so an index matches the position in List. An index
  // with no matching task leaves the crontab unwritten.
  int seen = -1;
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    TScheduledTask task;
    // After erasing, the loop returns at once, so the iterator that erase invalidated is never
    // used again.
    if (ParseScheduledTask(*line, task) && ++seen == index) {
      lines.erase(line);
      FStore.Write(Joined(lines));
      return;
    }
  }
}
