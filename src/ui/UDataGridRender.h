// Shows preview rows in a grid: a title per column, the rows numbered from
// 1, and columns as wide as their texts up to a limit, so that a preview is
// readable at once and one long literal cannot push the others away.
#pragma once

#include <QString>
#include <string>
#include <vector>

class QTableView;
class TStringGridModel;

// The grid's text model, made (as a child of the grid) on first use.
TStringGridModel& GridModel(QTableView& grid);

// At most limit rows of rows under the names; a column is widened to its
// title and to each text, up to maxWidth pixels.
void RenderPreviewGrid(QTableView& grid, const std::vector<std::string>& names,
                       const std::vector<std::vector<std::string>>& rows, int limit,
                       int maxWidth = 300);

// Widens a column of the grid for a text: a column narrower than maxWidth
// grows to the text's width when that is wider; it never exceeds maxWidth.
void WidenColumn(QTableView& grid, int column, const QString& text, int maxWidth);
