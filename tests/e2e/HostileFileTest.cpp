// Hostile sources in every syntax: 100,000 nested brackets and random
// bytes. Each run ends by itself with warnings (exit 2) or an error on
// standard error (exit 1): never a crash, never a hang, never a success.
#include <gtest/gtest.h>
#include <random>

#include "Scenario.h"

using namespace e2e;

namespace {

// Deep enough that a parser recursing once per level would exhaust the stack long before reaching
// the innermost value.
constexpr int kDepth = 100'000;

// Reserves the full size up front so the loop appends without reallocating; for kDepth copies of a
// 25-character closing tag that is 2.5 MB.
std::string Repeat(const std::string& text, int count) {
  std::string result;
  result.reserve(text.size() * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    result += text;
  return result;
}

// The syntax's own way of nesting, kDepth levels deep.
std::string Nested(const std::string& extension) {
  if (extension == "rdf")
    return "<?xml version=\"1.0\"?>\n<rdf:RDF "
           "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" "
           "xmlns:ex=\"http://ex.org/\">" +
           Repeat("<rdf:Description><ex:p>", kDepth) + "x" +
           Repeat("</ex:p></rdf:Description>", kDepth) + "</rdf:RDF>\n";
  if (extension == "jsonld")
    return "{\"@id\": \"http://ex.org/s\", " + Repeat("\"http://ex.org/p\": {", kDepth) +
           "\"@value\": \"x\"" + Repeat("}", kDepth) + "}\n";
  // Every other extension (nt, nq, ttl) gets two statements, one nesting blank-node brackets and
  // one nesting collections; only nq adds a graph name before each final dot.
  const std::string graph = extension == "nq" ? " <http://ex.org/g>" : "";
  return "<http://ex.org/s> <http://ex.org/p> " + Repeat("[ <http://ex.org/p> ", kDepth) + "\"x\"" +
         Repeat(" ]", kDepth) + graph + " .\n" + "<http://ex.org/s> <http://ex.org/p> " +
         Repeat("( ", kDepth) + "\"x\"" + Repeat(" )", kDepth) + graph + " .\n";
}

// A fixed seed makes every run, and every extension, see the same 64 KiB, so a failure repeats;
// only the low 8 bits of each draw are kept.
std::string RandomBytes(unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(64 * 1024, '\0');
  for (char& byte : bytes)
    byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

} // namespace

TEST(HostileFiles, NestingAndRandomBytesEndWithWarningsOrAnError) {
  for (const std::string extension : {"nt", "nq", "ttl", "rdf", "jsonld"}) {
    for (const bool nested : {true, false}) {
      const std::string name = std::string(nested ? "nested" : "random") + "." + extension;
      SCOPED_TRACE(name);
      Scenario scenario;
      scenario.Exec("create table t (subject text, predicate text, object text, graph text)");
      const std::string source =
          scenario.WriteFile(name, nested ? Nested(extension) : RandomBytes(20));
      const RunOutcome outcome = scenario.Run(scenario.WriteSession("s.rif", source, "t", 0));
      const std::string log = scenario.Log();
      EXPECT_FALSE(outcome.hung);
      EXPECT_EQ(outcome.signal, 0) << outcome.errors;
      // Any exit other than 2 must be exactly 1 with an error line on standard error; the empty
      // message lets SaysError accept any text there.
      if (outcome.exitCode == 2) {
        EXPECT_NE(log.find("warnings: statements of the source were skipped or repaired"),
                  std::string::npos)
            << log;
      } else {
        EXPECT_EQ(outcome.exitCode, 1) << log << outcome.errors;
        EXPECT_TRUE(SaysError(outcome.errors, "")) << outcome.errors;
      }
      // Checked in both branches, since a failed or repaired run must still leave the database
      // sound.
      EXPECT_EQ(scenario.IntegrityCheck(), "ok");
    }
  }
}
