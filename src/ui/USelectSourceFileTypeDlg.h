// "Select Convert Type": where the one file of a one-file import comes
// from, a file or a web address.
#pragma once

#include <QDialog>

class QRadioButton;

class TSelectSourceFileTypeDlg : public QDialog {
  Q_OBJECT

public:
  explicit TSelectSourceFileTypeDlg(QWidget* parent = nullptr);

  // "File" or "Url" after "OK"; an empty text after "Cancel".
  QString Ask();
  QString Choice() const;
  void SetChoice(const QString& storeType);

private:
  QRadioButton* FFile;
  QRadioButton* FUrl;
};
