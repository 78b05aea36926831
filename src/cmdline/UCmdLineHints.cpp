// Hints for common mistakes.
#include "cmdline/UCmdLineHints.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Text.h"

namespace {

// Longer words are no typing slips, and the distance grows with the
// square of the length.
constexpr size_t kLongestWord = 64;

// The optimal string alignment distance: insertions, deletions,
// substitutions and swaps of neighbours, each counting one.
size_t EditDistance(const std::string& a, const std::string& b) {
  // A (size of a + 1) by (size of b + 1) table: d[i][j] is the distance between the first i
  // characters of a and the first j of b.
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  // Row and column 0: turning a prefix into the empty string costs its length.
  for (size_t i = 0; i <= a.size(); ++i)
    d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j)
    d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      // Swapped neighbours: "sesison" against "session" takes the cell two steps back plus one,
      // giving distance 1.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

bool IsKnown(const std::string& name, const std::vector<std::string>& known) {
  // Compared case-insensitively against every known option name.
  return std::any_of(known.begin(), known.end(),
                     [&](const std::string& option) { return platform::SameText(option, name); });
}

// What the value of an option is, for the examples of a hint.
std::string ValueWord(const std::string& option) {
  // Lower-cased first, so "SourcePassword" and "PASSWORD" both give TEXT.
  const std::string name = platform::LowerCase(option);
  if (name.find("password") != std::string::npos)
    return "TEXT";
  if (name == "sqlite_unicode")
    return "true";
  if (name == "rdfformat")
    return "NAME";
  return "FILE";
}

std::string NameOf(const std::string& argument) {
  // Text before the first "=", trimmed; with no "=" the whole argument, trimmed.
  return platform::Trim(argument.substr(0, argument.find('=')));
}

// The option a file is given with, judged by its extension.
std::string OptionOfFile(const std::string& argument) {
  // Only the last extension, lower-cased: "Data.DB" gives "sqlite_database" and "a.tar.sql" gives
  // "sql". An unlisted extension gives empty.
  const std::string extension =
      platform::LowerCase(std::filesystem::path(argument).extension().string());
  if (extension == ".rif" || extension == ".rin")
    return "session";
  if (extension == ".xtw")
    return "workspace";
  if (extension == ".sql")
    return "sql";
  if (extension == ".db" || extension == ".sqlite" || extension == ".sqlite3")
    return "sqlite_database";
  return {};
}

} // namespace

std::string DidYouMean(const std::string& word, const std::vector<std::string>& names) {
  if (word.empty() || word.size() > kLongestWord)
    return {};
  const std::string lower = platform::LowerCase(word);
  // A quarter of the word length, clamped to 1..3: "sesion" (6) allows 1, "sourcefil" (9) allows
  // 2, and 12 characters or more allow 3.
  const size_t allowed = std::clamp<size_t>(lower.size() / 4, 1, 3);
  std::string best;
  size_t bestDistance = allowed + 1;
  // Matching is case-insensitive, and the result keeps the spelling in names. On a tie the
  // earliest name wins, because only a strictly smaller distance replaces it. With nothing in
  // range the result is empty.
  for (const std::string& name : names) {
    // Long names are skipped, as in the check on word above.
    if (name.size() > kLongestWord)
      continue;
    const size_t distance = EditDistance(lower, platform::LowerCase(name));
    if (distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  return best;
}

std::string ArgumentHint(const std::vector<std::string>& arguments, size_t refused,
                         const std::vector<std::string>& known) {
  // refused indexes the argument that was not accepted; an index past the end gets no hint.
  if (refused >= arguments.size())
    return {};
  const std::string& argument = arguments[refused];
  const bool hasEquals = argument.find('=') != std::string::npos;
  const std::string name = NameOf(argument);
  // Text after the first "=", trimmed; empty when there is no "=".
  const std::string value = hasEquals ? platform::Trim(argument.substr(argument.find('=') + 1)) : "";

  // "--session=x", "-session x": options have no dashes.
  if (argument.starts_with('-')) {
    // Strips all leading dashes, so "--session" becomes "session" and a run of dashes alone
    // becomes empty.
    const std::string bare = name.substr(name.find_first_not_of('-') == std::string::npos
                                             ? name.size()
                                             : name.find_first_not_of('-'));
    if (bare == "help" || bare == "version" || bare == "h")
      return "--help and --version are given alone, without other arguments.";
    if (IsKnown(bare, known)) {
      std::string example = value;
      // A value in the next argument fills the example unless that argument holds "=" itself. For
      // example, "-Session" "a.rif" gives "session=a.rif.".
      if (example.empty() && refused + 1 < arguments.size() &&
          arguments[refused + 1].find('=') == std::string::npos)
        example = arguments[refused + 1];
      return "options are written name=value, without dashes: " + platform::LowerCase(bare) + "=" +
             (example.empty() ? ValueWord(bare) : example) + ".";
    }
  }
  // "session = x" and "session =x": the "=" stands apart.
  const auto joined = [&](const std::string& option, const std::string& given) {
    return "write name=value as one argument, without blanks around \"=\": " + option + "=" +
           (given.empty() ? ValueWord(option) : given) + ".";
  };
  if (argument.starts_with('=')) {
    // "=" or "=x" standing alone: the option is the previous argument when known, else "session".
    // The value is x, or else the next argument, so "session" "=" "a.rif" gives "session=a.rif.".
    const std::string previous = refused > 0 ? arguments[refused - 1] : std::string();
    std::string given = platform::Trim(argument.substr(1));
    if (given.empty() && refused + 1 < arguments.size())
      given = arguments[refused + 1];
    return joined(IsKnown(previous, known) ? previous : "session", given);
  }
  if (!hasEquals) {
    // A known name followed by "=x", or by "=" and then the value.
    if (refused + 1 < arguments.size() && arguments[refused + 1].starts_with('=') &&
        IsKnown(argument, known)) {
      std::string given = platform::Trim(arguments[refused + 1].substr(1));
      if (given.empty() && refused + 2 < arguments.size())
        given = arguments[refused + 2];
      return joined(argument, given);
    }
    // "session= x": the value went into an argument of its own.
    if (refused > 0 && arguments[refused - 1].ends_with('=') &&
        IsKnown(NameOf(arguments[refused - 1]), known))
      return joined(NameOf(arguments[refused - 1]), argument);
    // A known name with no "=" anywhere near it just needs a value.
    if (IsKnown(argument, known))
      return "give a value: " + platform::LowerCase(argument) + "=" + ValueWord(argument) + ".";
    // A bare file whose extension names an option.
    if (const std::string option = OptionOfFile(argument); !option.empty())
      return "name what the file is: " + option + "=" + argument + ".";
    return "arguments are written name=value, for example session=FILE.";
  }
  // Reached only for arguments with "=". A name far from every known option gets no hint.
  if (const std::string close = DidYouMean(name, known); !close.empty())
    return "did you mean " + close + "=" + (value.empty() ? ValueWord(close) : value) + "?";
  return {};
}

std::string NoDatabaseHint(bool workspace) {
  // The wording depends on workspace: workspace sessions ignore [TargetDB], so only the
  // command-line form is offered.
  if (workspace)
    return "give the database on the command line, as sqlite_database=FILE: the sessions of a "
           "workspace do not read their [TargetDB] sections.";
  return "give the database as sqlite_database=FILE, or put Database=FILE into a [TargetDB] "
         "section of the session file.";
}

std::string DatabaseFileHint(const std::string& path) {
  std::error_code error;
  // With the error_code overload a failed check counts as a missing file and yields the hint.
  if (path.empty() || std::filesystem::exists(path, error))
    return {};
  return "the database file must exist, with its table: the program adds rows to a table and "
         "creates neither. Make it first, for example: sqlite3 " +
         path + " < tables.sql";
}

std::string FolderHint(const std::string& path, const std::string& what) {
  std::error_code error;
  // Only an existing folder gives a hint; a plain file, a missing path or a failed check gives
  // none. what names the setting that held the path.
  if (path.empty() || !std::filesystem::is_directory(path, error))
    return {};
  return what + " names the folder " + path +
         ". A folder is converted by a .rin session, whose DataFolder names it and whose "
         "Filter chooses its files (see the session-file reference, \"a folder into one "
         "table\").";
}

std::vector<std::string> SessionHints(const std::string& sessionFile) {
  const platform::IniFile session(sessionFile);
  std::vector<std::string> hints;
  // SourceFile is resolved against the session file before the folder check. The table hint
  // appears when both DestTable and Table are empty or absent in [Load].
  const std::string source = session.ReadString("Load", "SourceFile", "");
  if (std::string hint =
          FolderHint(platform::ResolveRelativePath(source, sessionFile), "SourceFile");
      !hint.empty())
    hints.push_back(std::move(hint));
  if (session.ReadString("Load", "DestTable", "").empty() &&
      session.ReadString("Load", "Table", "").empty())
    hints.emplace_back("the session names no table: DestTable=TABLE in its [Load] section.");
  return hints;
}

std::string RdfFormatOfName(const std::string& name) {
  static const std::pair<const char*, const char*> kNames[] = {
      {"turtle", "turtle"},   {"ttl", "turtle"},   {"n3", "n3"},         {"ntriples", "ntriples"},
      {"nt", "ntriples"},     {"nquads", "nquads"}, {"nq", "nquads"},    {"xml", "xml"},
      {"rdf", "xml"},         {"rdfxml", "xml"},    {"rdf/xml", "xml"},  {"jsonld", "jsonld"},
      {"json-ld", "jsonld"},
  };
  // Trimmed and lower-cased, then compared exactly: " TTL " gives "turtle" and "rdf/xml" gives
  // "xml"; anything else gives empty.
  const std::string lower = platform::LowerCase(platform::Trim(name));
  for (const auto& [given, format] : kNames)
    if (lower == given)
      return format;
  return {};
}

const char* RdfFormatNames() {
  // Lists the same names as kNames in RdfFormatOfName, each result name followed by its aliases in
  // parentheses.
  return "turtle (ttl), n3, ntriples (nt), nquads (nq), xml (rdf, rdfxml), jsonld (json-ld)";
}
