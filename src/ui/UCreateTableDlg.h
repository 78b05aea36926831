// "Create Table": a table's name, its columns (type, default, not null,
// primary key, auto-increment) and indexes, checked and created by a table
// creator; "View SQL" shows the statements first. In view-only mode it
// shows an existing table's structure.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "db/UTableCreateHelper.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QToolButton;
class TComboBoxDelegate;
class TDBDictionary;
class TEditGridModel;
class TSqlMessageForm;
class TTableCreator;
class TTableInfo;

class TCreateTableDlg : public QDialog {
  Q_OBJECT

public:
  // The columns of the two grids.
  enum TColumnsColumn { ccName, ccType, ccDefault, ccNotNull, ccPrimaryKey, ccAutoIncrement };
  enum TIndexesColumn { icName, icColumns, icKind };

  explicit TCreateTableDlg(QWidget* parent = nullptr);
  ~TCreateTableDlg() override;

  // Shows a table: "OK" only closes, rows cannot be added or deleted.
  void SetViewOnly();
  // The creator (not owned) gives the types and which columns show.
  void SetTableCreator(TTableCreator* creator);
  // The dictionary (not owned) gives the schemas, where there are any.
  void SetDictionary(TDBDictionary* dictionary);
  void SelectSchema(const std::string& name);
  // The name as the creator cleans it.
  void SetTableName(const std::string& name);
  std::string GetTableName() const;
  void SetProposedColumns(const TColumnProposal& proposal) { FProposal = proposal; }
  // The proposed columns into the grid.
  void LoadProposal();
  // An existing table's columns and indexes.
  void ShowTableInfo(const TTableInfo& info);
  void FillTableInfo(TTableInfo& info) const;
  // The checks of "OK": the first failure is shown, its cell selected.
  bool ValidateForm();
  // Creates the table and shows the outcome with the statements.
  bool CreateFromForm();
  bool Created() const { return FCreated; }

  // "View SQL" / "View Form".
  void ViewSql();
  void ViewForm();
  // The buttons of the two grids.
  void InsertRow();
  void DeleteRow();

  TEditGridModel& Columns() const { return *FColumns; }
  TEditGridModel& Indexes() const { return *FIndexes; }
  TSqlMessageForm& MessageForm() const { return *FMessageForm; }
  QTabWidget& Pages() const { return *FPages; }

  void accept() override;
  void reject() override;

private:
  std::vector<TCreateColumnRow> ColumnRows() const;
  std::vector<TCreateIndexRow> IndexRows() const;
  void SetColumnRows(const std::vector<TCreateColumnRow>& rows);
  void TypeModeChanged();
  void ColumnEdited(int row, int column);
  QTableView& CurrentGrid() const;
  std::string Schema() const;

  TTableCreator* FCreator = nullptr;
  TDBDictionary* FDictionary = nullptr;
  TColumnProposal FProposal;
  std::unique_ptr<TTableCreateHelper> FHelper;
  bool FViewOnly = false;
  bool FCreated = false;

  QLineEdit* FTableName;
  QLabel* FSchemaLabel;
  QComboBox* FSchema;
  QComboBox* FFieldType;
  QTabWidget* FPages;
  QTableView* FColumnGrid;
  QTableView* FIndexGrid;
  TEditGridModel* FColumns;
  TEditGridModel* FIndexes;
  TComboBoxDelegate* FTypeEditor;
  QStackedWidget* FPanels;
  QPlainTextEdit* FSql;
  QToolButton* FViewButton;
  std::vector<QWidget*> FRowButtons;
  std::unique_ptr<TSqlMessageForm> FMessageForm;
};
