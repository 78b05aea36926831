// The session manager's checks and questions.
#include "cmdline/USessionManager.h"

#include <gtest/gtest.h>

#include "convert/UConvertMiscOptions.h"
#include "convert/UConvertSession.h"
#include "convert/UConvertTypeOptions.h"
#include "app/URdfToDBSessionObjectFactory.h"
#include "convert/USourceSetOptions.h"
#include "rdf/URdfSourceOptions.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

using namespace testsupport;

// A bare name becomes a file in the program's subfolder of the documents folder, with blanks
// replaced by underscores and the extension added. A full path keeps its blanks and gets the
// extension only if it has none.
TEST(SessionFileName, TypedNamesAreCompleted) {
  TempFolder folder;
  ScopedEnv documents("XDG_DOCUMENTS_DIR", folder.Path("docs").c_str());
  struct Case {
    std::string typed;
    std::string completed;
  } cases[] = {
      {"my session", folder.Path("docs/Kestrelmoor/my_session.rif")},
      {folder.Path("with blank.rif"), folder.Path("with blank.rif")}, // a folder keeps blanks
      {folder.Path("noext"), folder.Path("noext.rif")},
  };
  for (const auto& c : cases) {
    const TSessionFileNameCheck check = CheckSessionFileName(c.typed, "rif");
    EXPECT_TRUE(check.Accepted) << check.Message;
    EXPECT_EQ(check.FileName, c.completed);
    // Accepting a name creates the file, which is why each case can read it back.
    EXPECT_EQ(ReadFile(c.completed), "\r\n"); // the probe leaves one empty line
  }
  // A name of only blanks is refused with a request to choose a file.
  EXPECT_EQ(CheckSessionFileName("  ", "rif").Message, "Please choose/enter Sessoin file.");
  // A path that cannot be created is refused, with a message that puts the name between fixed
  // opening and closing text.
  const TSessionFileNameCheck bad = CheckSessionFileName(folder.FailingFile() + ".rif", "rif");
  EXPECT_FALSE(bad.Accepted);
  EXPECT_EQ(bad.Message.rfind("Can not create Session file \"", 0), 0u);
  EXPECT_NE(bad.Message.find(", please select another file."), std::string::npos);
}

// ui.answer is yes, so AskToSave returning true goes with exactly one recorded question. New,
// empty and freshly loaded sessions are never asked about.
TEST(SessionManager, AsksOnlyForChangedSessionsThatHoldSomething) {
  TempFolder folder;
  TRdfToDBSessionObjectFactory factory;
  auto session = factory.NewSession(TConvertTypeOptions::CreateFromConvertType("RdfToTable"));
  RecordingUserInterface ui;
  ui.answer = true;
  TSessionManager manager;
  EXPECT_FALSE(manager.AskToSave(*session)); // new and empty: nothing to ask
  EXPECT_TRUE(ui.questions.empty());

  const std::string data =
      folder.WriteFile("d.nt", "<http://ex.org/s> <http://ex.org/p> \"o\" .\n");
  // Setting a data file gives the session content, so after saving and loading it is no longer
  // empty.
  dynamic_cast<TRdfSourceOptions&>(session->SourceSetOptions().SourceOptions()).SetDataFile(data);
  const std::string file = folder.Path("s.rif");
  session->SaveToFile(file);
  auto loaded = factory.NewSessionFromFile(file);
  EXPECT_FALSE(manager.AskToSave(*loaded)); // just loaded: unchanged
  // Changing an option after loading marks the session as changed.
  loaded->MiscOptions().ErrorsToAllow = 9;
  EXPECT_TRUE(manager.AskToSave(*loaded));
  ASSERT_EQ(ui.questions.size(), 1u);
  // The question names the session's file after a CR LF.
  EXPECT_EQ(ui.questions[0], "Save changed session now?\r\n" + file);
}
