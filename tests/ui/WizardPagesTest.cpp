// The pages of the wizards one at a time, on their own step dialogs: the
// column map (matching by name, by plain name, by position; its checks),
// the destination table's checks, the row selection, the preview's hidden
// columns, and the RDF source page's preview limits.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <gtest/gtest.h>

#include "QtEnvironment.h"
#include "convert/UConvertRowsSelectOptions.h"
#include "db/UDBObjectFactory.h"
#include "db/UTableDestOptions.h"
#include "rdf/URdfSourceOptions.h"
#include "support/MemoryDataReader.h"
#include "support/ReaderSourceOptions.h"
#include "support/RecordingUserInterface.h"
#include "support/ScopedDestDatabase.h"
#include "support/TempFolder.h"
#include "ui/UConvertRowsSelectController.h"
#include "ui/UConvertRowsSelectUIPackage.h"
#include "ui/UFieldMapModel.h"
#include "ui/UFieldMapUIPackage.h"
#include "ui/UFileNameEdit.h"
#include "ui/UGridPreviewController.h"
#include "ui/UGridPreviewUIPackage.h"
#include "ui/UOpenRdfDlg.h"
#include "ui/UPreviewSummaryDlg.h"
#include "ui/URadioGroup.h"
#include "ui/URdfSourceController.h"
#include "ui/URdfSourceUIPackage.h"
#include "ui/USetTableDlg.h"
#include "ui/UTableDestController.h"
#include "ui/UTableDestUIPackage.h"
#include "ui/UTableFieldMapController.h"

using namespace testsupport;

namespace {

// Source columns and first rows as a page sees them after a file is read.
class TColumnsSource : public TReaderSourceOptions {
public:
  // The body runs after the member initializers, so names and samples are moved into ColumnNames
  // and FSampleRows only once FReader has been built from them. Example: names {"id", "name"}
  // reach the reader first and the options second.
  TColumnsSource(std::vector<std::string> names, TSampleRows samples)
      : TReaderSourceOptions(FReader), FReader(names, samples) {
    ColumnNames = std::move(names);
    FSampleRows = std::move(samples);
  }

private:
  // The reader handed to the base, built from the same names and sample rows that the options
  // hold.
  TMemoryDataReader FReader;
};

// Each test gets a new SQLite file in its own temporary folder, and the factory is logged on to
// that file. The page objects below are fields, so a test drives the same options, package and
// controller that MapOnto wires up.
class WizardPages : public testing::Test {
protected:
  // The database file is created first, and then the factory logs on to it through the
  // sqlite_database parameter, which names the same path.
  WizardPages() {
    factory.GetLogon().CreateDatabase(database);
    factory.GetLogon().LogonFromParams({"sqlite_database=" + database});
  }

  // The column map of source columns over the table, filled as a change of
  // the destination fills it.
  TFieldMapModel& MapOnto(TColumnsSource& source, const std::string& table) {
    // The order matters: the table must be named and loaded before the controller is given the
    // options, and DestChanged runs last, once the package is bound and set. The cast assumes that
    // the grid's model is a TFieldMapModel.
    dest.TableOptions.TableName = table;
    dest.AfterLoad();
    mapController.SetSourceOptions(&source);
    mapController.SetDestOptions(&dest);
    mapPackage.BindControls(step);
    mapController.SetPackage(&mapPackage);
    mapController.DestChanged();
    return static_cast<TFieldMapModel&>(*mapPackage.Fields->model());
  }

  // Lists the table field of every row in grid order. An unmapped row gives an empty string, so
  // {"", ""} means that no column found a field.
  static std::vector<std::string> Mapped(const TFieldMapModel& map) {
    std::vector<std::string> fields;
    for (const TFieldMapRow& row : map.Rows())
      fields.push_back(row.TableField.toStdString());
    return fields;
  }

  TempFolder folder;
  // Members are initialized in declaration order, so the path can use folder, which is declared
  // just above it.
  const std::string database = folder.Path("dest.db");
  TDBObjectFactory factory{"Sqlite"};
  // Declared after factory, which it is constructed from.
  ScopedDestDatabase destination{factory};
  RecordingUserInterface ui;
  TSetTableDlg step;
  TTableDestOptions dest;
  TFieldMapUIPackage mapPackage;
  TTableFieldMapController mapController;
};

} // namespace

TEST_F(WizardPages, ColumnMapMatchesByNameByPlainNameAndByPosition) {
  factory.GetConnection().ExecSQL("create table people (id integer, name text, born datetime);"
                                  "create table dotted (a_b text, c text);"
                                  "create table two (c1 text, c2 text);"
                                  "create table three (c1 text, c2 text, c3 text)");
  struct TCase {
    std::vector<std::string> columns;
    std::string table;
    std::vector<std::string> mapped;
  };
  // Traces: "NAME" finds name regardless of case; "a.b" finds a_b once its dot reads as an
  // underscore; x and y take c1 and c2 because the counts match (2 and 2); against three's 3
  // columns the counts differ, so nothing is mapped.
  const TCase cases[] = {
      {{"id", "NAME", "born"}, "people", {"id", "name", "born"}},
      {{"c", "a.b"}, "dotted", {"c", "a_b"}},
      {{"x", "y"}, "two", {"c1", "c2"}},       // as many columns: by position
      {{"x", "y"}, "three", {"", ""}},         // more columns: none
  };
  // A fresh source is built for each case, while the fixture's dest and controller are reused;
  // MapOnto renames the table every time. The case's table name labels a failure.
  for (const TCase& c : cases) {
    TColumnsSource source(c.columns, {});
    EXPECT_EQ(Mapped(MapOnto(source, c.table)), c.mapped) << c.table;
  }
}

// Both sample dates, 31.01.1990 and 28.02.1985, fit dd.mm.yyyy. The id and name columns get no
// format.
TEST_F(WizardPages, ColumnMapGivesADateColumnItsDetectedFormat) {
  factory.GetConnection().ExecSQL("create table people (id integer, name text, born datetime)");
  TColumnsSource source({"id", "name", "born"}, {{"1", "Ann", "31.01.1990"}, {"2", "Bob", "28.02.1985"}});
  const TFieldMapModel& map = MapOnto(source, "people");
  EXPECT_EQ(map.Row(0).Format, "");
  EXPECT_EQ(map.Row(1).Format, "");
  EXPECT_EQ(map.Row(2).Format, "dd.mm.yyyy");
  EXPECT_EQ(map.Row(2).NullIf, "NULL");
}

TEST_F(WizardPages, ColumnMapChecksBeforeTheStepIsLeft) {
  factory.GetConnection().ExecSQL("create table three (c1 text, c2 text, c3 text)");
  TColumnsSource source({"c1", "c2", "c3"}, {});
  TFieldMapModel& map = MapOnto(source, "three");
  // Clears the recorded messages, validates, and returns the first message, or an empty string
  // when the map passed.
  const auto check = [&] {
    ui.messages.clear();
    mapController.ValidateAll();
    return ui.messages.empty() ? std::string() : ui.messages.front();
  };
  EXPECT_EQ(check(), "");

  // Row returns a value: the copy is edited and written back with SetRow, just as a cell edit
  // would change the row.
  TFieldMapRow third = map.Row(2);
  third.TableField = "c1";
  map.SetRow(2, third);
  // The field numbers in the message count from 1, so row index 2 is field #3.
  EXPECT_EQ(check(), "field #3 should not same as field #1 please change it.");

  third.TableField = "";
  map.SetRow(2, third);
  EXPECT_EQ(check(), "please config field #3");

  // Select None takes every row out of the map, which leaves no table fields at all.
  step.findChild<QPushButton*>("btnSelectNone")->click();
  EXPECT_EQ(check(), "please select table fields.");

  // After Select All, c3 alone is left out, so an update key of c3 names a field that is not
  // loaded, while c2 is loaded and passes.
  step.findChild<QPushButton*>("btnSelectAll")->click();
  third.Include = false;
  map.SetRow(2, third);
  dest.TableOptions.UpdateKey = "c3";
  EXPECT_EQ(check(), "Please check Update Key: c3");
  dest.TableOptions.UpdateKey = "c2";
  EXPECT_EQ(check(), "");

  // The included rows go into the session in grid order.
  mapController.ViewToOptions();
  // Only the included rows, c1 and c2, are written to the source's selection and the destination's
  // fields.
  EXPECT_EQ(source.SelectedColumnNames, (std::vector<std::string>{"c1", "c2"}));
  EXPECT_EQ(dest.FieldNames, (std::vector<std::string>{"c1", "c2"}));
}

TEST_F(WizardPages, ColumnMapShowsASelectionInAnyOrderAgainstItsFields) {
  factory.GetConnection().ExecSQL("create table t (a text, b text, c text)");
  TColumnsSource source({"x", "y", "z"}, {});
  TFieldMapModel& map = MapOnto(source, "t");
  // A session file may list the selection in another order than the grid.
  source.ClearSelection();
  source.AddSelectedColumn(2, "z");
  source.AddSelectedColumn(0, "x");
  dest.ClearFields();
  dest.AddField({"c", "", "NULL"});
  dest.AddField({"a", "", "-"});
  mapController.OptionsToView();
  EXPECT_EQ(Mapped(map), (std::vector<std::string>{"a", "", "c"}));
  EXPECT_FALSE(map.Row(1).Include);
  EXPECT_EQ(map.Row(0).NullIf, "-");
}

// The table combo starts with no choice, so validation fails until a table is picked. The update
// key box stays hidden until the load type is Update.
TEST_F(WizardPages, DestinationTableNeedsAnUpdateKeyOnlyForUpdateAndUpsert) {
  factory.GetConnection().ExecSQL("create table people (id integer primary key, name text)");
  TTableDestUIPackage package;
  package.BindControls(step);
  TTableDestController controller;
  controller.SetOptions(&dest);
  controller.SetPackage(&package);
  auto* tables = package.Table.Table;
  auto* loadType = package.Table.LoadType;
  // setCurrentIndex does not emit activated, which a user's pick in Qt does, so the signal is
  // emitted by hand to reach the controller.
  const auto choose = [](QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text));
    emit combo->activated(combo->currentIndex());
  };
  EXPECT_FALSE(controller.ValidateAll());
  EXPECT_EQ(ui.messages.back(), "select table name");

  choose(tables, "people");
  EXPECT_TRUE(controller.ValidateAll());
  EXPECT_TRUE(package.Table.UpdateKey->isHidden());
  choose(loadType, "Update");
  EXPECT_FALSE(package.Table.UpdateKey->isHidden());
  EXPECT_FALSE(controller.ValidateAll());
  EXPECT_EQ(ui.messages.back(), "select update key");
  // The primary key comes first among the choices.
  ASSERT_EQ(package.Table.UpdateKey->count(), 2);
  EXPECT_EQ(package.Table.UpdateKey->itemText(0), "id");
  choose(package.Table.UpdateKey, "id");
  EXPECT_TRUE(controller.ValidateAll());
  EXPECT_EQ(dest.TableOptions.LoadType, "Update");
  EXPECT_EQ(dest.TableOptions.UpdateKey, "id");
}

TEST_F(WizardPages, RowSelectionKeepsTheSkipCountOfAllRows) {
  TPreviewSummaryDlg summary;
  TConvertRowsSelectUIPackage package;
  package.BindControls(summary);
  TConvertRowsSelectOptions options;
  TConvertRowsSelectController controller;
  controller.SetOptions(&options);
  controller.SetPackage(&package);
  // The controller is given a callback that does nothing.
  controller.SetOnChange([](QObject*) {});
  package.ConvertRows->setCurrentText("Part");
  // Choosing Part shows the skip count. Choosing All then hides it again, and the skip count keeps
  // the value set while it was shown.
  EXPECT_FALSE(package.SkipRows->isHidden());
  package.ConvertRowCount->setValue(5);
  package.SkipRows->setValue(3);
  package.ConvertRows->setCurrentText("All");
  EXPECT_TRUE(package.SkipRows->isHidden());
  // With All chosen, the row count is written as 0, but the skip count 3 is kept.
  controller.ViewToOptions();
  EXPECT_EQ(options.LoadRowsType, "All");
  EXPECT_EQ(options.LoadRows, 0);
  EXPECT_EQ(options.SkipRows, 3);
}

TEST_F(WizardPages, PreviewShowsOnlyTheMappedColumnsUnderTheirFields) {
  TColumnsSource source({"first", "second", "third"}, {{"1", "2", "3"}, {"4", "5", "6"}});
  // third is selected with field c and first with field a, so the preview is headed by field name
  // in source column order: column 0 (first) shows a, column 2 (third) shows c, and the unselected
  // column 1 is hidden.
  source.AddSelectedColumn(2, "third");
  source.AddSelectedColumn(0, "first");
  dest.AddField({"c", "", "NULL"});
  dest.AddField({"a", "", "NULL"});
  TPreviewSummaryDlg summary;
  TGridPreviewUIPackage package;
  package.BindControls(summary);
  TGridPreviewController controller;
  controller.SetSourceOptions(&source);
  controller.SetDestOptions(&dest);
  controller.SetPackage(&package);
  controller.OptionsToView();
  QTableView& grid = *package.Preview;
  EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), "a");
  EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "c");
  EXPECT_FALSE(grid.isColumnHidden(0));
  EXPECT_TRUE(grid.isColumnHidden(1));
  EXPECT_FALSE(grid.isColumnHidden(2));
  // Both sample rows are shown.
  EXPECT_EQ(grid.model()->rowCount(), 2);
}

TEST_F(WizardPages, RdfSourcePageLimitsItsPreviewByFormatAndSize) {
  std::string turtle = "@prefix ex: <http://ex.org/> .\n";
  std::string jsonld = "{\"@graph\": [";
  // Each format holds 150 subjects, more than either preview limit, so a row count below 150 shows
  // the limit for that format.
  for (int i = 0; i < 150; ++i) {
    turtle += "ex:s" + std::to_string(i) + " ex:p \"" + std::to_string(i) + "\" .\n";
    // A comma goes before every entry but the first, which keeps the JSON array valid.
    jsonld += std::string(i ? "," : "") + "{\"@id\": \"http://ex.org/s" + std::to_string(i) +
              "\", \"http://ex.org/p\": \"" + std::to_string(i) + "\"}";
  }
  jsonld += "]}";
  struct TCase {
    std::string name;
    std::string text;
    int rows;
  };
  // The same 150 subjects give 100 preview rows from Turtle but only 20 from JSON-LD.
  const TCase cases[] = {{"many.ttl", turtle, 100}, {"many.jsonld", jsonld, 20}};
  for (const TCase& c : cases) {
    // A fresh page, package and controller for each case, so the first file's preview cannot carry
    // over.
    TOpenRdfDlg page;
    TRdfSourceUIPackage package;
    package.BindControls(page);
    TRdfSourceOptions options;
    TRdfSourceController controller;
    controller.SetOptions(&options);
    controller.SetPackage(&package);
    package.DataFile->ChooseFile(QString::fromStdString(folder.WriteFile(c.name, c.text)));
    EXPECT_EQ(package.Data->model()->rowCount(), c.rows) << c.name;
    EXPECT_TRUE(package.DataViewAs->isEnabled()) << c.name;
    // A name the session gives for a class type the file lacks is reported.
    options.RdfDataMode = "Relational";
    options.RdfClassType = "ex:Nothing";
    options.DataFile = package.DataFile->text().toStdString();
    controller.OptionsToView();
    EXPECT_EQ(ui.messages.back(), "RdfClassType: \"ex:Nothing\" not exists.");
  }
  // gtest evaluates the streamed message only when the check fails, so front() is read only when
  // errors is non-empty.
  EXPECT_TRUE(ui.errors.empty()) << ui.errors.front();
}
