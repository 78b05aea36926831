// Loader warnings: where and why, the first 100 in the log, then their
// number; a second reading of the file counts no place twice.
#include "rdf/URdfWarnings.h"

#include <gtest/gtest.h>

#include "support/RecordingLog.h"

using testsupport::RecordingLog;

// All 150 warnings are counted, but only the first 100 are logged, each as "file, line L, column
// C: message". InputEnded adds one summary line. Calling it again adds nothing, so the log ends
// with 101 lines.
TEST(RdfWarnings, TheFirstHundredAreLoggedThenTheirNumber) {
  RecordingLog log;
  TRdfWarnings warnings("data.ttl");
  for (int line = 1; line <= 150; ++line)
    warnings.Add(line, 7, "unclosed literal");
  warnings.InputEnded();
  EXPECT_EQ(warnings.Count(), 150);
  EXPECT_TRUE(log.Has("[warn]\tdata.ttl, line 3, column 7: unclosed literal"));
  EXPECT_FALSE(log.Has("[warn]\tdata.ttl, line 101, column 7: unclosed literal"));
  EXPECT_EQ(log.Count("[warn]\tdata.ttl, line "), 100);
  EXPECT_TRUE(log.Has("[warn]\tdata.ttl: 150 warnings in all, the first 100 of them logged"));
  warnings.InputEnded(); // the number is told once
  EXPECT_EQ(log.lines.size(), 101u);
}

TEST(RdfWarnings, ASecondReadingCountsOnlyNewPlaces) {
  RecordingLog log;
  TRdfWarnings warnings("data.nt");
  warnings.Add(2, 1, "relative IRI");
  warnings.Add(5, 3, "relative IRI");
  warnings.Restart();
  warnings.Add(2, 1, "relative IRI");
  warnings.Add(5, 3, "relative IRI");
  warnings.Add(9, 1, "relative IRI");
  EXPECT_EQ(warnings.Count(), 3);
  EXPECT_EQ(log.lines.size(), 3u);
}

// Column 0 drops the ", column C" part from the place.
TEST(RdfWarnings, APlaceWithoutAColumnNamesItsLine) {
  RecordingLog log;
  TRdfWarnings warnings("data.rdf");
  warnings.Add(4, 0, "rdf:bagID is no longer RDF");
  EXPECT_TRUE(log.Has("[warn]\tdata.rdf, line 4: rdf:bagID is no longer RDF"));
}

TEST(RdfWarnings, TheFirstFewAreKeptToBeShownOnlyOnceTheyAreCounted) {
  RecordingLog log;
  TRdfWarnings warnings("data.ttl");
  warnings.Add(1, 4, "missing '.'");
  warnings.Hold();
  warnings.Add(2, 1, "unknown prefix");
  warnings.Add(3, 2, "unknown prefix");
  // A batch read ahead shows nothing before its rows are taken.
  EXPECT_EQ(warnings.First(), (std::vector<std::string>{"line 1, column 4: missing '.'"}));
  warnings.Release(1);
  warnings.Drop();
  for (int line = 10; line < 20; ++line)
    warnings.Add(line, 0, "bad");
  EXPECT_EQ(warnings.First(),
            (std::vector<std::string>{"line 1, column 4: missing '.'",
                                      "line 2, column 1: unknown prefix", "line 10: bad",
                                      "line 11: bad", "line 12: bad"}));
  EXPECT_EQ(warnings.Count(), 12);
}
