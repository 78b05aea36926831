// Renders every window and dialog of the desktop program into PNG files,
// so that all of them can be looked at at once: into $KESTREL_SHOTS_DIR,
// or a temporary folder when it is not set (then the test only checks that
// each picture was made).
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <gtest/gtest.h>

#include "QtEnvironment.h"
#include "TestDesktop.h"
#include "cmdline/UScheduledTasks.h"
#include "db/UDBLogon.h"
#include "db/UDBObjectFactory.h"
#include "support/TempFolder.h"
#include "ui/UDBConvertFormManager.h"
#include "ui/UErrorReportDlg.h"
#include "ui/ULoadOptionDlg.h"
#include "ui/ULogViewDlg.h"
#include "ui/UMDIPager.h"
#include "ui/UMainForm.h"
#include "ui/USqlForm.h"
#include "ui/USelectSourceFileTypeDlg.h"
#include "ui/USqliteLogonForm.h"
#include "ui/UStartTaskDlg.h"
#include "ui/UTabRenameDlg.h"
#include "ui/UTaskListDlg.h"

using namespace testsupport;
using uitest::TMemoryCrontab;
using uitest::TTestDesktop;

namespace {

class ScreenshotTour : public testing::Test {
protected:
  ScreenshotTour() {
    const char* wanted = std::getenv("KESTREL_SHOTS_DIR");
    folder = wanted && *wanted ? QString(wanted) : QString::fromStdString(temp.Path("shots"));
    QDir().mkpath(folder);
  }

  // Shows the window, lets it lay itself out, and saves its picture.
  void Shoot(QWidget& window, const QString& name) {
    window.show();
    window.activateWindow();
    for (int i = 0; i < 5; ++i)
      QApplication::processEvents();
    const QString file = folder + "/" + name + ".png";
    ASSERT_TRUE(window.grab().save(file)) << file.toStdString();
    EXPECT_GT(QFileInfo(file).size(), 1000) << file.toStdString();
    ++shots;
  }

  TempFolder temp;
  QString folder;
  int shots = 0;
};

} // namespace

TEST_F(ScreenshotTour, EveryWindowOfTheDesktopShell) {
  TDBObjectFactory factory("Sqlite");
  const std::string database = temp.Path("birds.db");
  factory.GetLogon().CreateDatabase(database);
  factory.GetLogon().LogonFromParams({"sqlite_database=" + database});
  factory.GetConnection().ExecSQL(
      "create table birds (name text, wingspan integer, first_seen date);"
      "create table places (name text); create view big_birds as select * from birds");
  TTestDesktop desktop(factory);
  TMemoryCrontab& crontab = desktop.crontab;
  const std::string batch = temp.WriteFile("birds.sh", "#!/bin/sh\n");
  TScheduledTasks(crontab).Add({batch, 6, 30, {1, 3, 5}});

  TMainForm mainForm(desktop.Services());
  mainForm.resize(1280, 800);
  factory.GetLogon().Logoff();
  Shoot(mainForm, "01-main-window-not-logged-on");
  factory.GetLogon().LogonFromParams({"sqlite_database=" + database});
  mainForm.ShowLoggedOn();
  Shoot(mainForm, "02-main-window-logged-on");
  mainForm.FormManager().NewQuery().SetSql("select name, wingspan\n  from birds\n order by 2 desc");
  mainForm.FormManager().ShowSql("select count(*) from places");
  Shoot(mainForm, "03-main-window-with-sql-windows");

  TSqliteLogonForm logon(factory.GetLogon());
  logon.FileEdit()->setText(QString::fromStdString(database));
  Shoot(logon, "04-logon");
  TStartTaskDlg start;
  Shoot(start, "05-start-task");
  TSelectSourceFileTypeDlg selectType;
  Shoot(selectType, "06-select-convert-type");
  TLoadOptionDlg options;
  Shoot(options, "07-options");
  TLogViewDlg log;
  Shoot(log, "08-log");
  TTaskListDlg tasks(crontab);
  Shoot(tasks, "09-scheduled-tasks");
  TTaskEditDlg newTask(QString::fromStdString(batch));
  Shoot(newTask, "10-new-scheduled-task");
  TTabRenameDlg rename;
  rename.findChild<QLineEdit*>("edtCurrentName")->setText(" Query");
  Shoot(rename, "11-rename-tab");
  TErrorReportDlg error("Can not via cmd login database /data/birds.db. unable to open database file");
  Shoot(error, "12-error-report");
  // A menu, open.
  QMenu* file = mainForm.menuBar()->findChildren<QMenu*>().front();
  file->popup(mainForm.mapToGlobal(QPoint(10, 30)));
  Shoot(*file, "13-file-menu");
  file->close();
  EXPECT_EQ(shots, 13);
}
