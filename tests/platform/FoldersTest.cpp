/*
 * Checks where the program finds its folders. XDG variables are used when they hold absolute
 * paths, otherwise defaults under HOME apply. The documents folder can also be read from
 * user-dirs.dirs, and program files are looked up relative to the executable. Each ScopedEnv
 * restores its variable when it leaves scope, and files are created in a TempFolder.
 */
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

using namespace platform;
using testsupport::ScopedEnv;
using testsupport::TempFolder;

TEST(Folders, XdgVariablesWinOverTheHomeDefaults) {
  ScopedEnv home("HOME", "/home/ann");
  {
    // A null value unsets the variable for this block only, so the defaults under HOME apply.
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    ScopedEnv data("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(ConfigFolder(), "/home/ann/.config");
    EXPECT_EQ(DataFolder(), "/home/ann/.local/share");
  }
  ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
  ScopedEnv data("XDG_DATA_HOME", "/data");
  EXPECT_EQ(ConfigFolder(), "/cfg");
  EXPECT_EQ(DataFolder(), "/data");
}

TEST(Folders, RelativeOrEmptyXdgValuesAreIgnored) {
  ScopedEnv home("HOME", "/home/ann");
  struct Case {
    const char* variable;
    std::string (*folder)();
    const char* byDefault;
  } cases[] = {
      {"XDG_CONFIG_HOME", ConfigFolder, "/home/ann/.config"},
      {"XDG_DATA_HOME", DataFolder, "/home/ann/.local/share"},
      {"XDG_STATE_HOME", StateFolder, "/home/ann/.local/state"},
      {"XDG_DOCUMENTS_DIR", DocumentsFolder, "/home/ann/Documents"},
  };
  for (const auto& c : cases) {
    // Empty values and values that are not absolute paths, a leading tilde included, count as
    // unset.
    for (const char* ignored : {"", "relative/dir", "./here", "~/x"}) {
      ScopedEnv value(c.variable, ignored);
      EXPECT_EQ(c.folder(), c.byDefault) << c.variable << "=" << ignored;
    }
    ScopedEnv absolute(c.variable, "/abs/dir");
    EXPECT_EQ(c.folder(), "/abs/dir") << c.variable;
  }
}

// ProgramFileOf looks in the data folder given relative to the executable's folder and in the
// executable's own folder. It returns the path where the file exists, or empty when neither holds
// it or the executable name is empty.
TEST(Folders, ProgramFilesAreFoundRelativeToTheExecutable) {
  TempFolder folder;
  // An installation under any prefix, and a build tree.
  folder.WriteFile("opt/x/bin/Kestrelmoor", "");
  folder.WriteFile("opt/x/share/kestrelmoor/help/Kestrelmoor.html", "installed");
  folder.WriteFile("build/Kestrelmoor", "");
  folder.WriteFile("build/help/Kestrelmoor.html", "built");
  EXPECT_EQ(ProgramFileOf(folder.Path("opt/x/bin/Kestrelmoor"), "../share/kestrelmoor",
                          "help/Kestrelmoor.html"),
            folder.Path("opt/x/share/kestrelmoor/help/Kestrelmoor.html"));
  EXPECT_EQ(ProgramFileOf(folder.Path("build/Kestrelmoor"), "../share/kestrelmoor",
                          "help/Kestrelmoor.html"),
            folder.Path("build/help/Kestrelmoor.html"));
  EXPECT_EQ(ProgramFileOf(folder.Path("opt/x/bin/Kestrelmoor"), "../share/kestrelmoor",
                          "help/none.html"),
            "");
  EXPECT_EQ(ProgramFileOf("", "../share/kestrelmoor", "help/Kestrelmoor.html"), "");
}

// The order is the environment variable, then the XDG_DOCUMENTS_DIR line of user-dirs.dirs in the
// config folder, then Documents under HOME.
TEST(Folders, DocumentsComeFromTheEnvironmentThenUserDirs) {
  TempFolder folder;
  ScopedEnv home("HOME", folder.Path().c_str());
  ScopedEnv config("XDG_CONFIG_HOME", folder.Path("cfg").c_str());
  ScopedEnv documents("XDG_DOCUMENTS_DIR", nullptr);
  EXPECT_EQ(DocumentsFolder(), folder.Path() + "/Documents");

  // Comment lines are skipped, the quotes are removed, and $HOME is replaced by the home folder.
  folder.WriteFile("cfg/user-dirs.dirs", "# comment\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(DocumentsFolder(), folder.Path() + "/Dokumente");

  ScopedEnv explicitDocuments("XDG_DOCUMENTS_DIR", "/docs");
  EXPECT_EQ(DocumentsFolder(), "/docs");
}

TEST(Folders, PathDelimiters) {
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a/"), "/a/");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/a/"), "/a");
  // The root keeps its only slash.
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
}

TEST(Folders, ForceDirectoriesCreatesParentsAndReportsFailure) {
  TempFolder folder;
  EXPECT_TRUE(ForceDirectories(folder.Path("a/b/c")));
  EXPECT_TRUE(ForceDirectories(folder.Path("a/b/c"))); // already there
  // Failure shows in the return value, not as an exception, and an empty path fails.
  EXPECT_FALSE(ForceDirectories(folder.FailingFile()));
  EXPECT_FALSE(ForceDirectories(""));
}

TEST(Folders, ExecutableIsTheRunningTestBinary) {
  // The name is the bare file name without its folder, while the path includes the folder part.
  EXPECT_EQ(ExecutableName(), "test_platform");
  EXPECT_NE(ExecutablePath().find('/'), std::string::npos);
}
