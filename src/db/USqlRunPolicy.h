// How the SQL window treats a text, apart from any window: which lines
// give values rather than SQL, whether a result is counted, and how the
// rows of a query are read a page at a time by statements that hold no
// lock between two pages. Pure functions of the text; any thread.
#pragma once

#include <string>
#include <string_view>

class TSqlRunPolicy {
public:
  // The text the engine is sent. A line that begins (after blanks) with
  // "DEFINE" gives values to references and is no SQL: it becomes a
  // comment, and stays a line, so that the engine's positions keep their
  // lines.
  static std::string WithoutDefineLines(const std::string& script);

  // Where a statement's first token starts: the length of the blanks and
  // comments before it.
  static size_t LeadingLength(std::string_view statement);
  // The first word of a statement after blanks and comments, in lower case;
  // empty when there is none.
  static std::string FirstWord(std::string_view statement);
  // Whether a result's rows are counted: not those of a PRAGMA, nor of a
  // text holding " pivot" (counting would run it once more for nothing).
  static bool CountsRecords(std::string_view statement);
  // Whether a query may stand inside another as a sub-query, so that its
  // rows can be counted and read a page at a time: one that begins with
  // SELECT, WITH or VALUES. (That it changes nothing the engine tells.)
  static bool Nestable(std::string_view statement);
  // A statement that begins, ends or marks a transaction itself.
  static bool ControlsTransaction(std::string_view statement);

  // The statement without the semicolons and blanks that end it.
  static std::string Bare(std::string_view statement);
  // The number of rows of a nestable query.
  static std::string CountSql(std::string_view statement);
  // A page of a nestable query's rows: parameter 1 the number of rows,
  // parameter 2 the rows skipped.
  static std::string PageSql(std::string_view statement);

  // The statement's first line of text, shortened for a message.
  static std::string Headline(std::string_view statement);
  static constexpr size_t kHeadlineLength = 80;
};
