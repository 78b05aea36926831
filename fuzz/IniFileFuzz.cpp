// The INI document over arbitrary file bytes. Reading every section and
// key must not fail; a document saved and read again reads the same; an
// edit of one key changes that key and nothing else.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "FuzzChecks.h"
#include "FuzzFile.h"
#include "platform/IniFile.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace {

// Every (section, key) the document reads, with its raw and read value.
using Snapshot = std::vector<std::pair<std::string, std::vector<std::string>>>;

Snapshot Read(const platform::IniFile& ini) {
  Snapshot snapshot;
  for (const std::string& section : ini.ReadSections()) {
    std::vector<std::string> entries;
    for (const std::string& key : ini.ReadSectionKeys(section)) {
      entries.push_back(key);
      entries.push_back(ini.ReadRaw(section, key).value_or("<missing>"));
      entries.push_back(ini.ReadString(section, key, "<missing>"));
      (void)ini.ReadInteger(section, key, 0);
      (void)ini.ReadBool(section, key, false);
    }
    snapshot.emplace_back(section, std::move(entries));
  }
  return snapshot;
}

platform::TextEncoding EncodingOf(const std::string& file) {
  return platform::DetectTextEncoding(platform::ReadFileBytes(file));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file = fuzz::TempFileName("ini");
  static const std::string copy = fuzz::TempFileName("copy.ini");
  if (!fuzz::WriteFile(file, data, size))
    return 0;
  try {
    platform::IniFile ini(file);
    const Snapshot before = Read(ini);
    ini.SaveAs(copy);
    fuzz::Check(Read(platform::IniFile(copy)) == before, "a saved document reads differently");
    const platform::TextEncoding encoding = EncodingOf(copy);

    // Edit the first key of the first section that has one.
    for (const auto& [section, entries] : before) {
      if (entries.empty())
        continue;
      const std::string& key = entries[0];
      ini.WriteString(section, key, "edited");
      fuzz::Check(ini.ReadString(section, key, "<missing>") == "edited", "an edit is not read");
      ini.Save();
      // The encoding of a file without a byte-order mark is read from its
      // bytes: an edit that takes away the only bytes that are no UTF-8
      // (or adds some) has the rest read in the other encoding, although
      // its bytes stay as they were.
      if (EncodingOf(copy) != encoding)
        break;
      // Names match without regard to case, so every entry that reads
      // this key of this section now reads the new value.
      Snapshot expected = before;
      for (auto& [name, values] : expected)
        for (size_t k = 0; k < values.size() && platform::SameText(name, section); k += 3)
          if (platform::SameText(values[k], key))
            values[k + 1] = values[k + 2] = "edited";
      fuzz::Check(Read(platform::IniFile(copy)) == expected, "an edit changed more than its key");
      break;
    }
  } catch (const std::exception&) {
    // A file that cannot be read or written says so.
  }
  return 0;
}
