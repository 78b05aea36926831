// The process-wide debug log (every message from the first one on, bounded
// to 524288 characters) and the set of input files already described in it.
#pragma once

#include <string>

class TMemoryLogAppender;

class TDebugHelper {
public:
  // Creates the debug log and attaches it to the "Global" logger.
  static void Initialize();
  // Detaches and frees the debug log and the list of described files.
  static void Finalize();

  static std::string GetLogText();
  // Empties the debug log and the set of described files.
  static void ClearLog();

  static void MarkFileLogged(const std::string& fileName);
  static bool IsFileLogged(const std::string& fileName);

  // The debug log appender; nullptr outside Initialize … Finalize.
  static TMemoryLogAppender* DebugLog();
};
