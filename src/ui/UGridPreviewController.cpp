// Summary preview.
#include "ui/UGridPreviewController.h"

#include <QTableView>

#include "convert/UDestOptions.h"
#include "convert/USourceOptions.h"
#include "ui/UDataGridRender.h"
#include "ui/UGridPreviewUIPackage.h"
#include "ui/UStringGridModel.h"

namespace {

// Width cap handed to RenderPreviewGrid for each column.
constexpr int kMaxColumnWidth = 200;

} // namespace

// PackageAs is called only to require a TGridPreviewUIPackage; its result is dropped, and the grid
// is looked up again on each Grid() call.
void TGridPreviewController::CreateView() {
  PackageAs<TGridPreviewUIPackage>("TGridPreviewUIPackage");
  FView = std::make_unique<TDataConvertView>();
}

QTableView& TGridPreviewController::Grid() const {
  return *PackageAs<TGridPreviewUIPackage>("TGridPreviewUIPackage").Preview;
}

// One title per source column: the source names while there are no destination options or fields;
// otherwise the field at the column's selected position, or an empty title when that position is
// out of range. For example, with 3 fields, positions -1 and 3 both give "".
QStringList TGridPreviewController::Titles() const {
  QStringList titles;
  const auto& columns = FSourceOptions->ColumnNames;
  const int fields = FDestOptions ? FDestOptions->GetFieldCount() : 0;
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    if (fields == 0) {
      titles << QString::fromStdString(columns[static_cast<size_t>(c)]);
      continue;
    }
    const int position = FSourceOptions->SelectedPosition(c);
    titles << (position >= 0 && position < fields
                   ? QString::fromStdString(FDestOptions->GetFieldName(position))
                   : QString());
  }
  return titles;
}

// Does nothing until SetSourceOptions and CreateView have both run.
void TGridPreviewController::OptionsToView() {
  if (!FSourceOptions || !FView)
    return;
  QTableView& grid = Grid();
  const QStringList titles = Titles();
  std::vector<std::string> names;
  for (const QString& title : titles)
    names.push_back(title.toStdString());
  const TSampleRows& samples = FSourceOptions->SampleRows();
  RenderPreviewGrid(grid, names, samples, TSourceOptions::kSampleRows, kMaxColumnWidth);
  // Columns the map leaves out are not shown.
  if (FSourceOptions->GetSelectedColumnCount() > 0)
    for (int c = 0; c < titles.size(); ++c)
      grid.setColumnHidden(c, !FSourceOptions->IsColumnSelected(c));
}

// Selects the whole column, then scrolls its row-0 cell to the top, which also brings the column
// into view horizontally.
void TGridPreviewController::ShowColumn(int column) {
  QTableView& grid = Grid();
  grid.selectColumn(column);
  grid.scrollTo(GridModel(grid).index(0, column), QAbstractItemView::PositionAtTop);
}
