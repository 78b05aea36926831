// The desktop from the keyboard and through a screen reader's eyes: a
// label's mnemonic reaches the edit of its file box, Tab and Shift+Tab
// leave every grid (from a cell being edited, too), Shift+F10 opens a
// control's pop-up menu, and a radio button toggled through its accessible
// action does what a click does.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "QtEnvironment.h"
#include "TestDesktop.h"
#include "db/DBFixture.h"
#include "db/UTableCreator.h"
#include "support/RecordingUserInterface.h"
#include "support/ScopedDestDatabase.h"
#include "ui/UContextMenuKey.h"
#include "ui/UConvertWizard.h"
#include "ui/UCreateTableDlg.h"
#include "ui/UEditGridModel.h"
#include "ui/UFileNameEdit.h"
#include "ui/UFormControls.h"
#include "ui/UPanDBGrid.h"
#include "ui/UQtUserInterface.h"
#include "ui/USqlForm.h"
#include "ui/USqlResultModel.h"

using namespace testsupport;

namespace {

// Looks up a descendant by object name and type, and throws when none matches, so the test fails
// naming the control instead of dereferencing null.
template <typename T>
T& Control(QWidget& host, const char* name) {
  auto* control = host.findChild<T*>(QString::fromLatin1(name));
  if (!control)
    throw std::runtime_error("no control " + std::string(name));
  return *control;
}

// Shows the window and makes it active, then processes events so that focus and key presses reach
// it.
void Activate(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  QApplication::processEvents();
}

TEST(Accessibility, TheWalkFindsAnEditableFieldWithoutANameAndPassesALabelledOne) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* named = new QLineEdit(&dialog);
  layout->addWidget(NewBuddyLabel("&Name", "lblName", named, &dialog));
  layout->addWidget(named);
  auto* box = Named(new TFileNameEdit(&dialog), "edtFile");
  layout->addWidget(NewBuddyLabel("&File", "lblFile", box, &dialog));
  layout->addWidget(box);
  auto* bare = Named(new QLineEdit(&dialog), "edtBare");
  layout->addWidget(bare);
  dialog.show();
  // Only edtBare has no label naming it, so it is the one field the walk reports.
  EXPECT_EQ(uitest::UnnamedEditableFields(dialog).join(", ").toStdString(),
            "QLineEdit edtBare in ");

  // The mnemonic of the file box's label puts the focus into its edit.
  Activate(dialog);
  // The focus starts elsewhere, so the check shows that Alt+F moved it there.
  bare->setFocus();
  QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
  // The label's buddy is the file box, yet the focus must land on the box's inner edit, which also
  // carries the label's text as its accessible name.
  EXPECT_EQ(QApplication::focusWidget(), box->Edit());
  EXPECT_EQ(uitest::AccessibleName(*box->Edit()), "File");
}

class KeyboardOnGrids : public dbtest::DBFixture {
protected:
  KeyboardOnGrids() {
    // The two rows give the result grid cells to stand on.
    Exec("create table t (id integer primary key, name text)");
    Exec("insert into t (name) values ('a'), ('b')");
  }
  RecordingUserInterface ui;
};

TEST_F(KeyboardOnGrids, TabAndShiftTabLeaveTheResultGridAndShiftF10OpensItsMenu) {
  TSqlForm form(factory);
  Activate(form);
  bool ran = false;
  // RunSql finishes asynchronously, so the test waits for the ran signal and for the model to stop
  // being busy before touching the grid.
  QObject::connect(&form, &TSqlForm::ran, [&] { ran = true; });
  form.SetSqlText("select * from t");
  form.RunSql();
  ASSERT_TRUE(uitest::WaitUntil([&] { return ran && !form.Model().Busy(); }));
  TPanDBGrid& grid = form.Grid();
  grid.setFocus();
  // With a current cell set, Tab could move between cells; the test expects it to leave the grid
  // instead.
  grid.setCurrentIndex(form.Model().index(0, 0));
  QTest::keyClick(&grid, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), &grid);
  grid.setFocus();
  QTest::keyClick(&grid, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_NE(QApplication::focusWidget(), &grid);

  // Shift+F10 on the grid: its pop-up menu, with the grid's commands.
  const TContextMenuKey menuKey;
  grid.setFocus();
  QStringList shown;
  // The timer fires while the key press is being handled; it records the open pop-up's commands
  // and closes the menu so the test can go on.
  QTimer::singleShot(50, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* action : menu->actions())
        shown << action->text();
      menu->close();
    }
  });
  QTest::keyClick(&grid, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(shown, (QStringList{"Font", "Copy", "Paste"}));
}

TEST_F(KeyboardOnGrids, TabLeavesTheCreateTableGridFromACellBeingEdited) {
  const std::unique_ptr<TTableCreator> creator = TTableCreator::NewTableCreator("Sqlite");
  TCreateTableDlg dialog;
  dialog.SetTableCreator(creator.get());
  dialog.SetProposedColumns({{"id", "integer"}, {"name", "text"}});
  dialog.LoadProposal();
  Activate(dialog);
  auto& grid = Control<QTableView>(dialog, "grdColumns");
  grid.setFocus();
  // Editing starts on the name cell of the first row, so the focused widget is that cell's line
  // edit.
  grid.setCurrentIndex(grid.model()->index(0, TCreateTableDlg::ccName));
  grid.edit(grid.currentIndex());
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  editor->setText("key");
  // Tab is sent to the editor, not to the grid, to cover leaving while a cell is being edited;
  // processEvents lets the commit and the focus change happen.
  QTest::keyClick(editor, Qt::Key_Tab);
  QApplication::processEvents();
  // The typed name is kept, and the focus has gone on past the grid.
  EXPECT_EQ(dialog.Columns().Text(0, TCreateTableDlg::ccName), "key");
  // The focus must be outside the grid altogether, neither on it nor on any child such as a cell
  // editor; the message names the class that has the focus.
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus && focus != &grid && !grid.isAncestorOf(focus))
      << (focus ? focus->metaObject()->className() : "none");
}

class KeyboardOnTheWizard : public testing::Test {
protected:
  // Creates the SQLite database file in the test's folder and logs the factory on to it.
  KeyboardOnTheWizard() {
    factory.GetLogon().CreateDatabase(database);
    factory.GetLogon().LogonFromParams({"sqlite_database=" + database});
  }
  // Declared first because database takes its path from it, and members are initialized in
  // declaration order.
  TempFolder folder;
  const std::string database = folder.Path("dest.db");
  TDBObjectFactory factory{"Sqlite"};
  // Points the process-wide destination stores at factory for each test and restores them
  // afterwards.
  ScopedDestDatabase destination{factory};
  uitest::TTestDesktop desktop{factory};
  RecordingUserInterface ui;
};

TEST_F(KeyboardOnTheWizard, ARadioButtonToggledByItsAccessibleActionSwitchesThePreview) {
  auto wizard = TConvertWizard::Create("RdfToTable", "File", desktop.sessionFactory,
                                       desktop.sessions);
  wizard->Show();
  QWidget& source = *wizard->CurrentDialog();
  // Choosing the example file fills the source step, and the preview depends on that file.
  Control<TFileNameEdit>(source, "edtDataFile")
      .ChooseFile(QString::fromStdString(std::string(KESTREL_EXAMPLES_DIR) + "/birds.ttl"));
  auto& classType = Control<QComboBox>(source, "cbbRdfClassType");
  // The class type combo stays hidden until Relational is chosen.
  EXPECT_TRUE(classType.isHidden());
  QRadioButton* relational = nullptr;
  // The button is found by its caption.
  for (QRadioButton* button : source.findChildren<QRadioButton*>())
    if (button->text() == "Relational")
      relational = button;
  ASSERT_NE(relational, nullptr);
  // The toggle action is what a screen reader invokes; the test checks that the button offers it
  // before using it.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(relational);
  ASSERT_NE(accessible, nullptr);
  QAccessibleActionInterface* actions = accessible->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(relational->isChecked());
  // The action must work as a click does: the class type combo appears, filled from the file with
  // ex:Bird selected.
  EXPECT_FALSE(classType.isHidden());
  EXPECT_EQ(classType.currentText(), "ex:Bird");
}

TEST_F(KeyboardOnTheWizard, TheFocusStartsOnTheStepsFirstField) {
  auto wizard = TConvertWizard::Create("RdfToTable", "File", desktop.sessionFactory,
                                       desktop.sessions);
  wizard->Show();
  // Activating the wizard window lets the focus settle on the step's first field.
  Activate(wizard->Window());
  auto& file = Control<TFileNameEdit>(*wizard->CurrentDialog(), "edtDataFile");
  EXPECT_EQ(QApplication::focusWidget(), file.Edit());
  EXPECT_EQ(wizard->Window().windowTitle(), "Source");
  EXPECT_EQ(wizard->Window().Heading().text(), "Open Source");
}

} // namespace
namespace {

TEST(Accessibility, AWarningsWordsHaveTheFocusAndCopyFromTheKeyboard) {
  TQtUserInterface desktop;
  QString copied;
  // The warning box is modal, so its checks run in a callback registered before ShowWarning opens
  // it; accepting the box lets ShowWarning return.
  uitest::WhenModal("dlgWarning", [&](QWidget& box) {
    QApplication::setActiveWindow(&box);
    QApplication::processEvents();
    // The focused widget must be the message label, so that keyboard users can select its words.
    QWidget* words = QApplication::focusWidget();
    EXPECT_TRUE(words && qobject_cast<QLabel*>(words))
        << (words ? words->metaObject()->className() : "none");
    if (words) {
      // Ctrl+A selects all of the label's text and Ctrl+C copies it to the clipboard that the next
      // line reads.
      QTest::keyClick(words, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(words, Qt::Key_C, Qt::ControlModifier);
    }
    copied = QApplication::clipboard()->text();
    static_cast<QDialog&>(box).accept();
  });
  desktop.ShowWarning("The conversion failed: database is locked");
  EXPECT_EQ(copied, "The conversion failed: database is locked");
}

} // namespace
