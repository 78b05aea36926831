// The rows of the column map: whether a source column is taken, its name,
// the table column it goes into, its date or number format and the text
// that stands for NULL.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

struct TFieldMapRow {
  bool Include = true;
  QString FileColumn;
  QString TableField;
  QString Format;
  QString NullIf = "NULL";
};

class TFieldMapModel : public QAbstractTableModel {
  Q_OBJECT

public:
  enum TColumn { colInclude, colFileColumn, colTableField, colFormat, colNullIf, colCount };

  explicit TFieldMapModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void SetRows(std::vector<TFieldMapRow> rows);
  const std::vector<TFieldMapRow>& Rows() const { return FRows; }
  const TFieldMapRow& Row(int row) const { return FRows.at(static_cast<size_t>(row)); }
  // Changes a row as the program (not the user) does.
  void SetRow(int row, const TFieldMapRow& value);
  void SetAllIncluded(bool included);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
  // The user chose a table column in a row.
  void tableFieldChosen(int row);

private:
  std::vector<TFieldMapRow> FRows;
};
