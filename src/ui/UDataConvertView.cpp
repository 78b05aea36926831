// Page views.
#include "ui/UDataConvertView.h"

#include "platform/UserInterface.h"

namespace {

// "2textEdited(QString)" → "textEdited".
QString EventName(const char* signal) {
  QString name = QString::fromLatin1(signal).mid(1);
  return name.left(name.indexOf('('));
}

} // namespace

void TDataConvertView::RegisterEvent(QObject* control, const char* signal,
                                     std::function<void()> handler) {
  if (!handler)
    handler = [this, control] { ReportChange(control); };
  // What goes wrong in answer to an edit is reported, not thrown into the
  // event loop.
  auto guarded = [handler = std::move(handler)] {
    try {
      handler();
    } catch (const std::exception& error) {
      platform::CurrentUserInterface().ShowError(error.what());
    }
  };
  TEvent event{control->objectName() + "." + EventName(signal), control, signal,
               std::make_unique<TNotifyEventWrapper>(std::move(guarded))};
  connect(control, signal, event.Handler.get(), SLOT(Fire()));
  FEvents.push_back(std::move(event));
}

void TDataConvertView::HoldEvents() {
  for (TEvent& event : FEvents) {
    if (!event.Handler)
      continue;
    if (event.Control)
      disconnect(event.Control, event.Signal.constData(), event.Handler.get(), SLOT(Fire()));
    FSaved.Add(event.Key, std::move(event.Handler));
  }
  FHeld = true;
}

void TDataConvertView::ReleaseEvents() {
  for (TEvent& event : FEvents) {
    if (event.Handler)
      continue;
    event.Handler = FSaved.Take(event.Key);
    if (event.Handler && event.Control)
      connect(event.Control, event.Signal.constData(), event.Handler.get(), SLOT(Fire()));
  }
  FHeld = false;
}

void TDataConvertView::ReportChange(QObject* sender) {
  // What the program shows while the events are held is no edit.
  if (FOnChange && !FHeld)
    FOnChange(sender);
}
