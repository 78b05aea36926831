// While a long statement runs, the window keeps repainting between its
// steps; this filter makes sure the user can do nothing then but stop it:
// input to any other control and closing a window wait until the run
// ends, and Esc stops it from anywhere.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

class TBusyInputFilter : public QObject {
  Q_OBJECT

public:
  // Installed for its lifetime; stopButton (not owned) still takes clicks
  // and stop is called on Esc.
  TBusyInputFilter(QWidget* stopButton, std::function<void()> stop);
  ~TBusyInputFilter() override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QPointer<QWidget> FStopButton;
  std::function<void()> FStop;
};
