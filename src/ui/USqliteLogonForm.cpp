// SQLite logon form.
#include "ui/USqliteLogonForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "db/UDBLogon.h"
#include "db/USqliteDBLogonOption.h"
#include "platform/Exception.h"
#include "ui/UIcons.h"

namespace {

// Browse and NewDatabase share this filter.
const QString kFilter = "SQLite DB Files (*.db *.db3 *.sqlite)";

} // namespace

// Every widget is a child of the dialog, so Qt deletes it with the dialog.
TSqliteLogonForm::TSqliteLogonForm(TDBLogon& logon, QWidget* parent)
    : QDialog(parent), FLogon(logon), FFile(new QLineEdit(this)), FPassword(new QLineEdit(this)),
      FSavePassword(new QCheckBox("&Save Password", this)),
      FUseUnicode(new QCheckBox("Use &Unicode", this)), FRecent(new QComboBox(this)),
      FStatus(new QLabel(this)), FMessage(new QLabel(this)),
      FConnect(new QPushButton("&Connect", this)) {
  setObjectName("SqliteLogonForm");
  setWindowTitle("Logon - Kestrelmoor");
  setWindowIcon(ThemeIcon("network-connect", "logon"));

  FFile->setObjectName("edtDatabase");
  FPassword->setObjectName("edtPassword");
  FPassword->setEchoMode(QLineEdit::Password);
  FRecent->setObjectName("cbbRecent");
  FStatus->setObjectName("lblStatus");
  FMessage->setObjectName("lblMessage");
  FMessage->setWordWrap(true);
  FMessage->setStyleSheet("color: #a02020;");
  FMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* browse = new QToolButton(this);
  browse->setText("...");
  browse->setAccessibleName("Choose the database file");
  browse->setToolTip("Choose the database file");
  connect(browse, &QToolButton::clicked, this, &TSqliteLogonForm::Browse);
  auto* newButton = new QPushButton("&New ", this);
  newButton->setObjectName("btnNew");
  newButton->setAccessibleName("New");
  newButton->setToolTip("Create a new SQLite database file");
  connect(newButton, &QPushButton::clicked, this, &TSqliteLogonForm::NewDatabase);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(FFile, 1);
  fileRow->addWidget(browse);
  fileRow->addWidget(newButton);

  // Option() throws when the logon is not a SQLite logon, so building the form on another kind of
  // logon fails here.
  for (const std::string& name : Option().GetSavedNames())
    FRecent->addItem(QString::fromStdString(name));
  // No item is chosen at first, so the placeholder shows, and even the first name fires
  // textActivated when it is picked, which runs LoadSaved.
  FRecent->setCurrentIndex(-1);
  FRecent->setPlaceholderText("(choose a saved database)");
  connect(FRecent, &QComboBox::textActivated, this, &TSqliteLogonForm::LoadSaved);

  auto* form = new QFormLayout;
  form->addRow("Recent &Databases", FRecent);
  auto* fileLabel = new QLabel("SQLite &File", this);
  // The label is made separately so that its &F mnemonic moves focus to the file edit.
  fileLabel->setBuddy(FFile);
  form->addRow(fileLabel, fileRow);
  form->addRow("&Password", FPassword);
  form->addRow("", FSavePassword);
  form->addRow("", FUseUnicode);
  FFile->setAccessibleName("SQLite File");

  FConnect->setDefault(true);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(FConnect, QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  // The box's accepted signal is never connected, so only this handler closes the dialog, and only
  // when Connect returns true; on failure the dialog stays open with its status.
  connect(FConnect, &QPushButton::clicked, this, [this] {
    if (Connect())
      accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(FStatus);
  layout->addWidget(FMessage);
  layout->addWidget(buttons);
  setMinimumWidth(520);

  // The last database is offered first.
  Option().ReadFromConnection(FLogon.Connection());
  // The file edit starts with the database the connection holds, read into the option on the line
  // above.
  FFile->setText(QString::fromStdString(Option().Database));
}

TSqliteDBLogonOption& TSqliteLogonForm::Option() const {
  // The cast gives null when the logon's option is of another kind, and that is turned into an
  // Exception.
  auto* option = dynamic_cast<TSqliteDBLogonOption*>(FLogon.LogonOption());
  if (!option)
    throw Exception("The logon of this database is no SQLite logon.");
  return *option;
}

QString TSqliteLogonForm::StatusText() const {
  return FStatus->text();
}

QString TSqliteLogonForm::MessageText() const {
  return FMessage->text();
}

void TSqliteLogonForm::SetStatus(const QString& status, const QString& message) {
  FStatus->setText(status);
  FMessage->setText(message);
  // The message label is hidden when it is empty, so a status alone takes no room.
  FMessage->setVisible(!message.isEmpty());
  // repaint paints at once rather than later, so "Connecting ..." is visible before the logon
  // blocks the window's thread.
  FStatus->repaint();
}

void TSqliteLogonForm::Browse() {
  const QString file = QFileDialog::getOpenFileName(this, "SQLite File", FFile->text(), kFilter);
  if (!file.isEmpty())
    FFile->setText(file);
}

void TSqliteLogonForm::NewDatabase() {
  QString file = QFileDialog::getSaveFileName(this, "New SQLite File", FFile->text(), kFilter);
  if (file.isEmpty())
    return;
  // A name without a suffix gets ".db": "sales" becomes "sales.db", while "sales.sqlite" is kept
  // as chosen.
  if (QFileInfo(file).suffix().isEmpty())
    file += ".db";
  // When creation fails, the file edit keeps its old text and the engine's message is shown.
  try {
    FLogon.CreateDatabase(file.toStdString());
    FFile->setText(file);
    SetStatus("Created " + file + ".");
  } catch (const std::exception& error) {
    SetStatus("Cannot Connect.", QString::fromStdString(error.what()));
  }
}

void TSqliteLogonForm::LoadSaved(const QString& description) {
  // The saved logon is loaded into the option, then copied into the form; UseUnicode is text, so
  // only the exact value "True" checks the box.
  Option().LoadFromRegistry(description.toStdString());
  FFile->setText(QString::fromStdString(Option().Database));
  FPassword->setText(QString::fromStdString(Option().Password));
  FSavePassword->setChecked(Option().SavePassword);
  FUseUnicode->setChecked(Option().UseUnicode == "True");
}

bool TSqliteLogonForm::Connect() {
  // Surrounding spaces are dropped, so a name of blanks counts as empty and only the message and
  // focus change.
  const QString file = FFile->text().trimmed();
  if (file.isEmpty()) {
    SetStatus("", "Please input Sqlite file name.");
    FFile->setFocus();
    return false;
  }
  SetStatus("Connecting ...");
  try {
    // The destination database is made when it does not exist yet.
    if (!QFileInfo::exists(file))
      FLogon.CreateDatabase(file.toStdString());
    TSqliteDBLogonOption& option = Option();
    option.Database = file.toStdString();
    // The password is trimmed too, so leading or trailing spaces never reach the logon.
    option.Password = FPassword->text().trimmed().toStdString();
    option.SavePassword = FSavePassword->isChecked();
    option.UseUnicode = FUseUnicode->isChecked() ? "True" : "False";
    // A false result shows only "Cannot Connect."; an exception also shows the engine's message
    // and the file.
    if (FLogon.LogonWithOption()) {
      SetStatus("Connected.");
      return true;
    }
    SetStatus("Cannot Connect.");
  } catch (const std::exception& error) {
    SetStatus("Cannot Connect.",
              QString::fromStdString(error.what()) + "  Sqlite file: " + file);
  }
  return false;
}
