// "Database Information": the type and engine version of the open
// databases, to read or copy.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class TDBObjectFactory;

class TDBInfoDlg : public QDialog {
  Q_OBJECT

public:
  // The destination's factory (not owned).
  explicit TDBInfoDlg(TDBObjectFactory& dbFactory, QWidget* parent = nullptr);

  QString Text() const;
  // "Copy": the whole text to the clipboard.
  void Copy();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void Fill();

  TDBObjectFactory& FDBFactory;
  QPlainTextEdit* FText;
};
