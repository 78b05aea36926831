// Session key checks.
#include "cmdline/USessionKeyCheck.h"

#include <algorithm>
#include <optional>

#include "cmdline/UCmdLineHints.h"
#include "convert/UConvertSession.h"
#include "convert/UMyIniFile.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

namespace {

// Read, but written only when set (UpdateKey, the RDF ones) or never: the
// names of older files, read when the new key is missing.
const char* const kReadOnlyKeys[] = {"UpdateKey", "RdfFormat", "RdfKeepDatatype", "DataFile",
                                     "Ext",       "Table",     "Schema",          "Fields"};
// The keys of a folder: a one-file session has none of them.
const char* const kFolderKeys[] = {"DataFolder", "Recursive", "Filter", "MoveFiles",
                                   "MoveToFolder"};

// An index into kLoadTypes equals its number, and the range check in SessionKeyWarnings uses the
// array's size.
struct TLoadTypeWord {
  const char* word;
  int number;
};
constexpr TLoadTypeWord kLoadTypes[] = {
    {"Append", 0}, {"Replace", 1}, {"Update", 2}, {"Upsert", 3}};

// Key names are compared without regard to case, as SameText does.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& known) { return platform::SameText(known, name); });
}

} // namespace

std::vector<std::string> SessionKeys(const TConvertSession& session) {
  // What a session of this kind writes, from a fresh one.
  std::unique_ptr<TTaskSession> fresh = session.Clone();
  // The clone's options are written into an in-memory IniFile, and the key names of its section
  // are read back from there.
  platform::IniFile written;
  fresh->WriteOptions(written);
  std::vector<std::string> keys = written.ReadSectionKeys(fresh->SectionName());
  // Older or optional keys are appended after the written ones, only when they are not already
  // there.
  for (const char* key : kReadOnlyKeys)
    if (!Contains(keys, key))
      keys.emplace_back(key);
  return keys;
}

std::vector<std::string> SessionKeyWarnings(TConvertSession& session) {
  const TMyIniFile ini(session.FileName());
  const std::string section = session.SectionName();
  const std::vector<std::string> known = SessionKeys(session);
  const auto at = [&](const std::string& key) {
    return session.FileName() + ", line " + std::to_string(ini.KeyLine(section, key)) + ": ";
  };
  std::vector<std::string> warnings;
  for (const std::string& key : ini.ReadSectionKeys(section)) {
    // Keys starting with "#" are skipped, so such keys never draw a warning.
    if (key.starts_with('#') || Contains(known, key))
      continue;
    std::string text = at(key) + "the key \"" + key + "\" of [" + section +
                       "] is not one this session reads; it is left out";
    // A folder key gets the .rin hint instead of a spelling suggestion.
    if (std::any_of(std::begin(kFolderKeys), std::end(kFolderKeys),
                    [&](const char* folderKey) { return platform::SameText(folderKey, key); }))
      text += " (a folder is read by a .rin session)";
    else if (const std::string close = DidYouMean(key, known); !close.empty())
      text += " (did you mean " + close + "?)";
    warnings.push_back(text);
  }
  const std::string loadType = ini.ReadString(section, "LoadType", "");
  const std::optional<int> number = platform::TryStrToInt(loadType);
  // An empty LoadType is accepted. A number is accepted only from 0 up to one less than the size
  // of kLoadTypes.
  if (!loadType.empty() && (!number || *number < 0 || *number >= std::ssize(kLoadTypes))) {
    // "7" gives "names no load type" together with the list of types. "Replace" gives "is no
    // number" together with "write LoadType=1 for Replace".
    std::string text = at("LoadType") + "LoadType=" + loadType +
                       (number ? " names no load type" : " is no number") +
                       " and loads as 0 (Append)";
    const auto word = std::find_if(std::begin(kLoadTypes), std::end(kLoadTypes),
                                   [&](const TLoadTypeWord& type) {
                                     return platform::SameText(type.word, loadType);
                                   });
    if (word != std::end(kLoadTypes))
      text += "; write LoadType=" + std::to_string(word->number) + " for " + word->word;
    else
      text += "; the load types are 0 (Append), 1 (Replace), 2 (Update) and 3 (Upsert)";
    warnings.push_back(text);
  }
  return warnings;
}
