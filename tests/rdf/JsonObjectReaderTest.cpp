// JSON object readers: the layout detection that chooses one, each reader's
// edge cases, the repair of whole files, and the reader cache.
#include <functional>
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "platform/Charset.h"
#include "platform/Exception.h"
#include "rdf/UArrayJsonObjectReader.h"
#include "rdf/UJsonFormatDetector.h"
#include "rdf/UJsonNodeCache.h"
#include "rdf/UMultipleLineJsonObjectReader.h"
#include "rdf/UOneLineJsonObjectReader.h"
#include "rdf/UWholeJsonObjectReader.h"
#include "support/ErrorMessage.h"
#include "support/RecordingLog.h"
#include "support/TempFolder.h"

using namespace testsupport;

namespace {

// The text of a member of the document, or of its first element's member
// when the document is an array.
std::string DocumentMember(const TJsonObjectReader& reader, const char* name) {
  // Readers over an array of objects hold the whole array as their document, so the first element
  // is taken to compare it with the other readers' first objects.
  const TJsonValue* document = reader.Document();
  if (JsonKind(document) == TJsonKind::Array)
    document = JsonElement(document, 0);
  return JsonText(JsonMember(document, name));
}

std::string Filler(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i)
    text += "  \"k" + std::to_string(i) + "\": 1,\n";
  return text;
}

// One object on one line of about 150 KB.
std::string LongObject() {
  // The object is valid JSON of 150,009 characters: seven before the run of "v" and two after it.
  return "{\"a\": \"" + std::string(150000, 'v') + "\"}";
}

// ASCII text as UTF-16 little-endian bytes with their byte-order mark.
std::string Utf16(const std::string& ascii) {
  // Expects ASCII input, since each byte simply becomes the low byte of one code unit, so "{" is
  // written as "{" followed by a zero byte.
  std::string bytes = "\xFF\xFE";
  for (const char c : ascii)
    bytes += std::string{c, '\0'};
  return bytes;
}

} // namespace

TEST(JsonFormatDetector, Layouts) {
  // Each case states the expected answer to both detector questions. No case expects both to be
  // true, and an empty file counts as one object per line while a lone one-line object does not.
  struct Case {
    const char* name;
    std::string text;
    bool oneObjectPerLine;
    bool multipleLineObjects;
  } cases[] = {
      {"empty file", "", true, false},
      {"a single one-line object", "{\"a\":1}\n", false, false},
      {"two one-line objects", "{\"a\":1}\n{\"a\":2},\n", true, false},
      {"comments of every kind", "# c\n// c\n  /* c */\n{\"a\":1}\n{\"a\":2}\n", true, false},
      {"an unclosed block comment is text", "/* c\n{\"a\":1}\n{\"a\":2}\n", false, false},
      {"a line that is no object", "{\"a\":1}\n[1]\n", false, false},
      {"only five lines are looked at", "{}\n{}\n{}\n{}\n{}\nnot json\n", true, false},
      {"objects separated by empty and comment lines", "{\n\"a\":1\n}\n\n# c\n{\n\"a\":2\n}\n",
       false, true},
      {"closing with a comma", "{\n\"a\":1\n},\n{\n}\n", false, true},
      {"leading comments", "// c\n{\n}\n{\n}\n", false, true},
      {"an opening line must be exactly {", "  {\n}\n{\n}\n", false, false},
      {"text between the objects", "{\n\"a\":1\n}\nx\n{\n}\n", false, false},
      {"one object only", "{\n\"a\":1\n}\n", false, false},
      {"second object starts on line 100", "{\n" + Filler(96) + "}\n\n{\n}\n", false, true},
      {"second object starts on line 101", "{\n" + Filler(97) + "}\n\n{\n}\n", false, false},
      // Long lines are judged by their ends, across the chunks they are read in.
      {"long one-line objects", LongObject() + "\r\n" + LongObject() + "\r\n", true, false},
      {"a long line that is no object", LongObject() + "\n" + LongObject() + "x\n", false, false},
      {"a long comment", "/* " + std::string(200000, 'c') + " */\n{}\n{}\n", true, false},
      {"UTF-16 with its byte-order mark", Utf16("{\"a\":1}\r\n{\"a\":2}\r\n"), true, false},
  };
  TempFolder folder;
  const TJsonFormatDetector& detector = TJsonFormatDetector::Instance();
  // Every case rewrites the same file name, so each detector call reads only the current case's
  // text.
  for (const auto& c : cases) {
    const std::string file = folder.WriteFile("layout.json", c.text);
    EXPECT_EQ(detector.IsOneObjectPerLine(file), c.oneObjectPerLine) << c.name;
    EXPECT_EQ(detector.IsMultipleLineObjects(file), c.multipleLineObjects) << c.name;
  }
}

// An array counts only when its first element, after comments, empty lines and indentation, is an
// object; an empty array, a leading scalar, an array nested in an object and an empty file all
// fail.
TEST(JsonFormatDetector, ArraysOfObjects) {
  const std::pair<std::string, bool> cases[] = {
      {"[{\"a\":1}]", true},
      {"# c\n\n  [\n\n  {\"a\":1},\n{}\n]\n", true},
      {"[\n// c\n{}]", true},
      {"[1, {}]", false},
      {"[]", false},
      {"{\"a\": [{}]}", false},
      {"", false},
      // one line of 300 KB: judged by its first bytes
      {"[{\"a\":\"" + std::string(300000, 'x') + "\"}]", true},
      {"[\"" + std::string(300000, 'x') + "\", {}]", false},
  };
  TempFolder folder;
  // The texts reach 300 KB, so failure messages show only their first 40 characters.
  for (const auto& [text, array] : cases)
    EXPECT_EQ(TJsonFormatDetector::Instance().IsArrayOfObjects(folder.WriteFile("a.json", text)),
              array)
        << text.substr(0, 40);
}

TEST(JsonObjectReader, TheLayoutChoosesTheReader) {
  struct Case {
    const char* file;
    const char* reader;
    int objectCount;
    bool multipleLine;
  } cases[] = {
      // 5 lines, 2 leading comment lines
      {"json_lines_with_comments.json", "TOneLineJsonObjectReader", 3, false},
      // 13 lines, the first object has 4
      {"multiple_line_objects.json", "TMultipleLineJsonObjectReader", 3, true},
      {"single_line_object.json", "TWholeJsonObjectReader", 1, false},
      // 100 bytes, the first element has 19
      {"array_of_objects.json", "TArrayJsonObjectReader", 5, true},
      {"pretty_single_object.json", "TWholeJsonObjectReader", 1, false},
  };
  // CreateObjectReader chooses the reader from the file's layout alone, and every reader has
  // already parsed its first object when it is returned.
  for (const auto& c : cases) {
    const auto reader = TJsonNodeCache::CreateObjectReader(Fixture(c.file));
    EXPECT_EQ(reader->ClassName(), c.reader) << c.file;
    EXPECT_EQ(reader->ObjectCount(), c.objectCount) << c.file;
    EXPECT_EQ(reader->IsMultipleLine(), c.multipleLine) << c.file;
    // For the array reader, DocumentMember unwraps the first element, so all five readers are
    // checked the same way.
    EXPECT_EQ(DocumentMember(*reader, "id"), "a") << c.file; // the first object is parsed
  }
}

TEST(JsonOneLineObjectReader, ReadsLinesAfterTheLeadingComments) {
  TOneLineJsonObjectReader reader(Fixture("json_lines_with_comments.json"));
  EXPECT_EQ(reader.ObjectText(), "{\"id\": \"a\", \"n\": 1}");
  EXPECT_EQ(reader.LineNumber(), 3);
  ASSERT_TRUE(reader.ReadNextObject());
  // A trailing comma after an object stays in its text.
  EXPECT_EQ(reader.ObjectText(), "{\"id\": \"b\", \"n\": 2},");
  ASSERT_TRUE(reader.ReadNextObject());
  EXPECT_FALSE(reader.ReadNextObject());
  EXPECT_EQ(reader.ObjectText(), "");
  // Three objects are counted: the one read by the constructor and the two from ReadNextObject.
  EXPECT_EQ(reader.ObjectsRead(), 3);
  EXPECT_EQ(DocumentMember(reader, "id"), "a"); // the document stays the first object

  // After Reset no object is current, unlike after construction, so ReadNextObject must be called
  // once to reach the first object again.
  reader.Reset();
  EXPECT_EQ(reader.ObjectsRead(), 0);
  EXPECT_EQ(reader.ObjectText(), "");
  ASSERT_TRUE(reader.ReadNextObject());
  EXPECT_EQ(reader.ObjectText(), "{\"id\": \"a\", \"n\": 1}");
}

TEST(JsonOneLineObjectReader, EdgeCases) {
  TempFolder folder;
  // UTF-16 without a byte-order mark is recognised by its zero bytes.
  const std::string utf16 =
      platform::Utf8ToUtf16("{\"id\": \"\xC3\xA9\"}\n{\"id\": \"b\"}\n", false);
  TOneLineJsonObjectReader wide(folder.WriteFile("wide.json", utf16));
  EXPECT_EQ(DocumentMember(wide, "id"), "\xC3\xA9");

  // Bytes that are not UTF-8 are read in the 8-bit code page.
  TOneLineJsonObjectReader latin(folder.WriteFile("latin.json", "{\"id\": \"caf\xE9\"}\n{}\n"));
  // The single byte 0xE9 is not valid UTF-8, so it is decoded through the code page and comes back
  // as the two UTF-8 bytes of é.
  EXPECT_EQ(DocumentMember(latin, "id"), "caf\xC3\xA9");

  // Only the first object is parsed; a later malformed one is never seen.
  TOneLineJsonObjectReader later(folder.WriteFile("later.json", "{\"id\": \"a\"}\n{\"id\": }\n"));
  EXPECT_EQ(DocumentMember(later, "id"), "a");

  const std::string bad = folder.WriteFile("bad.json", "# note\n{\"id\": }\n{\"id\": \"b\"}\n");
  EXPECT_EQ(MessageOf([&] { TOneLineJsonObjectReader reader(bad); }),
            "JSON error in " + bad + " at line 2, column 8: Invalid value.");

  const std::string empty = folder.WriteFile("empty.json", "");
  // The detector treats an empty file as one object per line, so this reader is the one that
  // reports it empty.
  EXPECT_EQ(MessageOf([&] { TOneLineJsonObjectReader reader(empty); }),
            "JSON error in " + empty + " at line 1, column 1: The document is empty.");
}

TEST(JsonMultipleLineObjectReader, ObjectsEndWhereTheNextOneOpens) {
  TMultipleLineJsonObjectReader reader(Fixture("multiple_line_objects.json"));
  // The comment line before the first object and the lines between the
  // objects belong to none of them.
  EXPECT_EQ(reader.ObjectText(), "{\r\n  \"id\": \"a\",\r\n  \"n\": 1\r\n}\r\n");
  EXPECT_EQ(reader.ObjectLines(), 4);
  ASSERT_TRUE(reader.ReadNextObject());
  EXPECT_EQ(reader.ObjectText(), "{\r\n  \"id\": \"b\"\r\n},\r\n");
  ASSERT_TRUE(reader.ReadNextObject());
  EXPECT_EQ(reader.ObjectText(), "{\r\n  \"id\": \"c\"\r\n}\r\n");
  EXPECT_FALSE(reader.ReadNextObject());
  EXPECT_EQ(reader.ObjectText(), "");

  reader.Reset();
  ASSERT_TRUE(reader.ReadNextObject());
  // Unlike the one-line reader's count, this count covers only the reads made since Reset.
  EXPECT_EQ(reader.ObjectsRead(), 1);
  EXPECT_EQ(reader.ObjectText(), "{\r\n  \"id\": \"a\",\r\n  \"n\": 1\r\n}\r\n");
}

TEST(JsonMultipleLineObjectReader, EdgeCases) {
  TempFolder folder;
  // A closing line not followed by "{" is inside the object, and so are the
  // empty lines after it.
  TMultipleLineJsonObjectReader inner(folder.WriteFile(
      "inner.json", "{\n\"a\": {\n\"x\": 1\n}\n\n, \"y\": 2   \n}\n{\n\"b\": 1\n}\n"));
  // The trailing spaces after 2 are removed and each "\n" becomes CRLF.
  EXPECT_EQ(inner.ObjectText(), "{\r\n\"a\": {\r\n\"x\": 1\r\n}\r\n\r\n, \"y\": 2\r\n}\r\n");
  EXPECT_EQ(DocumentMember(inner, "y"), "2");

  // Errors name the line of the file.
  const std::string bad = folder.WriteFile("bad.json", "// c\n{\n\"a\": ,\n}\n{\n}\n");
  EXPECT_EQ(MessageOf([&] { TMultipleLineJsonObjectReader reader(bad); }),
            "JSON error in " + bad + " at line 3, column 6: Invalid value.");
}

// Elements end where their brackets close, whatever the strings hold.
TEST(JsonArrayObjectReader, ReadsOneElementAtATime) {
  TempFolder folder;
  TArrayJsonObjectReader reader(folder.WriteFile(
      "array.json", "// c\n[\n  {\"id\": \"a\", \"s\": \"],[{\\\"\"},\n  {\"id\": \"b\",\n"
                    "   \"n\": [1, {\"x\": 2}]}, 7 ,\n{\"id\":\"c\"}]\n"));
  EXPECT_EQ(reader.ObjectText(), "{\"id\": \"a\", \"s\": \"],[{\\\"\"}");
  EXPECT_EQ(DocumentMember(reader, "s"), "],[{\"");
  EXPECT_EQ(reader.ObjectFirstLine(), 3);
  ASSERT_TRUE(reader.ReadNextObject());
  EXPECT_EQ(reader.ObjectText(), "{\"id\": \"b\",\n   \"n\": [1, {\"x\": 2}]}");
  EXPECT_EQ(reader.ObjectFirstLine(), 4);
  ASSERT_TRUE(reader.ReadNextObject());
  // A non-object element is still returned, with the spaces around it dropped.
  EXPECT_EQ(reader.ObjectText(), "7");
  ASSERT_TRUE(reader.ReadNextObject());
  EXPECT_EQ(reader.ObjectText(), "{\"id\":\"c\"}");
  EXPECT_EQ(reader.ObjectFirstLine(), 6);
  EXPECT_FALSE(reader.ReadNextObject());
  reader.Reset();
  ASSERT_TRUE(reader.ReadNextObject());
  EXPECT_EQ(reader.ObjectFirstLine(), 3);

  // An array that is never closed ends with the file.
  TArrayJsonObjectReader open(folder.WriteFile("open.json", "[{\"a\": 1}, {\"b\""));
  ASSERT_TRUE(open.ReadNextObject());
  EXPECT_EQ(open.ObjectText(), "{\"b\"");
  EXPECT_FALSE(open.ReadNextObject());
}

TEST(JsonWholeObjectReader, RepairsWhatDoesNotParse) {
  struct Case {
    const char* file;
    bool repaired;
  } cases[] = {
      {"pretty_single_object.json", false}, {"jsonp_wrapped.json", true},
      {"hash_comment_header.json", true},   {"text_before_object.json", true},
      {"object_around_array.json", true},
  };
  for (const auto& c : cases) {
    // A fresh log for each case keeps its count to this file's reader. A repaired file logs
    // exactly one debug line for its failed first parse, and a file that parses at once logs none.
    RecordingLog log;
    TWholeJsonObjectReader reader(Fixture(c.file));
    EXPECT_EQ(DocumentMember(reader, "id"), "a") << c.file;
    EXPECT_EQ(DocumentMember(reader, "n"), "1") << c.file;
    EXPECT_EQ(log.Count("[debug]\tParseFile Exception: JSON error in " + Fixture(c.file)),
              c.repaired ? 1 : 0)
        << c.file;
  }
}

TEST(JsonWholeObjectReader, Errors) {
  // Both files give the same "maybe not a valid JSON file" message rather than a JSON parse error.
  for (const char* file : {"scalar_first_line.json", "single_line_array.jsonld"})
    EXPECT_EQ(MessageOf([&] { TWholeJsonObjectReader reader(Fixture(file)); }),
              "File \"" + Fixture(file) + "\" maybe not a valid JSON file.");

  // The repaired text fails too: its message is raised.
  RecordingLog log;
  const std::string message =
      MessageOf([&] { TWholeJsonObjectReader reader(Fixture("unrepairable.json")); });
  EXPECT_TRUE(message.starts_with("JSON error in " + Fixture("unrepairable.json") + " at line "))
      << message;
  // Only the first parse failure is logged. The second one is raised as the error.
  EXPECT_EQ(log.Count("[debug]\tParseFile Exception: "), 1);

  // A number beyond any double is no error: it is kept as written.
  TempFolder folder;
  const std::string digits(400, '9');
  // 400 nines followed by e400 is far beyond the range of a double.
  const std::string huge = folder.WriteFile("huge.json", "{\n\"n\": " + digits + "e400\n}\n");
  TWholeJsonObjectReader reader(huge);
  const TJsonValue* number = JsonMember(reader.Document(), "n");
  EXPECT_TRUE(JsonIsNumber(number));
  EXPECT_EQ(JsonText(number), digits + "e400");
  ASSERT_EQ(reader.ParsedDocument().Faults().size(), 1u);
  // The fault offset counts from zero: "{", newline, quote, n, quote, colon and space take offsets
  // 0 to 6, so the number starts at 7.
  EXPECT_EQ(reader.ParsedDocument().Faults()[0].Offset, 7u);
}

TEST(JsonWholeObjectReader, CleanJsonText) {
  struct Case {
    const char* text;
    const char* cleaned;
  } cases[] = {
      {"  {\"a\":1}\r\n", "{\"a\":1}"},
      {"data({\"a\":1})", "{\"a\":1}"},
      {"# one\r\n# two\n{\"a\":1}", "{\"a\":1}"},
      {"# only comments", ""},
      {"[1]", "[1]"},
      {"Result: {\"a\":1}", "{\"a\":1}"},
      {"no brace", "{"},
      {"{ [1, 2] }", "[1, 2] "},
      {"{ \"a\": [1] }", "{ \"a\": [1] }"},
      {"x {[1]}", "[1]"}, // the cut text is unwrapped as well
  };
  for (const auto& c : cases)
    EXPECT_EQ(TWholeJsonObjectReader::CleanJsonText(c.text), c.cleaned) << c.text;
}

TEST(JsonNodeCache, SharesOneReaderPerUnchangedFile) {
  TempFolder folder;
  const std::string file = folder.WriteFile("a.json", "{\n\"id\": \"old\"\n}\n");
  const auto first = TJsonNodeCache::GetObjectReader(file);
  // While the file is unchanged, the same shared reader comes back.
  EXPECT_EQ(TJsonNodeCache::GetObjectReader(file), first);

  // The new text is longer, so the file's size no longer matches the one the cached reader was
  // built from.
  folder.WriteFile("a.json", "{\n\"id\": \"new one\"\n}\n"); // a new size at least
  const auto second = TJsonNodeCache::GetObjectReader(file);
  EXPECT_NE(second, first);
  EXPECT_EQ(DocumentMember(*second, "id"), "new one");
  // The cache gives up its entry but does not invalidate readers already handed out.
  EXPECT_EQ(DocumentMember(*first, "id"), "old"); // whoever holds the old reader keeps it
}

TEST(JsonNodeCache, HoldsAtMost21ReadersAndDropsTheFirstAdded) {
  TempFolder folder;
  std::vector<std::string> files;
  for (int i = 0; i < 22; ++i)
    files.push_back(folder.WriteFile("f" + std::to_string(i) + ".json",
                                     "{\n\"id\": \"" + std::to_string(i) + "\"\n}\n"));
  const auto firstReader = TJsonNodeCache::GetObjectReader(files[0]);
  // files[0] is already cached, so the loop adds only files 1 to 21. That makes 22 entries, one
  // more than the limit, and the first one added is dropped.
  for (const auto& file : files)
    TJsonNodeCache::GetObjectReader(file);
  EXPECT_FALSE(TJsonNodeCache::IsCached(files[0]));
  EXPECT_TRUE(TJsonNodeCache::IsCached(files[1]));
  EXPECT_TRUE(TJsonNodeCache::IsCached(files[21]));
  EXPECT_EQ(DocumentMember(*firstReader, "id"), "0");
  // A dropped file gets a new reader, not the one still held by the caller.
  EXPECT_NE(TJsonNodeCache::GetObjectReader(files[0]), firstReader); // read afresh
}
