// Summary step.
#include "ui/USummaryDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "convert/UTaskSession.h"
#include "ui/UFileNameEdit.h"
#include "ui/UFormControls.h"

namespace {

// Count box shared by the rows, skip and errors fields. The range 0 to 2,000,000,000 fits in an
// int, since 2'000'000'000 is below 2,147,483,647. Group separators make a value like 1500000 show
// as 1,500,000, and the minimum width of 120 keeps large values readable.
QSpinBox* NewCount(QWidget* parent, const char* name) {
  auto* box = Named(new QSpinBox(parent), name);
  box->setRange(0, 2'000'000'000);
  box->setGroupSeparatorShown(true);
  box->setMinimumWidth(120);
  return box;
}

} // namespace

// FSummary can be parented to WorkArea() in the initializer list because the TWizardDlg base is
// already built by then. FBody starts empty. It is added last with stretch 1, so a subclass
// filling Body() gets the rows below the options and all the leftover height.
TSummaryDlg::TSummaryDlg(QWidget* parent)
    : TWizardDlg(parent), FSummary(Named(new QPlainTextEdit(WorkArea()), "memSummary")),
      FBody(new QVBoxLayout) {
  setObjectName("SummaryDlg");
  QWidget* area = WorkArea();
  FSummary->setReadOnly(true);
  // Caps the summary at five text lines plus 12 pixels for frame and margins. For example, a
  // 15-pixel line height gives 15 * 5 + 12 = 87 pixels.
  FSummary->setMaximumHeight(FSummary->fontMetrics().height() * 5 + 12);
  FSummary->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto* convertRows = Named(new QComboBox(area), "cbbConvertRows");
  convertRows->addItems({"All", "Part"});
  auto* rowCount = NewCount(area, "edtConvertRows");
  rowCount->setAccessibleName("Rows to convert");
  auto* skipRows = NewCount(area, "edtSkipRows");
  auto* skipLabel = NewBuddyLabel("S&kip Rows", "lblSkipRows", skipRows, area);
  // The row count, the skip box and its label start hidden, so the rows line shows only the
  // "All"/"Part" combo box at first.
  rowCount->hide();
  skipRows->hide();
  skipLabel->hide();
  auto* errors = NewCount(area, "edtErrorsToAllow");
  auto* logFile = Named(new TFileNameEdit(area), "edtLogFile");
  logFile->SetForSaving(true);
  logFile->SetFilter("Log File (*.log);;All files (*)");

  auto* rowsLine = new QHBoxLayout;
  rowsLine->addWidget(convertRows);
  rowsLine->addWidget(rowCount);
  rowsLine->addSpacing(16);
  rowsLine->addWidget(skipLabel);
  rowsLine->addWidget(skipRows);
  rowsLine->addStretch(1);
  auto* errorsLine = new QHBoxLayout;
  errorsLine->addWidget(errors);
  errorsLine->addStretch(1);
  auto* form = new QGridLayout;
  // Only column 1 stretches, so the fields widen with the dialog while the labels keep their
  // width.
  form->setColumnStretch(1, 1);
  // AlignTop keeps the label level with the first line of the multi-line summary instead of
  // centring it on the box.
  form->addWidget(NewBuddyLabel("S&ummary", "lblSummary", FSummary, area), 0, 0,
                  Qt::AlignTop);
  form->addWidget(FSummary, 0, 1);
  form->addWidget(NewBuddyLabel("Convert &Rows ", "lblConvertRows", convertRows, area), 1, 0);
  form->addLayout(rowsLine, 1, 1);
  form->addWidget(NewBuddyLabel("&Errors to allow", "lblErrorsToAllow", errors, area), 2, 0);
  form->addLayout(errorsLine, 2, 1);
  form->addWidget(NewBuddyLabel("&Log File", "lblLogFile", logFile, area), 3, 0);
  form->addWidget(logFile, 3, 1);

  auto* layout = new QVBoxLayout(area);
  // Left and top margins are 12, right and bottom are 0. TWizardDlg's outer layout already adds 12
  // on the right and bottom.
  layout->setContentsMargins(12, 12, 0, 0);
  layout->addLayout(form);
  layout->addLayout(FBody, 1);
}

// Windows-style "\r\n" pairs in the session description become plain "\n" before display.
void TSummaryDlg::ShowSession(TTaskSession& session) {
  FSummary->setPlainText(QString::fromStdString(session.GetDescription()).replace("\r\n", "\n"));
}
