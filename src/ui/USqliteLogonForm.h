// "Logon - Kestrelmoor": the SQLite database the desktop program works on.
// The form collects the file, password and flags (or a saved logon) and
// logs on through the logon of the destination database.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDBLogon;
class TSqliteDBLogonOption;

class TSqliteLogonForm : public QDialog {
  Q_OBJECT

public:
  explicit TSqliteLogonForm(TDBLogon& logon, QWidget* parent = nullptr);

  // Connects with what the form holds; true when the connection is open.
  // The status line and the message tell how it went.
  bool Connect();
  // Asks for a new file and creates the database.
  void NewDatabase();
  // Fills the form from a saved logon of the key store.
  void LoadSaved(const QString& description);

  QLineEdit* FileEdit() const { return FFile; }
  QLineEdit* PasswordEdit() const { return FPassword; }
  QComboBox* RecentBox() const { return FRecent; }
  QString StatusText() const;
  QString MessageText() const;

private:
  void Browse();
  void SetStatus(const QString& status, const QString& message = {});
  TSqliteDBLogonOption& Option() const;

  TDBLogon& FLogon;
  QLineEdit* FFile;
  QLineEdit* FPassword;
  QCheckBox* FSavePassword;
  QCheckBox* FUseUnicode;
  QComboBox* FRecent;
  QLabel* FStatus;
  QLabel* FMessage;
  QPushButton* FConnect;
};
