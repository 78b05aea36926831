// Logger registry.
#include "log/ULog.h"

#include <map>
#include <memory>

#include "platform/Text.h"

TLogger& TLog::GetLogger(const std::string& name) {
  static std::map<std::string, std::unique_ptr<TLogger>, platform::CaseInsensitiveLess> loggers;
  // A new name inserts an empty pointer, which is filled below; each logger is held by unique_ptr,
  // so its address and the returned reference survive map growth.
  auto& logger = loggers[name];
  if (!logger)
    logger = std::make_unique<TLogger>();
  return *logger;
}
