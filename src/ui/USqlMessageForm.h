// "Sql Message": the outcome of a statement the program ran for the user
// (a table created or not) with the statement itself.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

class TSqlMessageForm : public QDialog {
  Q_OBJECT

public:
  explicit TSqlMessageForm(QWidget* parent = nullptr);

  void SetSql(const QString& sql);
  // Black text, red for an error.
  void SetMessage(const QString& text, bool error);
  QString Message() const;
  QString Sql() const;

private:
  QLabel* FMessage;
  QPlainTextEdit* FSql;
};
