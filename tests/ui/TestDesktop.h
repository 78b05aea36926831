// What a desktop window needs, made for a test: the RDF session object
// factory, a session manager with a batch-file creator over the test's
// database, and a crontab kept in memory.
#pragma once

#include <string>

#include "app/URdfToDBSessionObjectFactory.h"
#include "cmdline/ULogonBatchFileCreator.h"
#include "cmdline/UScheduledTasks.h"
#include "cmdline/USessionManager.h"
#include "db/UDBLogon.h"
#include "db/UDBObjectFactory.h"
#include "ui/UDesktopServices.h"

namespace uitest {

class TMemoryCrontab : public TCrontabStore {
public:
  std::string Read() override { return table; }
  void Write(const std::string& text) override { table = text; }
  std::string table;
};

class TTestDesktop {
public:
  explicit TTestDesktop(TDBObjectFactory& factory) : FFactory(factory) {
    batchFiles.SetDestLogonOption(factory.GetLogon().LogonOption());
    sessions.SetBatchFileCreator(&batchFiles);
  }
  TTestDesktop(const TTestDesktop&) = delete;
  TTestDesktop& operator=(const TTestDesktop&) = delete;

  TDesktopServices Services() { return {FFactory, sessionFactory, sessions, crontab}; }

  TMemoryCrontab crontab;
  TRdfToDBSessionObjectFactory sessionFactory;
  TLogonBatchFileCreator batchFiles;
  TSessionManager sessions;

private:
  TDBObjectFactory& FFactory;
};

} // namespace uitest
