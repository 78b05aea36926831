/*
 * Tests a file-backed store of keys, written as backslash-separated paths, holding named string
 * values; the file uses bracketed section lines and name=value lines. The tests cover where the
 * default file lives, case-insensitive lookup of keys and names, round trips of awkward text,
 * listing and deleting subkeys, and what happens when the file is missing or cannot be written.
 * Each test uses its own TempFolder, so no two tests share a file.
 */
#include "platform/KeyStore.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "support/TempFolder.h"

using platform::KeyStore;
using testsupport::TempFolder;

namespace {

// Serves as a key and, with a suffix added, as the parent of subkeys.
const std::string kAppKey = "Software\\Tarnwick\\Kestrelmoor";

} // namespace

TEST(KeyStore, DefaultFileLivesInTheConfigFolder) {
  // The variable is set only for this test's scope, and DefaultFileName builds its path under it.
  testsupport::ScopedEnv config("XDG_CONFIG_HOME", "/somewhere/config");
  EXPECT_EQ(KeyStore::DefaultFileName(), "/somewhere/config/Kestrelmoor/registry.ini");
}

TEST(KeyStore, ValuesSurviveAnotherStoreOnTheSameFile) {
  TempFolder folder;
  const std::string file = folder.Path("sub/registry.ini");
  KeyStore writer(file);
  writer.WriteString(kAppKey, "NotShowLaunch", "-1");
  writer.WriteString(kAppKey + "\\1To1SessionList", "0", "C:\\data\\a.rif");

  // The writer is still alive here, so its values must already be in the file when WriteString
  // returns.
  KeyStore reader(file);
  EXPECT_EQ(reader.ReadString(kAppKey, "NotShowLaunch"), "-1");
  // Both the key path and the value name match whatever their case.
  EXPECT_EQ(reader.ReadString("software\\tarnwick\\KESTRELMOOR", "notshowlaunch"), "-1");
  EXPECT_EQ(reader.ReadString(kAppKey + "\\1To1SessionList", "0"), "C:\\data\\a.rif");
  // A missing value or key gives an empty optional, not an exception.
  EXPECT_FALSE(reader.ReadString(kAppKey, "Missing").has_value());
  EXPECT_FALSE(reader.ReadString("Software\\Other", "NotShowLaunch").has_value());
}

TEST(KeyStore, AwkwardValuesAndNamesRoundTrip) {
  TempFolder folder;
  KeyStore store(folder.Path("registry.ini"));
  // Each of these values could be read as syntax of the section format (an empty value, '=', a
  // line break, backslashes, brackets, edge spaces), yet each must come back byte for byte.
  const std::string values[] = {"", "a=b", "line1\r\nline2", "back\\slash\\\\", "[x]", " padded "};
  int i = 0;
  for (const auto& value : values)
    store.WriteString(kAppKey, "v" + std::to_string(i++), value);
  store.WriteString(kAppKey, "[name]", "bracket");
  store.WriteString(kAppKey, "a=b", "equals");
  i = 0;
  for (const auto& value : values)
    EXPECT_EQ(store.ReadString(kAppKey, "v" + std::to_string(i++)), value);
  EXPECT_EQ(store.ReadString(kAppKey, "[name]"), "bracket");
  EXPECT_EQ(store.ReadString(kAppKey, "a=b"), "equals");
  // The only top-level key is "Software", so one entry shows the bracketed value name was not read
  // back as a section.
  EXPECT_EQ(store.GetKeyNames("").size(), 1u); // "[name]" did not become a key
}

TEST(KeyStore, SubKeysAreListedOnceAndDeletedWithTheirParent) {
  TempFolder folder;
  KeyStore store(folder.Path("registry.ini"));
  const std::string list = "Software\\Tarnwick\\SqliteList";
  // Only backslashes split a key path, so forward and doubled slashes stay inside one subkey name.
  store.WriteString(list + "\\/home//a.db", "Database", "/home/a.db");
  store.WriteString(list + "\\b.db\\Deeper", "x", "1");
  // This is the same subkey as "b.db" in another case, so it is listed only once.
  store.WriteString(list + "\\B.DB", "y", "2");
  store.CreateKey(list + "\\LastTime");
  store.WriteString(list, "LastServer", "b.db");

  EXPECT_EQ(store.GetKeyNames(list), (std::vector<std::string>{"/home//a.db", "b.db", "LastTime"}));
  EXPECT_EQ(store.GetValueNames(list), (std::vector<std::string>{"LastServer"}));
  // An intermediate key that was never written to directly still exists.
  EXPECT_TRUE(store.KeyExists("Software\\Tarnwick"));
  EXPECT_TRUE(store.KeyExists(list + "\\LastTime"));

  // Deleting a key also removes its subkeys, so "Deeper" goes with it.
  EXPECT_TRUE(store.DeleteKey(list + "\\b.db"));
  EXPECT_EQ(store.GetKeyNames(list), (std::vector<std::string>{"/home//a.db", "LastTime"}));
  EXPECT_FALSE(store.KeyExists(list + "\\b.db\\Deeper"));
  EXPECT_FALSE(store.DeleteKey(list + "\\b.db"));
}

TEST(KeyStore, OverwriteAndDeleteValues) {
  TempFolder folder;
  KeyStore store(folder.Path("registry.ini"));
  store.WriteString(kAppKey, "Value", "1");
  // Differing only in case, this overwrites the value and keeps the first spelling.
  store.WriteString(kAppKey, "VALUE", "2");
  EXPECT_EQ(store.GetValueNames(kAppKey), (std::vector<std::string>{"Value"}));
  EXPECT_EQ(store.ReadString(kAppKey, "value"), "2");
  EXPECT_TRUE(store.DeleteValue(kAppKey, "value"));
  EXPECT_FALSE(store.ValueExists(kAppKey, "Value"));
  EXPECT_FALSE(store.DeleteValue(kAppKey, "Value"));
  // Deleting the last value leaves its key in place.
  EXPECT_TRUE(store.KeyExists(kAppKey)); // the key stays without values
}

TEST(KeyStore, AMissingFileReadsAsEmptyAndAnUnwritableOneRaises) {
  TempFolder folder;
  // Neither the folder nor the file exists, and reads still succeed with empty results.
  KeyStore missing(folder.Path("none/registry.ini"));
  EXPECT_FALSE(missing.KeyExists(kAppKey));
  EXPECT_TRUE(missing.GetKeyNames("").empty());

  KeyStore failing(folder.FailingFile());
  EXPECT_THROW(failing.WriteString(kAppKey, "x", "1"), std::exception);
}

TEST(KeyStore, TheStoreIsTheUsersAlone) {
  TempFolder folder;
  const std::string dir = folder.Path("Kestrelmoor");
  const std::string file = dir + "/registry.ini";
  // A store left readable by an earlier version is tightened by the next write.
  std::filesystem::create_directories(dir);
  folder.WriteFile("Kestrelmoor/registry.ini", "[Software\\Tarnwick\\Kestrelmoor]\nx=1\n");
  std::filesystem::permissions(dir, std::filesystem::perms(0755));
  std::filesystem::permissions(file, std::filesystem::perms(0644));

  // A write through a temporary store is enough to narrow both modes.
  KeyStore(file).WriteString(kAppKey, "NotShowLaunch", "-1");
  const auto mode = [](const std::string& path) {
    // Masking with perms::all drops bits beyond the nine permission bits.
    return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
  };
  EXPECT_EQ(mode(dir), std::filesystem::perms(0700));
  EXPECT_EQ(mode(file), std::filesystem::perms(0600));
  // The hand-written value survives, so the write merges into the existing content.
  EXPECT_EQ(KeyStore(file).ReadString(kAppKey, "x"), "1");
}
