// The page framework: packages find their controls by name, views hold
// their events back while the program fills them, controllers move values
// and wrap their failures.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <gtest/gtest.h>

#include "QtEnvironment.h"
#include "convert/UConvertMiscOptions.h"
#include "platform/Exception.h"
#include "support/ErrorMessage.h"
#include "support/RecordingLog.h"
#include "ui/UDataConvertController.h"
#include "ui/UTableDestUIPackage.h"

using namespace testsupport;

namespace {

// A host dialog with the destination controls, some of them left out.
std::unique_ptr<QDialog> DestHost(bool withSchemaBox, bool withTableList) {
  // Every control is a child of the host, which owns and deletes them with itself. The schema
  // label is always present; the schema box and the table list are each optional.
  auto host = std::make_unique<QDialog>();
  host->setObjectName("DestDlg");
  const auto add = [&](QWidget* control, const char* name) { control->setObjectName(name); };
  add(new QLabel(host.get()), "lblDestSchema");
  if (withSchemaBox)
    add(new QComboBox(host.get()), "cbbDestSchema");
  if (withTableList)
    add(new QTableView(host.get()), "grdTableList");
  add(new QComboBox(host.get()), "cbbDestTable");
  add(new QPushButton(host.get()), "btnNewTable");
  add(new QPushButton(host.get()), "btnRefreshTables");
  add(new QComboBox(host.get()), "cbbLoadType");
  add(new QLabel(host.get()), "lblUpdateKey");
  add(new QComboBox(host.get()), "cbbUpdateKey");
  return host;
}

// A page of one line edit over the misc options' log file.
class TLogFileView : public TDataConvertView {
public:
  explicit TLogFileView(QLineEdit& edit) : Edit(edit) {
    // The view reports textChanged as a change unless its events are held.
    RegisterEvent(&Edit, SIGNAL(textChanged(QString)));
  }
  QLineEdit& Edit;
};

class TLogFilePackage : public TPartUIPackage {
public:
  // Find looks the control up by object name under the host, and throws when it is missing or of
  // another class.
  void BindControls(QWidget& host) override { Edit = Find<QLineEdit>(host, "edtLogFile"); }
  QLineEdit* Edit = nullptr;
};

class TLogFileController : public TDataConvertController {
public:
  void CreateView() override {
    // The package is fetched under its class name; a package of another class makes SetPackage
    // throw.
    FView = std::make_unique<TLogFileView>(*PackageAs<TLogFilePackage>("TLogFilePackage").Edit);
  }
  void OptionsToView() override {
    // Held events keep the program's own setText from reaching the change callback as if the user
    // had typed it.
    FView->HoldEvents();
    Edit().setText(QString::fromStdString(Misc().LogFile));
    FView->ReleaseEvents();
  }
  void ViewToOptions() override {
    // Lets a test make saving fail, to see how the base class wraps the exception.
    if (failSave)
      throw Exception("the disk is gone");
    Misc().LogFile = Edit().text().toStdString();
  }
  QLineEdit& Edit() const { return static_cast<TLogFileView&>(*FView).Edit; }
  TConvertMiscOptions& Misc() const { return static_cast<TConvertMiscOptions&>(*FOptions); }
  bool failSave = false;
};

} // namespace

TEST(PageFramework, PackagesFindTheirControlsByName) {
  auto host = DestHost(true, false);
  TTableDestUIPackage package;
  package.BindControls(*host); // the table list is optional
  EXPECT_NE(package.Schema.Schema, nullptr);
  EXPECT_EQ(package.Schema.TableList, nullptr);
  EXPECT_NE(package.Table.UpdateKey, nullptr);

  EXPECT_EQ(MessageOf([&] { package.BindControls(*DestHost(false, true)); }),
            "Can not find 'cbbDestSchema' in 'DestDlg'");
  // A control of another kind under the name.
  auto wrong = DestHost(true, true);
  // The real combo box gives up the name to a label, so the name is found but the class is wrong.
  wrong->findChild<QComboBox*>("cbbLoadType")->setObjectName("other");
  (new QLabel(wrong.get()))->setObjectName("cbbLoadType");
  EXPECT_EQ(MessageOf([&] { package.BindControls(*wrong); }), "Invalid class typecast");
}

TEST(PageFramework, HeldEventsDoNotComeBackAsEdits) {
  QLineEdit edit;
  edit.setObjectName("edtLogFile");
  TLogFileView view(edit);
  std::vector<QObject*> changes;
  view.SetOnChange([&](QObject* sender) { changes.push_back(sender); });

  edit.setText("one");
  EXPECT_EQ(changes, std::vector<QObject*>{&edit});
  view.HoldEvents();
  EXPECT_TRUE(view.EventsHeld());
  // While held, the change is swallowed; releasing does not replay it, so the count stays at 1.
  edit.setText("two"); // the program fills the page
  EXPECT_EQ(changes.size(), 1u);
  view.ReleaseEvents();
  edit.setText("three");
  EXPECT_EQ(changes.size(), 2u);
}

TEST(PageFramework, ControllersLoadWithoutEchoAndSaveOnEdits) {
  QDialog host;
  auto* edit = new QLineEdit(&host);
  edit->setObjectName("edtLogFile");
  TLogFilePackage package;
  package.BindControls(host);
  TConvertMiscOptions options;
  options.LogFile = "/tmp/run.log";
  TLogFileController controller;
  controller.SetOptions(&options);
  controller.SetPackage(&package);
  int notices = 0;
  controller.SetOnChange([&](QObject*) { ++notices; });

  // Loading holds events, so filling the edit neither counts as a notice nor writes back to the
  // options.
  controller.LoadSessionOptions(); // no edit of the user's
  EXPECT_EQ(edit->text(), "/tmp/run.log");
  EXPECT_EQ(notices, 0);
  // A user's edit is both saved into the options and reported once.
  edit->setText("/tmp/other.log"); // the user's edit
  EXPECT_EQ(options.LogFile, "/tmp/other.log");
  EXPECT_EQ(notices, 1);
}

TEST(PageFramework, FailuresAreLoggedAndWrapped) {
  QDialog host;
  host.setObjectName("Host");
  (new QLineEdit(&host))->setObjectName("edtLogFile");
  TConvertMiscOptions options;
  TLogFileController controller;
  controller.SetOptions(&options);

  // A package of another class.
  TTableDestUIPackage other;
  // SetPackage checks the package's class at once, and names both the expected type and the real
  // one.
  EXPECT_EQ(MessageOf([&] { controller.SetPackage(&other); }),
            "Cast Error: TUIPackage to TLogFilePackage, Real type: TTableDestUIPackage");

  TLogFilePackage package;
  package.BindControls(host);
  controller.SetPackage(&package);
  controller.failSave = true;
  RecordingLog log;
  // The exception from ViewToOptions is logged with the class and method, then rethrown under a
  // general message.
  EXPECT_EQ(MessageOf([&] { controller.SaveSessionOptions(); }), "Can not save session");
  EXPECT_TRUE(log.Has("[error]\tClass: TLogFileController.SaveSessionOptions, the disk is gone"));

  // A controller with sub-controllers must say how they get their parts.
  struct TParent : TDataConvertController {
    // A controller with sub-controllers that does not override InitUIForSubControllers fails in
    // SetPackage, before any controls are bound.
    TParent() { FSubControllers.push_back(&child); }
    TLogFileController child;
  } parent;
  
  EXPECT_EQ(MessageOf([&] { parent.SetPackage(&package); }),
            "Should inherited InitUIForSubControllers for TParent");
}
