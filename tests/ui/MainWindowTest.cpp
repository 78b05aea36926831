// The main window: its commands before and after logon, the tab strip of
// its child windows, logoff, the start dialog, and the logon form.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "QtEnvironment.h"
#include "TestDesktop.h"
#include "cmdline/ULaunchSetting.h"
#include "cmdline/UScheduledTasks.h"
#include "db/UDBLogon.h"
#include "db/UDBObjectFactory.h"
#include "support/TempFolder.h"
#include "ui/UDBConvertFormManager.h"
#include "ui/UDBInfoDlg.h"
#include "ui/UDBObjectView.h"
#include "ui/UTextViewerForm.h"
#include "ui/UDialogFactory.h"
#include "ui/UMDIPager.h"
#include "ui/UMainForm.h"
#include "ui/USqlForm.h"
#include "ui/USqliteLogonForm.h"
#include "ui/UTabRenameDlg.h"
#include "ui/UTaskListDlg.h"

using namespace testsupport;
using uitest::TMemoryCrontab;
using uitest::TTestDesktop;

namespace {

// Each test starts with a database file holding a table and a view, logged off, and a main form
// that is not logged on. LogOn connects and tells the form.
class MainWindowTest : public testing::Test {
protected:
  MainWindowTest() {
    // ShowLaunch is a global that enables the start dialog. The start-dialog test switches it off
    // and sets it back on when it ends.
    ShowLaunch = true;
    factory.GetLogon().CreateDatabase(database);
    factory.GetLogon().LogonFromParams({"sqlite_database=" + database});
    factory.GetConnection().ExecSQL("create table birds (name text); create view v as select 1");
    // Logging off here leaves the form's first state "not logged on" for every test.
    factory.GetLogon().Logoff();
  }

  void LogOn() {
    factory.GetLogon().LogonFromParams({"sqlite_database=" + database});
    // The form learns of the logon only through ShowLoggedOn; connecting alone leaves its commands
    // and tree as they were.
    form.ShowLoggedOn();
  }

  QTabBar& Tabs() { return *form.findChild<QTabBar*>("pcPages"); }

  // The caption of every open tab, and which one is active.
  std::pair<std::vector<QString>, QString> TabState() {
    std::vector<QString> captions;
    for (int i = 0; i < Tabs().count(); ++i)
      captions.push_back(Tabs().tabText(i));
    // Empty when no child window is active, for example after the last tab closes.
    const QMdiSubWindow* active = form.WorkArea().activeSubWindow();
    return {captions, active ? active->windowTitle() : QString()};
  }

  // Members initialise in declaration order, and each one needs the ones before it. The path needs
  // the folder, the desktop needs the factory, and the crontab reference and the form both need
  // the desktop.
  TempFolder folder;
  const std::string database = folder.Path("dest.db");
  TDBObjectFactory factory{"Sqlite"};
  TTestDesktop desktop{factory};
  TMemoryCrontab& crontab = desktop.crontab;
  TMainForm form{desktop.Services()};
};

} // namespace

TEST_F(MainWindowTest, CommandsAreEnabledByTheLogon) {
  // Commands that need a database are off before logon and on after it. Those in always stay on
  // either way, and Logon itself goes off once connected.
  const std::vector<QString> loggedOn = {
      "Logoff",          "Import 1 File to 1 Table", "Import N Files to 1 Table", "Open 1 To 1 Session",
      "Open N To 1 Session", "Sql Query",          "Open Sql File",             "Create Batch File",
      "View Table Data", "Select Task"};
  const std::vector<QString> always = {"Database Information", "Scheduled Tasks", "Settings",
                                       "Content",        "Show Log",       "Open Exception File",
                                       "Homepage",       "Support Email",  "Check Update",
                                       "About",          "Exit"};
  EXPECT_EQ(form.windowTitle(), "Kestrelmoor -- Not Logged On");
  EXPECT_TRUE(form.Command("Logon")->isEnabled());
  for (const QString& caption : loggedOn)
    EXPECT_FALSE(form.Command(caption)->isEnabled()) << caption.toStdString();
  for (const QString& caption : always)
    EXPECT_TRUE(form.Command(caption)->isEnabled()) << caption.toStdString();

  LogOn();
  EXPECT_EQ(form.windowTitle(), "Kestrelmoor");
  EXPECT_FALSE(form.Command("Logon")->isEnabled());
  for (const QString& caption : loggedOn)
    EXPECT_TRUE(form.Command(caption)->isEnabled()) << caption.toStdString();
  // The tree lists the database's tables and views.
  const QTreeWidget& tree = *form.findChild<QTreeWidget*>("tvObjects");
  ASSERT_EQ(tree.topLevelItemCount(), 1);
  const QTreeWidgetItem& root = *tree.topLevelItem(0);
  ASSERT_EQ(root.childCount(), 2);
  EXPECT_EQ(root.child(0)->text(0), "Tables");
  EXPECT_EQ(root.child(0)->child(0)->text(0), "birds");
  EXPECT_EQ(root.child(1)->text(0), "Views");
  EXPECT_EQ(root.child(1)->child(0)->text(0), "v");
}

TEST_F(MainWindowTest, ClosingATabActivatesTheOneBeforeItOrTheLast) {
  LogOn();
  for (const char* name : {"a", "b", "c"}) {
    form.FormManager().NewQuery();
    // The page just opened is the last, at PageCount() - 1, and is captioned "a", "b", then "c".
    form.Pager().RenamePage(form.Pager().PageCount() - 1, name);
  }
  EXPECT_FALSE(Tabs().isHidden());
  EXPECT_EQ(TabState().first, (std::vector<QString>{"a", "b", "c"}));

  // Closing "a" at index 0 leaves "b", "c", and the last, "c", becomes active. Closing "c" at
  // index 1 then activates the tab before it, "b".
  form.Pager().ClosePage(0); // the first: the last becomes active
  EXPECT_EQ(TabState(), std::make_pair(std::vector<QString>{"b", "c"}, QString("c")));
  form.Pager().ClosePage(1); // not the first: the one before it
  EXPECT_EQ(TabState(), std::make_pair(std::vector<QString>{"b"}, QString("b")));
  form.Pager().ClosePage(0);
  EXPECT_EQ(Tabs().count(), 0);
  EXPECT_TRUE(Tabs().isHidden());
}

TEST_F(MainWindowTest, RenamingATabRenamesItsWindowAndBlanksChangeNothing) {
  LogOn();
  form.FormManager().NewQuery();
  // A new query window's caption starts with a space. A name of only blanks is ignored, and the
  // caption stays as it was.
  EXPECT_EQ(Tabs().tabText(0), " Query");
  form.Pager().RenamePage(0, "   ");
  EXPECT_EQ(Tabs().tabText(0), " Query");
  // Through the dialog, as the tab's pop-up menu opens it.
  uitest::WhenModal([](QWidget& dialog) {
    dialog.findChild<QLineEdit*>("edtNewName")->setText("Birds by size");
    static_cast<QDialog&>(dialog).accept();
  });
  form.Pager().RenamePageWithDialog(0);
  EXPECT_EQ(Tabs().tabText(0), "Birds by size");
  EXPECT_EQ(form.Pager().Page(0)->windowTitle(), "Birds by size");
}

TEST_F(MainWindowTest, LogoffClosesEveryChildWindow) {
  LogOn();
  // ShowSql opens a second page whose result is still being read, so Logoff must close it while
  // its statement is open on the connection.
  form.FormManager().NewQuery();
  // A result still being read holds a statement on the connection.
  form.FormManager().ShowSql(
      "with recursive n(i) as (select 1 union all select i + 1 from n limit 5000) select i from n");
  EXPECT_EQ(form.Pager().PageCount(), 2);
  form.Logoff();
  EXPECT_FALSE(form.LoggedOn());
  EXPECT_EQ(form.Pager().PageCount(), 0);
  EXPECT_TRUE(form.WorkArea().subWindowList().isEmpty());
  EXPECT_TRUE(Tabs().isHidden());
  EXPECT_EQ(form.windowTitle(), "Kestrelmoor -- Not Logged On");
  EXPECT_EQ(form.findChild<QTreeWidget*>("tvObjects")->topLevelItemCount(), 0);
  EXPECT_TRUE(form.Command("Logon")->isEnabled());
}

TEST_F(MainWindowTest, TheStartDialogComesOnceARunAndNotWhenSwitchedOff) {
  LogOn();
  int shown = 0;
  const auto closeStartDialog = [&](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Start a task - Kestrelmoor");
    ++shown;
    static_cast<QDialog&>(dialog).reject();
  };
  uitest::WhenModal(closeStartDialog);
  form.StartUp();
  EXPECT_EQ(shown, 1);
  // The dialog comes at most once per form; a second StartUp on the same form shows nothing.
  form.StartUp(); // again in the same run: no dialog
  EXPECT_EQ(shown, 1);

  // Switched off in the dialog itself: the next run shows none, but the
  // "Select Task" button still does.
  TMainForm next(desktop.Services());
  uitest::WhenModal([&](QWidget& dialog) {
    // Ticking the box in the dialog clears ShowLaunch, so a new form's StartUp shows no dialog,
    // while ShowStartTask opens it regardless.
    dialog.findChild<QCheckBox*>("chkNotShow")->click();
    closeStartDialog(dialog);
  });
  next.ShowStartTask();
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(ShowLaunch);
  TMainForm third(desktop.Services());
  third.StartUp();
  EXPECT_EQ(shown, 2);
  uitest::WhenModal(closeStartDialog);
  third.ShowStartTask();
  EXPECT_EQ(shown, 3);
  // Set back on so that later tests begin with the start dialog enabled.
  ShowLaunch = true;
}

TEST_F(MainWindowTest, TheLogonFormCreatesConnectsAndSaysWhy) {
  TSqliteLogonForm logon(factory.GetLogon());
  EXPECT_EQ(logon.windowTitle(), "Logon - Kestrelmoor");
  // A name of blanks is refused before any connection is tried.
  logon.FileEdit()->setText("  ");
  EXPECT_FALSE(logon.Connect());
  EXPECT_EQ(logon.MessageText(), "Please input Sqlite file name.");

  // A file that is no database.
  const std::string text = folder.WriteFile("notes.db", std::string(4096, 'x'));
  logon.FileEdit()->setText(QString::fromStdString(text));
  EXPECT_FALSE(logon.Connect());
  EXPECT_EQ(logon.StatusText(), "Cannot Connect.");
  EXPECT_TRUE(logon.MessageText().endsWith("  Sqlite file: " + QString::fromStdString(text)))
      << logon.MessageText().toStdString();

  // A new file is made and opened, and kept among the recent databases.
  const std::string fresh = folder.Path("fresh.db");
  logon.FileEdit()->setText(QString::fromStdString(fresh));
  EXPECT_TRUE(logon.Connect());
  EXPECT_EQ(logon.StatusText(), "Connected.");
  EXPECT_TRUE(FileExists(fresh));
  // A second logon form lists the new file in its recent box, so the recent list outlives the form
  // that added it.
  TSqliteLogonForm again(factory.GetLogon());
  EXPECT_GE(again.RecentBox()->findText(QString::fromStdString(fresh)), 0);
  factory.GetLogon().Logoff();
}

TEST_F(MainWindowTest, ScheduledTasksListTheProgramsLines) {
  const std::string batch = folder.WriteFile("run.sh", "#!/bin/sh\n");
  // A line the program did not make is kept through both the add and the delete.
  crontab.table = "1 2 * * * /bin/other\n";
  TScheduledTasks(crontab).Add({batch, 6, 15, {1, 2, 3, 4, 5}});
  TTaskListDlg dialog(crontab);
  ASSERT_EQ(dialog.List()->topLevelItemCount(), 1);
  EXPECT_EQ(dialog.List()->topLevelItem(0)->text(0), QString::fromStdString(batch));
  // Days 1 to 5 show as Mon through Fri, and the hour and minute are padded to 06:15. Only the
  // program's own line is listed.
  EXPECT_EQ(dialog.List()->topLevelItem(0)->text(1), "Mon,Tue,Wed,Thu,Fri 06:15");
  dialog.List()->setCurrentItem(dialog.List()->topLevelItem(0));
  dialog.DeleteSelected();
  EXPECT_EQ(dialog.List()->topLevelItemCount(), 0);
  EXPECT_EQ(crontab.table, "1 2 * * * /bin/other\n");
}

TEST_F(MainWindowTest, EveryControlHasANameAScreenReaderCanSay) {
  LogOn();
  form.FormManager().NewQuery();
  TSqliteLogonForm logon(factory.GetLogon());
  TTaskListDlg tasks(crontab);
  TDBInfoDlg information(factory);
  TTextViewerForm viewer;
  for (QWidget* window :
       std::initializer_list<QWidget*>{&form, &logon, &tasks, &information, &viewer})
    for (QWidget* control : window->findChildren<QWidget*>()) {
      // Only the widget kinds a user can operate are checked.
      const bool interactive = qobject_cast<QAbstractButton*>(control) ||
                               qobject_cast<QLineEdit*>(control) ||
                               qobject_cast<QComboBox*>(control) ||
                               qobject_cast<QTreeWidget*>(control) ||
                               qobject_cast<QPlainTextEdit*>(control) ||
                               qobject_cast<QTableView*>(control);
      // The spin box's inner edit and the children of combo boxes are skipped. They belong to a
      // composite control that carries the name.
      if (!interactive || control->objectName() == "qt_spinbox_lineedit" ||
          control->parentWidget()->inherits("QComboBox"))
        continue;
      EXPECT_FALSE(uitest::AccessibleName(*control).isEmpty())
          << window->objectName().toStdString() << ": " << control->metaObject()->className()
          << " " << control->objectName().toStdString();
    }
}
