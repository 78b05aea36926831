// An SQL window: a child of the main window's work area holding an SQL
// text for the destination database, loaded from and saved to a file, and
// run against the database.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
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
  // Runs the text as a script; the outcome is shown below the editor.
  bool Run();
  QString InfoText() const;

private:
  TDBObjectFactory& FDBFactory;
  QString FFileName;
  QPlainTextEdit* FEditor;
  QLabel* FInfo;
};
