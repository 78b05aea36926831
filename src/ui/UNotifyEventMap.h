// Event handlers kept by name ("component.event"), while a view holds its
// events back.
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>

// One event handler, as a receiver a control's signal can be connected to.
class TNotifyEventWrapper : public QObject {
  Q_OBJECT

public:
  explicit TNotifyEventWrapper(std::function<void()> handler) : FHandler(std::move(handler)) {}

public slots:
  void Fire() {
    if (FHandler)
      FHandler();
  }

private:
  std::function<void()> FHandler;
};

class TNotifyEventMap {
public:
  void Add(const QString& key, std::unique_ptr<TNotifyEventWrapper> handler) {
    FHandlers[key] = std::move(handler);
  }
  TNotifyEventWrapper* Get(const QString& key) const {
    const auto found = FHandlers.find(key);
    return found == FHandlers.end() ? nullptr : found->second.get();
  }
  // Hands the handler back and forgets it.
  std::unique_ptr<TNotifyEventWrapper> Take(const QString& key) {
    const auto found = FHandlers.find(key);
    if (found == FHandlers.end())
      return nullptr;
    std::unique_ptr<TNotifyEventWrapper> handler = std::move(found->second);
    FHandlers.erase(found);
    return handler;
  }

private:
  std::map<QString, std::unique_ptr<TNotifyEventWrapper>> FHandlers;
};
