// Sessions of both convert types, built by the program's factory, saved,
// loaded back and run by the executor into a real SQLite table.
#include <gtest/gtest.h>

#include "DBFixture.h"
#include "convert/UConvertMiscOptions.h"
#include "convert/UConvertSession.h"
#include "convert/UConvertSessionExecutor.h"
#include "convert/UConvertTypeOptions.h"
#include "convert/UDestSetOptions.h"
#include "convert/UFolderChoiceOptions.h"
#include "convert/ULogConvertOutputer.h"
#include "convert/UNItemSourceSetOptions.h"
#include "app/URdfToDBSessionObjectFactory.h"
#include "db/UTableDestOptions.h"
#include "platform/Exception.h"
#include "rdf/URdfSourceOptions.h"
#include "support/ScopedDestDatabase.h"

using namespace dbtest;
using testsupport::ReadFile;

namespace {

// Holds two Birds, one with a seen date and one without, and a Place. That makes seven statements
// in all: 3 for kestrel, 2 for merlin and 2 for moor.
const char* const kBirds = "@prefix ex: <http://ex.org/> .\n"
                           "ex:kestrel a ex:Bird ; ex:name \"Kestrel\" ; ex:seen \"3/7/2021\" .\n"
                           "ex:merlin a ex:Bird ; ex:name \"Merlin\" .\n"
                           "ex:moor a ex:Place ; ex:name \"Moor\" .\n";

class SessionTest : public DBFixture {
protected:
  // Both tables exist before each test: triples gets one row per statement, and birds gets the
  // relational columns.
  SessionTest() {
    Exec("create table triples (subject text, predicate text, object text)");
    Exec("create table birds (subject text, name text, seen date)");
  }

  // Runs the session and returns the lines the log outputer wrote.
  std::string Run(TConvertSession& session) {
    // The log outputer writes run.log in the test folder. The run must succeed before that file is
    // read back and returned.
    TConvertSessionExecutor executor;
    auto outputer = sessions.NewLogOutputer("", folder.Path("run.log"));
    executor.SetSession(&session);
    executor.SetOutputer(outputer.get());
    EXPECT_TRUE(executor.Execute());
    return ReadFile(folder.Path("run.log"));
  }

  testsupport::ScopedDestDatabase stores{factory};
  TRdfToDBSessionObjectFactory sessions;
};

TTableDestOptions& DestOf(TConvertSession& session) {
  // The reference dynamic_cast throws std::bad_cast if the session was built with other option
  // classes, which fails the test.
  return dynamic_cast<TTableDestOptions&>(session.DestSetOptions().DestOptions());
}

TRdfSourceOptions& SourceOf(TConvertSession& session) {
  return dynamic_cast<TRdfSourceOptions&>(session.SourceSetOptions().SourceOptions());
}

} // namespace

TEST_F(SessionTest, OneFileSavedLoadedAndRunAsTriples) {
  const std::string data = folder.WriteFile("birds.ttl", kBirds);
  auto session = sessions.NewSession(TConvertTypeOptions::CreateFromConvertType("RdfToTable"));
  SourceOf(*session).SetDataFile(data);
  DestOf(*session).TableOptions.TableName = "triples";
  DestOf(*session).TableOptions.LoadType = "Append";
  const std::string file = folder.Path("birds.rif");
  session->SaveToFile(file);
  // After a save, the session's title is the file's path.
  EXPECT_EQ(session->GetTitle(), file);

  auto loaded = sessions.NewSessionFromFile(file);
  // The loaded session equals the saved one and starts unchanged.
  EXPECT_TRUE(loaded->Equals(*session));
  EXPECT_FALSE(loaded->IsChanged());
  EXPECT_EQ(loaded->MiscOptions().ErrorsToAllow, 0); // written as 0 by the new session

  const std::string log = Run(*loaded);
  // Seven rows, one per statement of kBirds. The subject is stored as the full IRI, the type
  // predicate as "a" and the class by its prefixed name.
  EXPECT_EQ(Column("select count(*) from triples"), (std::vector<std::string>{"integer:7"}));
  EXPECT_EQ(Rows("select * from triples limit 1"),
            (std::vector<std::vector<std::string>>{
                {"text:http://ex.org/kestrel", "text:a", "text:ex:Bird"}}));
  // Log lines are checked after a closing bracket and ended by CRLF.
  EXPECT_NE(log.find("] Start Convert\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("] 7 records    Elapsed: "), std::string::npos) << log;
  EXPECT_NE(log.find("] Total Convert Records: 7\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("Total 1 files"), std::string::npos); // no summary for one item

  // Saving again keeps the first save as the backup.
  const std::string first = ReadFile(file);
  loaded->SaveToFile(file);
  // The save writes the file's earlier contents to file + ".bak".
  EXPECT_EQ(ReadFile(file + ".bak"), first);
}

TEST_F(SessionTest, AFileWrittenByHandRoundTripsByteForByte) {
  folder.WriteFile("birds.ttl", kBirds);
  // Comments, another section, odd spacing, LF line ends, keys in an order
  // of the user's own: a save without changes keeps all of it.
  const std::string text = "; my birds\n"
                           "[Notes]\n"
                           "who=me\n"
                           "\n"
                           "[Load]\n"
                           "DestTable = triples\n"
                           "ConvertType=RdfToTable\n"
                           "SourceType=Rdf\n"
                           "DestType=Table\n"
                           "SourceFile=birds.ttl\n"
                           "LoadType=0\n";
  const std::string file = folder.WriteFile("mine.rif", text);
  // A spaced key, a numeric LoadType and keys in another order still load as an unchanged session.
  auto session = sessions.NewSessionFromFile(file);
  EXPECT_FALSE(session->IsChanged());
  session->SaveToFile(file);
  const std::string saved = ReadFile(file);
  // The keys it lacked are added to its section; nothing else moves.
  EXPECT_TRUE(saved.starts_with("; my birds\n[Notes]\nwho=me\n\n[Load]\n")) << saved;
  // A second load and save gives identical bytes, so the keys added by the first save stay put.
  session = sessions.NewSessionFromFile(file);
  session->SaveToFile(file);
  EXPECT_EQ(ReadFile(file), saved);
}

TEST_F(SessionTest, RelationalModeWithAClassTypeAndAFieldMap) {
  const std::string data = folder.WriteFile("birds.ttl", kBirds);
  auto session = sessions.NewSession(TConvertTypeOptions::CreateFromConvertType("RdfToTable"));
  TRdfSourceOptions& source = SourceOf(*session);
  source.SetDataFile(data);
  source.RdfDataMode = "Relational";
  // Relational mode makes one row per subject of the class. The default destination name replaces
  // ":" with "_", so "ex:Bird" gives "ex_Bird".
  source.SetClassType("ex:Bird");
  EXPECT_EQ(source.DefaultDestName, "ex_Bird");
  // Columns subject, a, ex_name, ex_seen: take three of them.
  source.SelectedColumns = {"0", "2", "3"};
  source.SelectedColumnNames = {"subject", "ex_name", "ex_seen"};
  TTableDestOptions& dest = DestOf(*session);
  dest.TableOptions.TableName = "birds";
  dest.TableOptions.LoadType = "Replace";
  // The three fields map in order to the three selected columns. Only seen gets a date format,
  // under which "3/7/2021" is stored as 2021-03-07.
  dest.AddField({"subject", "", "", false});
  dest.AddField({"name", "", "", false});
  dest.AddField({"seen", "mm/dd/yyyy", "", false});
  session->SaveToFile(folder.Path("birds.rif"));

  auto loaded = sessions.NewSessionFromFile(folder.Path("birds.rif"));
  EXPECT_TRUE(loaded->Equals(*session));
  const std::string log = Run(*loaded);
  // Replace leaves just the two Birds. The Place is not of the class, and merlin has no seen
  // value, so its date is null.
  EXPECT_EQ(Rows("select * from birds order by subject"),
            (std::vector<std::vector<std::string>>{
                {"text:http://ex.org/kestrel", "text:Kestrel", "text:2021-03-07"},
                {"text:http://ex.org/merlin", "text:Merlin", "null:"}}))
      << log;
}

TEST_F(SessionTest, TheFilesOfAFolderGoIntoOneTable) {
  folder.WriteFile("in/a.nt", "<http://ex.org/a> <http://ex.org/p> \"1\" .\n");
  folder.WriteFile("in/b.nt", "<http://ex.org/b> <http://ex.org/p> \"2\" .\n"
                              "<http://ex.org/b> <http://ex.org/q> \"3\" .\n");
  // This file does not match the *.nt filter, so it never becomes an item.
  folder.WriteFile("in/skip.ttl", "<x> <y> <z> .\n");
  auto session = sessions.NewSession(TConvertTypeOptions::CreateFromConvertType("RdfSetToTable"));
  auto& sources = dynamic_cast<TNItemSourceSetOptions&>(session->SourceSetOptions());
  auto& choice = dynamic_cast<TFolderChoiceOptions&>(sources.Choice());
  choice.DataFolder = folder.Path("in");
  choice.Filter = "*.nt";
  DestOf(*session).TableOptions.TableName = "triples";
  DestOf(*session).TableOptions.LoadType = "Append";
  const std::string file = folder.Path("set.rin");
  session->SaveToFile(file);

  auto loaded = sessions.NewSessionFromFile(file);
  EXPECT_EQ(loaded->ConvertTypeOptions().ConvertType, "RdfSetToTable");
  // Only a.nt and b.nt match, giving two items; their three objects all go into the one table.
  EXPECT_EQ(loaded->GetItemCount(), 2);
  const std::string log = Run(*loaded);
  EXPECT_EQ(Column("select object from triples"),
            (std::vector<std::string>{"text:1", "text:2", "text:3"}));
  // With more than one item, the log ends with a per-file summary, which the one-item test expects
  // to be absent.
  EXPECT_NE(log.find("] Succeeded 2 files\r\n"), std::string::npos) << log;
}

TEST_F(SessionTest, FactoryRegistriesAndTheirErrors) {
  // Session files are known by extension, and case matters: ".rif" is one and ".RIF" is not.
  EXPECT_TRUE(sessions.IsSessionFile("a.rif"));
  EXPECT_FALSE(sessions.IsSessionFile("a.RIF"));
  EXPECT_EQ(sessions.GetSourceTypeClass("Rdf", "SourceOptions"), "RdfSourceOptions");
  EXPECT_EQ(sessions.GetSessionFileSetting("RdfSetToTable").FileFilter,
            "N To 1 Rdf Import Session (*.rin)|*.rin");
  // Returns the message of an Exception, or an empty string when the action does not throw.
  const auto failure = [](const std::function<void()>& action) {
    try {
      action();
    } catch (const Exception& e) {
      return e.Message();
    }
    return std::string();
  };
  // Each registry error names the method and the types that were asked for.
  EXPECT_EQ(failure([&] { sessions.GetSourceTypeClass("Xml", "SourceOptions"); }),
            "TConvertSessionObjectFactory.GetSourceTypeClass Result Empty Error "
            "SourceType/ClassType: Xml/SourceOptions");
  EXPECT_EQ(failure([&] { sessions.GetDestTypeClass("Table", "Nothing"); }),
            "TConvertSessionObjectFactory.GetDestTypeClass TryGetValue False Error "
            "DestType/ClassType: Table/Nothing");
  EXPECT_EQ(failure([&] { sessions.NewSourceRoleObject("Rdf", "SourceUIPackage"); }),
            "Can not find class type: URdfSourceUIPackage.TRdfSourceUIPackage");
  EXPECT_EQ(failure([&] {
              // The convert type is split into source type RdfSet and dest type TableSet, as the
              // message shows, yet no dest set options are made for it.
              sessions.NewDestSetOptions(
                  *TConvertTypeOptions::CreateFromConvertType("RdfSetToTableSet"));
            }),
            "TConvertSessionObjectFactory.NewDestSetOptions Error ConvertTypeOptions: "
            "ConvertType: RdfSetToTableSet, SourceType: RdfSet, DestType: TableSet, "
            "SourceStoreType: ");

  // A file without a known section takes its convert type from its extension.
  const std::string bare = folder.WriteFile("plain.rin", "[Other]\r\nx=1\r\n");
  // The ".rin" extension gives RdfSetToTable, the type whose file filter is *.rin.
  EXPECT_EQ(sessions.NewSessionFromFile(bare)->ConvertTypeOptions().ConvertType, "RdfSetToTable");
}
