// A file-name box: the name typed in, or chosen with its "..." button in
// a file dialog of the box's filter.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class TFileNameEdit : public QWidget {
  Q_OBJECT

public:
  explicit TFileNameEdit(QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);
  // The file dialog's filter, e.g. "Log File (*.log)".
  void SetFilter(const QString& filter) { FFilter = filter; }
  // A file to write (a save dialog) rather than one to read.
  void SetForSaving(bool value) { FForSaving = value; }
  // Only the button chooses a name; typing is off.
  void SetReadOnlyText(bool value);
  QLineEdit* Edit() const { return FEdit; }
  QToolButton* Button() const { return FButton; }

signals:
  void textChanged(const QString& text);
  // The user typed or chose a name.
  void fileChosen(const QString& text);

private:
  void Browse();

  QLineEdit* FEdit;
  QToolButton* FButton;
  QString FFilter;
  bool FForSaving = false;
};
