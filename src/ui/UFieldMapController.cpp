// Column map controller.
#include "ui/UFieldMapController.h"

#include <QCheckBox>
#include <QTableView>
#include <algorithm>

#include "convert/UDestItemInfo.h"
#include "convert/UDestOptions.h"
#include "convert/USourceOptions.h"
#include "platform/UserInterface.h"
#include "ui/UFieldMapModel.h"
#include "ui/UFieldMapUIPackage.h"
#include "ui/UFieldMapView.h"

namespace {

// Messages go through the platform's current user interface, not a Qt message box.
void Tell(const std::string& text) {
  platform::CurrentUserInterface().ShowMessage(text);
}

} // namespace

// The model's tableFieldChosen signal is routed to TableFieldChosen, so a user's pick re-detects
// that row's format. The format choices are set once, here; an empty list hides the format column.
void TFieldMapController::CreateView() {
  auto& package = PackageAs<TFieldMapUIPackage>("TFieldMapUIPackage");
  auto view = std::make_unique<TFieldMapView>(package);
  QObject::connect(&view->Model(), &TFieldMapModel::tableFieldChosen, view.get(),
                   [this](int row) { TableFieldChosen(row); });
  FView = std::move(view);
  View().SetFormatChoices(FormatChoices());
}

TFieldMapView& TFieldMapController::View() const {
  return static_cast<TFieldMapView&>(*FView);
}

// Builds one included row per source column, in source order, and replaces every row, which drops
// any earlier mapping. Without source options the grid becomes empty.
void TFieldMapController::FillRows() {
  std::vector<TFieldMapRow> rows;
  if (FSourceOptions)
    for (const std::string& name : FSourceOptions->ColumnNames)
      rows.push_back({true, QString::fromStdString(name), {}, {}, "NULL"});
  View().Model().SetRows(std::move(rows));
}

void TFieldMapController::FillTableFields() {
  QStringList fields;
  for (const std::string& name : DestFieldNames())
    fields << QString::fromStdString(name);
  View().SetTableFields(fields);
}

// Searches the fields offered in the Table Field drop-down and returns the first one that is equal
// with letter case ignored, spelled as the field is.
QString TFieldMapController::FindTableField(const QString& name) const {
  for (const QString& field : View().TableFields())
    if (field.compare(name, Qt::CaseInsensitive) == 0)
      return field;
  return {};
}

void TFieldMapController::AutoMap() {
  TFieldMapModel& model = View().Model();
  const QStringList& fields = View().TableFields();
  if (fields.isEmpty() || model.rowCount() == 0)
    return;
  const bool samePositions = fields.size() == model.rowCount();
  for (int r = 0; r < model.rowCount(); ++r) {
    TFieldMapRow row = model.Row(r);
    const QString name = row.FileColumn.trimmed();
    QString field = FindTableField(name);
    if (field.isEmpty()) {
      QString plain = name;
      plain.replace('.', '_').replace(':', '_').replace('\\', '_');
      field = FindTableField(plain);
    }
    if (field.isEmpty() && samePositions)
      field = fields[r];
    row.TableField = field;
    row.NullIf = "NULL";
    row.Format = field.isEmpty() ? QString()
                                 : QString::fromStdString(DetectFieldFormat(field.toStdString(), r));
    model.SetRow(r, row);
  }
}

// An emptied field clears the format. SetRow emits dataChanged but not tableFieldChosen, so this
// handler does not trigger itself again.
void TFieldMapController::TableFieldChosen(int row) {
  TFieldMapModel& model = View().Model();
  TFieldMapRow value = model.Row(row);
  value.Format = value.TableField.isEmpty()
                     ? QString()
                     : QString::fromStdString(DetectFieldFormat(value.TableField.toStdString(), row));
  model.SetRow(row, value);
}

// SourceChanged keeps the offered fields, while DestChanged refreshes them first. Both rebuild the
// rows, so any hand-made mapping is lost.
void TFieldMapController::SourceChanged() {
  FillRows();
  AutoMap();
  View().FitColumns();
}

void TFieldMapController::DestChanged() {
  FillRows();
  FillTableFields();
  AutoMap();
  View().FitColumns();
}

// Clears the selection and the fields, then walks the included rows in order. Each one adds its
// row index and column name to the selection, and its field, format and NULL text to the
// destination, so the n-th field belongs to the n-th selected column. The method does nothing
// until both options and the view exist.
void TFieldMapController::ViewToOptions() {
  if (!FSourceOptions || !FDestOptions || !FView)
    return;
  FSourceOptions->MapColumns = View().MapColumns();
  FSourceOptions->ClearSelection();
  FDestOptions->ClearFields();
  const auto& rows = View().Model().Rows();
  for (size_t r = 0; r < rows.size(); ++r) {
    if (!rows[r].Include)
      continue;
    FSourceOptions->AddSelectedColumn(static_cast<int>(r), rows[r].FileColumn.toStdString());
    FDestOptions->AddFieldFromPage({rows[r].TableField.toStdString(), rows[r].Format.toStdString(),
                                    rows[r].NullIf.toStdString()});
  }
}

// The refill runs between HoldEvents and ReleaseEvents on the view. ResolveSelectedColumns runs
// before IsColumnSelected and SelectedPosition are asked. With no selection, every row is included
// and takes the fields in order through taken. For example, 3 rows and 2 fields give rows 0 and 1
// fields 0 and 1, and row 2 keeps the empty mapping from FillRows.
void TFieldMapController::OptionsToView() {
  if (!FSourceOptions || !FDestOptions || !FView)
    return;
  FView->HoldEvents();
  FillRows();
  FillTableFields();
  View().SetMapColumns(FSourceOptions->MapColumns);
  FSourceOptions->ResolveSelectedColumns();
  TFieldMapModel& model = View().Model();
  const bool selection = FSourceOptions->GetSelectedColumnCount() > 0;
  const int fieldCount = FDestOptions->GetFieldCount();
  int taken = 0;
  for (int r = 0; r < model.rowCount(); ++r) {
    TFieldMapRow row = model.Row(r);
    if (selection && !FSourceOptions->IsColumnSelected(r)) {
      row.Include = false;
      row.TableField.clear();
    } else {
      row.Include = true;
      if (fieldCount > 0) {
        // The fields are stored in the order of the selection, which a
        // session file may give in any order: a column takes the field at
        // its own position in the selection.
        const int field = selection ? FSourceOptions->SelectedPosition(r) : taken;
        if (field >= 0 && field < fieldCount) {
          row.TableField = QString::fromStdString(FDestOptions->GetFieldName(field));
          row.Format = QString::fromStdString(FDestOptions->GetDateFormat(field));
          row.NullIf = QString::fromStdString(FDestOptions->GetNullValue(field));
        }
      }
      ++taken;
    }
    model.SetRow(r, row);
  }
  View().FitColumns();
  FView->ReleaseEvents();
}

// The checks run in order: at least one included row, a non-blank field in each included row, and
// no two included rows sharing a field, letter case ignored. Messages number rows from 1, and the
// later duplicate gets the focus. For example, "ID" in rows 2 and 5 reports field #5 against field
// #2.
bool TFieldMapController::Validate() {
  const auto& rows = View().Model().Rows();
  const auto row = [](size_t index) { return std::to_string(index + 1); };
  if (std::none_of(rows.begin(), rows.end(), [](const TFieldMapRow& r) { return r.Include; })) {
    Tell("please select table fields.");
    View().Package().Fields->setFocus();
    return false;
  }
  for (size_t r = 0; r < rows.size(); ++r)
    if (rows[r].Include && rows[r].TableField.trimmed().isEmpty()) {
      Tell("please config field #" + row(r));
      View().FocusRow(static_cast<int>(r));
      return false;
    }
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = i + 1; j < rows.size(); ++j)
      if (rows[i].Include && rows[j].Include &&
          rows[i].TableField.compare(rows[j].TableField, Qt::CaseInsensitive) == 0) {
        Tell("field #" + row(j) + " should not same as field #" + row(i) + " please change it.");
        View().FocusRow(static_cast<int>(j));
        return false;
      }
  return true;
}
