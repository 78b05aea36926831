// The package made from this build tree with cpack, unpacked as dpkg
// installs it: the program under both names, the help page where the
// program looks for it, the manual page, the documentation with copyright
// and changelog, the control fields; and lintian finds nothing to warn
// about. The same files installed under another prefix: the program still
// finds its help page.
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/Folders.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempFolder;

namespace {

using Ran = testsupport::ShellOutcome;

Ran Shell(const std::string& command) {
  return testsupport::RunShell(command);
}

std::string Quoted(const std::string& path) {
  return "'" + path + "'";
}

// The help page the program at executable opens, or empty.
std::string HelpPageOf(const std::string& executable) {
  return platform::ProgramFileOf(executable, KESTREL_DATA_FROM_BIN, "help/Kestrelmoor.html");
}

class PackageTest : public testing::Test {
protected:
  // One package for all the tests: making it takes a while.
  static void SetUpTestSuite() {
    folder = new TempFolder;
    const Ran made = Shell("cpack -G DEB -B " + Quoted(folder->Path("out")) + " --config " +
                         Quoted(std::string(KESTREL_BINARY_DIR) + "/CPackConfig.cmake"));
    cpackOutput = made.output;
    for (const auto& entry : fs::directory_iterator(folder->Path("out")))
      if (entry.path().extension() == ".deb")
        package = entry.path().string();
    if (!package.empty())
      Shell("dpkg-deb -x " + Quoted(package) + " " + Quoted(folder->Path("root")));
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  void SetUp() override { ASSERT_FALSE(package.empty()) << cpackOutput; }

  static std::string Root(const std::string& path) { return folder->Path("root" + path); }
  static std::string Field(const std::string& name) {
    std::string value = Shell("dpkg-deb -f " + Quoted(package) + " " + name).output;
    while (!value.empty() && value.back() == '\n')
      value.pop_back();
    return value;
  }

  static TempFolder* folder;
  static std::string package;
  static std::string cpackOutput;
};

TempFolder* PackageTest::folder = nullptr;
std::string PackageTest::package;
std::string PackageTest::cpackOutput;

} // namespace

TEST_F(PackageTest, TheProgramOpensAHelpPageThatThePackageHolds) {
  const std::string program = Root("/usr/bin/Kestrelmoor");
  ASSERT_TRUE(fs::is_regular_file(program));
  const std::string page = HelpPageOf(program);
  EXPECT_EQ(page, Root("/usr/share/kestrelmoor/help/Kestrelmoor.html"));
  EXPECT_NE(ReadFile(page).find("<title>Kestrelmoor Help</title>"), std::string::npos);
}

TEST_F(PackageTest, InstalledUnderAnyPrefixTheProgramFindsItsHelpPage) {
  TempFolder installed;
  const Ran install = Shell("cmake --install " + Quoted(KESTREL_BINARY_DIR) + " --prefix " +
                          Quoted(installed.Path("opt/kestrel")));
  ASSERT_EQ(install.exitCode, 0) << install.output;
  const std::string page = HelpPageOf(installed.Path("opt/kestrel/bin/Kestrelmoor"));
  EXPECT_EQ(page, installed.Path("opt/kestrel/share/kestrelmoor/help/Kestrelmoor.html"));
}

TEST_F(PackageTest, TheFilesOfThePackage) {
  // Both names of the program.
  EXPECT_TRUE(fs::is_symlink(Root("/usr/bin/kestrelmoor")));
  EXPECT_EQ(fs::read_symlink(Root("/usr/bin/kestrelmoor")), "Kestrelmoor");
  // Stripped: no symbols, no debugging sections.
  const Ran sections = Shell("readelf -S " + Quoted(Root("/usr/bin/Kestrelmoor")));
  EXPECT_EQ(sections.output.find(".debug_info"), std::string::npos);
  EXPECT_EQ(sections.output.find(".symtab"), std::string::npos);
  // The documentation, in the package's own folder.
  const std::string doc = Root("/usr/share/doc/kestrelmoor/");
  for (const char* file : {"copyright", "changelog.gz", "README.md", "session-file.md"})
    EXPECT_TRUE(fs::is_regular_file(doc + file)) << file;
  EXPECT_FALSE(fs::exists(Root("/usr/share/doc/Kestrelmoor")));
  EXPECT_NE(Shell("zcat " + Quoted(doc + "changelog.gz")).output.find("kestrelmoor (" KESTREL_VERSION ")"),
            std::string::npos);
  // The manual page, compressed, under both names.
  const std::string man = Root("/usr/share/man/man1/");
  EXPECT_TRUE(fs::is_regular_file(man + "Kestrelmoor.1.gz"));
  EXPECT_EQ(fs::read_symlink(man + "kestrelmoor.1.gz"), "Kestrelmoor.1.gz");
  const std::string page = Shell("zcat " + Quoted(man + "Kestrelmoor.1.gz")).output;
  for (const char* section : {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH OPTIONS",
                              ".SH EXIT STATUS", ".SH ENVIRONMENT", ".SH FILES", ".SH EXAMPLES",
                              ".SH SEE ALSO"})
    EXPECT_NE(page.find(std::string("\n") + section + "\n"), std::string::npos) << section;
  // Every argument on its own line, and the session-file reference named
  // where the package puts it.
  for (const char* argument : {"session=", "workspace=", "sql=", "dest_sql=", "logfile=",
                               "sqlite_database=", "database=", "sqlite_password=", "password=",
                               "sqlite_unicode=", "rdfformat="})
    EXPECT_TRUE(page.find(std::string("\n.TP\n.BI ") + argument) != std::string::npos ||
                page.find(std::string("\n.TP\n.BR ") + argument) != std::string::npos)
        << argument;
  EXPECT_NE(page.find("/usr/share/doc/kestrelmoor/session\\-file.md"), std::string::npos);
}

TEST_F(PackageTest, TheControlFields) {
  EXPECT_EQ(Field("Package"), "kestrelmoor");
  EXPECT_EQ(Field("Version"), KESTREL_VERSION);
  EXPECT_EQ(Field("Suggests"), "sqlite3, xdg-utils, cron");
  const std::string maintainer = Field("Maintainer");
  EXPECT_NE(maintainer.find('@'), std::string::npos) << maintainer;
  EXPECT_EQ(maintainer.find("localhost"), std::string::npos) << maintainer;
  EXPECT_NE(Field("Depends").find("libqt6svg6"), std::string::npos);
}

TEST_F(PackageTest, LintianFindsNothingToWarnAbout) {
  const Ran lintian = Shell("lintian --fail-on error,warning --no-tag-display-limit " +
                          Quoted(package));
  ASSERT_NE(lintian.exitCode, 127) << "lintian is not installed (tools/packages-test.txt)";
  EXPECT_EQ(lintian.exitCode, 0) << lintian.output;
  EXPECT_EQ(lintian.output.find("E: "), std::string::npos) << lintian.output;
  EXPECT_EQ(lintian.output.find("W: "), std::string::npos) << lintian.output;
}
