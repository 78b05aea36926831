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
  // Sets the name without reporting it as chosen.
  void setText(const QString& text);
  // Sets the name and reports it as chosen, as a user's choice would.
  void ChooseFile(const QString& text) { setText(text); Choose(text); }
  // The file dialog's filter, e.g. "Log File (*.log)".
  void SetFilter(const QString& filter) { FFilter = filter; }
  // A file to write (a save dialog) rather than one to read.
  void SetForSaving(bool value) { FForSaving = value; }
  // A folder rather than a file.
  void SetForFolder(bool value) { FForFolder = value; }
  // Only the button chooses a name; typing is off.
  void SetReadOnlyText(bool value);
  QLineEdit* Edit() const { return FEdit; }
  QToolButton* Button() const { return FButton; }

signals:
  void textChanged(const QString& text);
  // The user chose a name: with the button, or by typing one and leaving
  // the box (or pressing Enter). Typing alone does not choose.
  void fileChosen(const QString& text);

protected:
  void showEvent(QShowEvent* event) override;

private:
  void Browse();
  void Choose(const QString& text);

  QLineEdit* FEdit;
  QToolButton* FButton;
  QString FFilter;
  bool FForSaving = false;
  bool FForFolder = false;
  QString FChosen; // the name last reported as chosen
};

// A file dialog's filter from a form's filter: "RDF files (…)|*.ttl;*.nt|All
// files (*.*)|*.*" gives "RDF files (*.ttl *.nt);;All files (*)".
QString FileDialogFilter(const QString& formFilter);
