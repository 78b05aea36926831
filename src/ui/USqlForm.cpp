// SQL window.
#include "ui/USqlForm.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "db/UDBObjectFactory.h"
#include "db/USqlExecutor.h"
#include "platform/TextFile.h"

TSqlForm::TSqlForm(TDBObjectFactory& dbFactory, QWidget* parent)
    : QWidget(parent), FDBFactory(dbFactory), FEditor(new QPlainTextEdit(this)),
      FInfo(new QLabel(this)) {
  setObjectName("SqlForm");
  FEditor->setObjectName("memSql");
  FEditor->setAccessibleName("SQL");
  FEditor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  FInfo->setObjectName("lblInfo");
  FInfo->setWordWrap(true);
  FInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(FEditor, 1);
  layout->addWidget(FInfo);
}

void TSqlForm::LoadFile(const QString& fileName) {
  FFileName = fileName;
  try {
    SetSql(QString::fromStdString(
        platform::DecodeTextBytes(platform::ReadFileBytes(fileName.toStdString()))));
  } catch (const std::exception& error) {
    FInfo->setText(QString::fromStdString(error.what()));
  }
}

void TSqlForm::SetSql(const QString& sql) {
  FEditor->setPlainText(sql);
}

QString TSqlForm::Sql() const {
  return FEditor->toPlainText();
}

QString TSqlForm::InfoText() const {
  return FInfo->text();
}

bool TSqlForm::Run() {
  QElapsedTimer timer;
  timer.start();
  try {
    FDBFactory.GetSqlExecutor().Execute(Sql().toStdString());
  } catch (const std::exception& error) {
    FInfo->setText(QString::fromStdString(error.what()));
    return false;
  }
  FInfo->setText(QString("Done in %1 ms.").arg(timer.elapsed()));
  return true;
}
