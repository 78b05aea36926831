// Execution step of one item.
#include "ui/UOutputDlg.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "ui/UFormControls.h"

// The object names passed in are how packages find these controls later; TOutputUIPackage looks up
// "pbConvert", "lblMessage", "lblNotify" and "lblPercent".
QWidget* NewProgressGroup(QWidget* parent, const QString& title, const char* barName,
                          const char* statusName, const char* noticeName,
                          const char* percentName) {
  auto* group = new QGroupBox(title, parent);
  auto* bar = Named(new QProgressBar(group), barName);
  bar->setTextVisible(false);
  bar->setAccessibleName(title);
  auto* percent = Named(new QLabel(group), percentName);
  // The width is kept for the text "100 %" plus 8 pixels, so the bar does not shift as the percent
  // grows.
  percent->setMinimumWidth(percent->fontMetrics().horizontalAdvance("100 %") + 8);
  percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* status = Named(new QLabel(group), statusName);
  status->setWordWrap(true);
  status->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* notice = Named(new QLabel(group), noticeName);
  notice->setWordWrap(true);
  // The notice is set apart from the status by its own text color.
  notice->setStyleSheet("color: #a02020;");
  auto* layout = new QGridLayout(group);
  layout->addWidget(bar, 0, 0);
  layout->addWidget(percent, 0, 1);
  layout->addWidget(status, 1, 0, 1, 2);
  layout->addWidget(notice, 2, 0, 1, 2);
  return group;
}

// FProgressArea has no parent until it is added to the area's layout, which then owns it.
// Subclasses insert further groups into it above this one.
TOutputDlg::TOutputDlg(QWidget* parent) : TConvertDlg(parent), FProgressArea(new QVBoxLayout) {
  setObjectName("OutputDlg");
  QWidget* area = WorkArea();
  auto* output = Named(new QPlainTextEdit(area), "memOutput");
  output->setReadOnly(true);
  output->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  FProgressArea->addWidget(
      NewProgressGroup(area, "Progress", "pbConvert", "lblMessage", "lblNotify", "lblPercent"));
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(12, 12, 0, 0);
  layout->addLayout(FProgressArea);
  layout->addWidget(NewBuddyLabel("&Output", "lblOutput", output, area));
  layout->addWidget(output, 1);
}
