// The scheduled tasks of this program: lines of the user's crontab that run
// a batch file at a time of day on chosen days of the week. Each line the
// program writes ends with a marker comment, by which it is listed again;
// every other line of the crontab is left exactly as it is.
#pragma once

#include <memory>
#include <string>
#include <vector>

// Where the crontab lives: the system's crontab command, or a stand-in.
class TCrontabStore {
public:
  virtual ~TCrontabStore() = default;
  // The whole table; empty when the user has none. Raises on failure.
  virtual std::string Read() = 0;
  // Replaces the whole table. Raises on failure.
  virtual void Write(const std::string& table) = 0;
};

// "crontab -l" and "crontab -".
std::unique_ptr<TCrontabStore> NewSystemCrontabStore();

struct TScheduledTask {
  std::string BatchFile;
  int Hour = 0;
  int Minute = 0;
  // 0 = Sunday … 6 = Saturday; empty means every day.
  std::vector<int> Days;

  // The crontab line, with the marker.
  std::string CronLine() const;
  // "Daily 07:30" or "Mon,Wed 07:30".
  std::string ScheduleText() const;
};

class TScheduledTasks {
public:
  explicit TScheduledTasks(TCrontabStore& store) : FStore(store) {}

  // The program's tasks in the order of the crontab.
  std::vector<TScheduledTask> List();
  // Raises "The batch file does not exist: " + path, or the store's error.
  void Add(const TScheduledTask& task);
  // Removes the index-th task of List.
  void Remove(int index);

  static constexpr const char* kMarker = "# Kestrelmoor task";

private:
  TCrontabStore& FStore;
};

// A task line written by this program, read back; false for any other line.
bool ParseScheduledTask(const std::string& line, TScheduledTask& task);
