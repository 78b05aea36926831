// An SQL window: a child of the main window's work area holding an SQL
// text for the destination database, loaded from and saved to a file, and
// run against the database.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTableView;
class TDBObjectFactory;

class TSqlForm : public QWidget {
  Q_OBJECT

public:
  // The factory (not owned) gives the connection.
  explicit TSqlForm(TDBObjectFactory& dbFactory, QWidget* parent = nullptr);

  void LoadFile(const QString& fileName);
  void SetSql(const QString& sql);
  QString Sql() const;
  const QString& FileName() const { return FFileName; }
  // Runs the text as a script; the outcome is shown below the editor, and
  // the rows of a query in the result grid.
  bool Run();
  QString InfoText() const;
  QTableView& ResultGrid() const { return *FResult; }

  // The text in a window of its own, run at once, shown modally.
  static void RunModal(TDBObjectFactory& dbFactory, const QString& sql, QWidget* parent);

private:
  TDBObjectFactory& FDBFactory;
  QString FFileName;
  // The rows of a query, up to a limit.
  void ShowRows(const std::string& sql);

  QPlainTextEdit* FEditor;
  QTableView* FResult;
  QLabel* FInfo;
};
