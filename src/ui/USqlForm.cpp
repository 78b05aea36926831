// SQL window.
#include "ui/USqlForm.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "db/UDBObjectFactory.h"
#include "db/UDBQuery.h"
#include "db/USqlExecutor.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "ui/UDataGridRender.h"
#include "ui/UFormControls.h"
#include "ui/USqlHighlighter.h"

namespace {

// Rows a query shows at most.
constexpr int kShownRows = 1000;

// The statement gives rows to show: a query rather than a change.
bool IsQuery(const std::string& sql) {
  const std::string head = platform::LowerCase(platform::Trim(sql).substr(0, 7));
  return head.starts_with("select") || head.starts_with("with") || head.starts_with("pragma") ||
         head.starts_with("values");
}

} // namespace

TSqlForm::TSqlForm(TDBObjectFactory& dbFactory, QWidget* parent)
    : QWidget(parent), FDBFactory(dbFactory), FEditor(new QPlainTextEdit(this)),
      FResult(new QTableView(this)), FInfo(new QLabel(this)) {
  setObjectName("SqlForm");
  FEditor->setObjectName("memSql");
  FEditor->setAccessibleName("SQL");
  FEditor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  new TSqlHighlighter(FEditor->document());
  FResult->setObjectName("grdResult");
  FResult->setAccessibleName("Result");
  NameGridCorner(*FResult);
  FResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FResult->hide();
  FInfo->setObjectName("lblInfo");
  FInfo->setWordWrap(true);
  FInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(FEditor);
  split->addWidget(FResult);
  layout->addWidget(split, 1);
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
  const std::string sql = Sql().toStdString();
  try {
    if (IsQuery(sql))
      ShowRows(sql);
    else
      FDBFactory.GetSqlExecutor().Execute(sql);
  } catch (const std::exception& error) {
    FInfo->setText(QString::fromStdString(error.what()));
    return false;
  }
  FInfo->setText(QString("Done in %1 ms.").arg(timer.elapsed()));
  return true;
}

void TSqlForm::ShowRows(const std::string& sql) {
  TDBQuery query(&FDBFactory.GetConnection());
  query.SetSQL(sql);
  query.Open();
  std::vector<std::string> names;
  for (int i = 0; i < query.FieldCount(); ++i)
    names.push_back(query.FieldName(i));
  std::vector<std::vector<std::string>> rows;
  for (; !query.Eof() && rows.size() < kShownRows; query.Next()) {
    std::vector<std::string> row;
    for (int i = 0; i < query.FieldCount(); ++i)
      row.push_back(query.FieldIsNull(i) ? "(NULL)" : query.FieldText(i));
    rows.push_back(std::move(row));
  }
  RenderPreviewGrid(*FResult, names, rows, kShownRows);
  FResult->show();
}

void TSqlForm::RunModal(TDBObjectFactory& dbFactory, const QString& sql, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("SqlDlg");
  dialog.setWindowTitle("Sql Query");
  auto* form = new TSqlForm(dbFactory, &dialog);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(form, 1);
  layout->addWidget(buttons);
  dialog.resize(900, 600);
  form->SetSql(sql);
  form->Run();
  dialog.exec();
}
