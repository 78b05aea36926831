// Progress on window controls.
#include "ui/UQtProgressView.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace {

void SetLabel(QLabel* label, const std::string& text) {
  if (label)
    label->setText(QString::fromStdString(text));
}

} // namespace

TQtProgressView::TQtProgressView(QProgressBar& bar, QLabel* status, QLabel* notice,
                                 QLabel* percent)
    : FBar(bar), FStatus(status), FNotice(notice), FPercent(percent) {}

void TQtProgressView::SetBarMax(int max) {
  FBar.setMaximum(max);
}

void TQtProgressView::SetBarPosition(int position) {
  FBar.setValue(position);
}

void TQtProgressView::SetStatusText(const std::string& text) {
  SetLabel(FStatus, text);
}

void TQtProgressView::SetNoticeText(const std::string& text) {
  SetLabel(FNotice, text);
}

void TQtProgressView::SetPercentText(const std::string& text) {
  SetLabel(FPercent, text);
}

void TQtProgressView::Repaint() {
  FBar.repaint();
}

void TQtOutputPage::Clear() {
  FMemo.clear();
}

void TQtOutputPage::AddLine(const std::string& text) {
  FMemo.appendPlainText(QString::fromStdString(text));
}
