// Preview grids.
#include "ui/UDataGridRender.h"

#include <QHeaderView>
#include <algorithm>
#include <QTableView>

#include "ui/UStringGridModel.h"

namespace {

// Room for the cell's margins around the text.
constexpr int kCellPadding = 14;
// Each render resets every column to this width before widening, so a column with no title and no
// text stays 40 pixels wide.
constexpr int kMinWidth = 40;

} // namespace

// A grid whose model is already a TStringGridModel keeps it; otherwise a new one, parented to the
// grid, replaces it and is deleted with the grid.
TStringGridModel& GridModel(QTableView& grid) {
  if (auto* model = qobject_cast<TStringGridModel*>(grid.model()))
    return *model;
  auto* model = new TStringGridModel(&grid);
  grid.setModel(model);
  return *model;
}

void WidenColumn(QTableView& grid, int column, const QString& text, int maxWidth) {
  const int current = grid.columnWidth(column);
  // A column already at or over the limit is clamped: width 350 with maxWidth 300 becomes 300.
  if (current >= maxWidth) {
    grid.setColumnWidth(column, maxWidth);
    return;
  }
  // Only the first line is measured: "ab\ncdefgh" is sized for "ab".
  const QString firstLine = text.section('\n', 0, 0);
  const int wanted =
      std::min(maxWidth, grid.fontMetrics().horizontalAdvance(firstLine) + kCellPadding);
  // Columns only grow here; a shorter text never narrows one a longer text already widened.
  if (wanted > current)
    grid.setColumnWidth(column, wanted);
}

void RenderPreviewGrid(QTableView& grid, const std::vector<std::string>& names,
                       const std::vector<std::vector<std::string>>& rows, int limit,
                       int maxWidth) {
  // A negative limit shows no rows; 500 rows with a limit of 100 show the first 100.
  const size_t shown = std::min(rows.size(), static_cast<size_t>(std::max(limit, 0)));
  QStringList titles;
  for (const std::string& name : names)
    titles << QString::fromStdString(name);
  TStringGridModel& model = GridModel(grid);
  model.SetContent(titles, {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(shown)});
  grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 6);
  for (int column = 0; column < titles.size(); ++column) {
    // The reset before widening keeps widths or hidden columns from an earlier preview from
    // carrying over.
    grid.setColumnHidden(column, false);
    grid.setColumnWidth(column, kMinWidth);
    if (!titles[column].isEmpty())
      WidenColumn(grid, column, titles[column], maxWidth);
    for (int row = 0; row < model.rowCount(); ++row)
      WidenColumn(grid, column, model.Cell(row, column), maxWidth);
  }
}
