// Progress on window controls.
#include "ui/UQtProgressView.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace {

// The run may report from a thread of its own: the control changes on its
// own thread, at once when that is this one.
template <class TChange> void OnControlThread(QObject& control, TChange change) {
  QMetaObject::invokeMethod(&control, std::move(change), Qt::AutoConnection);
}

void SetLabel(QLabel* label, const std::string& text) {
  if (label)
    OnControlThread(*label, [label, text = QString::fromStdString(text)] { label->setText(text); });
}

} // namespace

TQtProgressView::TQtProgressView(QProgressBar& bar, QLabel* status, QLabel* notice,
                                 QLabel* percent)
    : FBar(bar), FStatus(status), FNotice(notice), FPercent(percent) {}

void TQtProgressView::SetBarMax(int max) {
  OnControlThread(FBar, [this, max] { FBar.setMaximum(max); });
}

void TQtProgressView::SetBarPosition(int position) {
  OnControlThread(FBar, [this, position] { FBar.setValue(position); });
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
  // The window's thread is free: it repaints by itself.
}

void TQtOutputPage::Clear() {
  OnControlThread(FMemo, [this] { FMemo.clear(); });
}

void TQtOutputPage::AddLine(const std::string& text) {
  OnControlThread(FMemo,
                  [this, line = QString::fromStdString(text)] { FMemo.appendPlainText(line); });
}
