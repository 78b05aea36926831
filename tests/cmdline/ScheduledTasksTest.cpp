// The program's lines in a crontab: added, listed and removed without
// touching the user's other lines.
#include "cmdline/UScheduledTasks.h"

#include <gtest/gtest.h>

#include "support/ErrorMessage.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

// Keeps the crontab text in memory, so the tests see exactly what TScheduledTasks reads and
// writes.
class TMemoryCrontab : public TCrontabStore {
public:
  std::string Read() override { return table; }
  void Write(const std::string& text) override { table = text; }
  std::string table;
};

} // namespace

TEST(ScheduledTasks, AddListAndRemoveKeepTheUsersOwnLines) {
  TempFolder folder;
  // The name holds a quote and a percent sign. In a crontab line an unescaped % ends the command,
  // so it must be written with a backslash.
  const std::string batch = folder.WriteFile("it's 100%.sh", "#!/bin/sh\n");
  TMemoryCrontab crontab;
  crontab.table = "# mine\nMAILTO=me\n5 4 * * * /usr/bin/backup\n";
  TScheduledTasks tasks(crontab);

  // Days 1 and 3 list as Mon,Wed, and an empty day list lists as Daily.
  tasks.Add({batch, 7, 30, {1, 3}});
  tasks.Add({batch, 23, 5, {}});
  const auto listed = tasks.List();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].BatchFile, batch); // quotes and "%" survive the crontab
  EXPECT_EQ(listed[0].ScheduleText(), "Mon,Wed 07:30");
  EXPECT_EQ(listed[1].ScheduleText(), "Daily 23:05");
  EXPECT_TRUE(crontab.table.starts_with("# mine\nMAILTO=me\n5 4 * * * /usr/bin/backup\n"));
  EXPECT_NE(crontab.table.find("\\%"), std::string::npos);

  // Remove takes an index into List(). Removing 0 drops the 07:30 entry and leaves the 23:05 one;
  // a second Remove restores the user's original text exactly.
  tasks.Remove(0);
  ASSERT_EQ(tasks.List().size(), 1u);
  EXPECT_EQ(tasks.List()[0].Hour, 23);
  tasks.Remove(0);
  EXPECT_EQ(crontab.table, "# mine\nMAILTO=me\n5 4 * * * /usr/bin/backup\n");
}

TEST(ScheduledTasks, AMissingBatchFileIsRefused) {
  TMemoryCrontab crontab;
  TScheduledTasks tasks(crontab);
  // Add checks that the batch file exists before writing, so the crontab stays empty.
  EXPECT_EQ(MessageOf([&] { tasks.Add({"/nowhere/run.sh", 1, 0, {}}); }),
            "The batch file does not exist: /nowhere/run.sh");
  EXPECT_TRUE(crontab.table.empty());
}
