// Database information.
#include "ui/UDBInfoDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "db/UDBConnection.h"
#include "db/UDBObjectFactory.h"

TDBInfoDlg::TDBInfoDlg(TDBObjectFactory& dbFactory, QWidget* parent)
    : QDialog(parent), FDBFactory(dbFactory), FText(new QPlainTextEdit) {
  setObjectName("DBInfoDlg");
  setWindowTitle("Database Information");
  FText->setObjectName("memInfo");
  FText->setAccessibleName("Info");
  FText->setReadOnly(true);
  // Tab moves focus to the buttons instead of being typed into the read-only text.
  FText->setTabChangesFocus(true);
  FText->setLineWrapMode(QPlainTextEdit::NoWrap);
  FText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* pages = new QTabWidget(this);
  pages->setObjectName("pcInfo");
  pages->addTab(FText, " Info");
  auto* close = new QPushButton("Close", this);
  close->setObjectName("btnClose");
  close->setDefault(true);
  auto* copy = new QPushButton("Copy", this);
  copy->setObjectName("btnCopy");
  // Close accepts the dialog; Copy puts the whole text on the clipboard.
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(copy, &QPushButton::clicked, this, &TDBInfoDlg::Copy);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(copy);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages, 1);
  layout->addLayout(buttons);
  // The 440 by 300 size is fixed, and wrapping is off, so long lines are reached through the
  // scroll bars that are always shown.
  setFixedSize(440, 300);
}

// The text is rebuilt on every show, before the base class handles the event, so a dialog kept
// between uses reflects a connection opened or closed since.
void TDBInfoDlg::showEvent(QShowEvent* event) {
  Fill();
  QDialog::showEvent(event);
}

void TDBInfoDlg::Fill() {
  // The program has a destination only; with no open connection the text
  // stays empty.
  QString text;
  const TDBConnection& connection = FDBFactory.GetConnection();
  // With type "T" and version "V" the text reads "[Target DB]", "DB Type: T", "Version: V" on
  // three lines, then a blank line.
  if (connection.Connected())
    text = QString::fromStdString("[Target DB]\nDB Type: " + FDBFactory.GetDBType() +
                                  "\nVersion: " + connection.ServerVersion() + "\n\n");
  FText->setPlainText(text);
}

QString TDBInfoDlg::Text() const {
  return FText->toPlainText();
}

// Copies whatever Fill last put in the text, which is empty when not connected.
void TDBInfoDlg::Copy() {
  QApplication::clipboard()->setText(Text());
}
