// An editable grid of rows: text cells and check-box cells, by column.
// Rows can be inserted and removed; a user's edit of a cell is reported.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVariant>
#include <vector>

class TEditGridModel : public QAbstractTableModel {
  Q_OBJECT

public:
  struct TColumn {
    QString Title;
    bool Check = false; // a check box rather than a text
  };

  explicit TEditGridModel(std::vector<TColumn> columns, QObject* parent = nullptr);

  void Clear();
  // An empty row before row (at the end for rowCount()).
  void InsertRow(int row);
  void RemoveRow(int row);
  QString Text(int row, int column) const;
  bool Checked(int row, int column) const;
  void SetText(int row, int column, const QString& text);
  void SetChecked(int row, int column, bool checked);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
  void cellEdited(int row, int column);

private:
  QVariant& Cell(int row, int column);
  const QVariant& Cell(int row, int column) const;

  std::vector<TColumn> FColumns;
  std::vector<std::vector<QVariant>> FRows;
};
