// The model of a read-only grid of texts: column titles and rows, with the
// rows numbered from 1 in the vertical header. A preview of a hundred rows
// of long literals is a few vectors of strings, not a widget per cell.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <string>
#include <vector>

class TStringGridModel : public QAbstractTableModel {
  Q_OBJECT

public:
  using TRows = std::vector<std::vector<std::string>>;

  explicit TStringGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Replaces titles and rows; a row shorter than the titles shows empty cells.
  void SetContent(const QStringList& titles, TRows rows);
  void SetTitle(int column, const QString& title);
  void Clear();

  QString Title(int column) const { return FTitles.value(column); }
  QString Cell(int row, int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  QStringList FTitles;
  TRows FRows;
};
