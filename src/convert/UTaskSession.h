// A session as a file: saving (with a ".bak" of the file it replaces),
// loading, the recent-session list, and whether it changed since.
#pragma once

#include <memory>
#include <string>

#include "convert/USessionFileSetting.h"
#include "platform/IniFile.h"
#include "platform/Object.h"

class TTaskSession : public TObject {
public:
  // slot 0: backs up an existing file, adds it to the recent list, writes.
  virtual void SaveToFile(const std::string& fileName);
  // slot 1
  virtual void LoadFromFile(const std::string& fileName) = 0;
  // slot 2
  virtual bool Equals(const TTaskSession& other) const = 0;
  // slot 3: every options object writes its keys into the session's section.
  virtual void WriteOptions(platform::IniFile& ini) = 0;
  // slot 4
  virtual bool IsEmpty() const = 0;
  // slot 5: a new session of the same kind with default options.
  virtual std::unique_ptr<TTaskSession> Clone() const = 0;
  // slot 6
  virtual std::string GetDescription() const = 0;

  // No file, or the file holds other values than the session.
  bool IsChanged() const;
  // The file name, else the description.
  std::string GetTitle() const;

  void SetFileSetting(const TSessionFileSetting& setting);
  const std::string& FileName() const { return FFileName; }
  const std::string& FileFilter() const { return FFileFilter; }
  const std::string& DefaultExt() const { return FDefaultExt; }
  // The section, "Convert" when none is set.
  const std::string& SectionName();
  // The key store key of the recent-session list; empty for none.
  std::string RecentListKey() const;

protected:
  void AddToRecentList(const std::string& fileName) const;

  std::string FFileName;
  std::string FFileFilter;
  std::string FDefaultExt;
  std::string FSectionName;
  std::string FSessionListName;
};
