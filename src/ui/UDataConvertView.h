// The view of a page: wraps its controls, reports the user's edits, and
// can hold its events back while the program itself fills the controls,
// so that filling a page never comes back as an edit.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "ui/UNotifyEventMap.h"

class TDataConvertView : public QObject {
  Q_OBJECT

public:
  using TChangeCallback = std::function<void(QObject* sender)>;

  // slot 0: the page's own checks; true here.
  virtual bool Validate() { return true; }

  // Connects a control's signal (a SIGNAL(...) text) to the handler, or
  // to ReportChange(control) without one, under the key object name + "."
  // + the signal's name.
  void RegisterEvent(QObject* control, const char* signal, std::function<void()> handler = {});
  // Disconnects every registered event, keeping its handler.
  void HoldEvents();
  // Connects every held event again.
  void ReleaseEvents();
  bool EventsHeld() const { return FHeld; }

  void ReportChange(QObject* sender);
  void SetOnChange(TChangeCallback callback) { FOnChange = std::move(callback); }

private:
  struct TEvent {
    QString Key;
    QPointer<QObject> Control;
    QByteArray Signal;
    std::unique_ptr<TNotifyEventWrapper> Handler;
  };

  std::vector<TEvent> FEvents;
  TChangeCallback FOnChange;
  TNotifyEventMap FSaved;
  bool FHeld = false;
};
