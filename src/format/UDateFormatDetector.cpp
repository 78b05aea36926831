// The 88-entry date format table and its matching.
#include "format/UDateFormatDetector.h"

// Detects which of a fixed list of date formats a text is written in. Each format name becomes an
// anchored PCRE2 pattern, built token by token or taken from a few special cases, together with
// masks of the character kinds a match must contain and may contain. The table of compiled
// patterns is built once and shared. Each detector owns match data sized for the largest capture
// count, plus an upper-cased copy of the value. DetectFormatIndex tries the entries in list order,
// skips those the masks rule out, and returns the first that matches. The width macro must precede
// the PCRE2 header.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <array>

#include "platform/Exception.h"
#include "platform/Text.h"

namespace {

// Format names in the order they are tried.
const char* const kFormatNames[] = {
    "dd/mon/yyyy:hh24:mi:ss TZR",
    "mon dd yyyy hh:miAM",
    "mm/dd/yyyy",
    "yyyy.mm.dd",
    "dd/mm/yyyy",
    "dd.mm.yyyy",
    "dd-mm-yyyy",
    "dd mon yyyy",
    "mon dd, yyyy",
    "hh24:mi:ss",
    "mon dd yyyy hh:mi:ss:fffAM",
    "mm-dd-yyyy",
    "yyyy/mm/dd",
    "yyyymmdd",
    "yyyymmddhh24miss",
    "dd mon yyyy hh24:mi:ss:fff",
    "hh24:mi:ss:fff",
    "hh24:mi:ss AM",
    "yyyy-mm-dd hh24:mi:ss",
    "yyyy-mm-dd hh24:mi",
    "yyyymmdd hh24:mi:ss",
    "yyyy-mm-dd hh24:mi:ss.f",
    "yyyy-mm-dd hh24:mi:ss.ff",
    "yyyy-mm-dd hh24:mi:ss.fff",
    "yyyy-mm-ddThh24:mi:ss.fff",
    "yyyy.mm.dd hh24:mi:ss.fff",
    "yyyy mm dd hh24:mi:ss",
    "mm/dd/yy",
    "yy.mm.dd",
    "dd/mm/yy",
    "dd.mm.yy",
    "dd-mm-yy",
    "dd mon yy",
    "mon dd, yy",
    "mm-dd-yy",
    "yy/mm/dd",
    "yymmdd",
    "yyyymm",
    "yyyy-mm",
    "mm/dd/yy hh:mi:ss AM",
    "yyyy-mm-dd",
    "dd/mm/yyyy hh24:mi:ss",
    "mm.dd.yyyy hh24.mi.ss",
    "yyyy/mm/dd hh24:mi",
    "dd/mm/yyyy hh24:mi",
    "dd-mon-yy",
    "yyyy/mm/dd AM hh:mi:ss",
    "yyyy-mm-dd AM hh:mi:ss",
    "yyyy-mm-dd-hh24.mi.ss.ffffff",
    "yyyy-mm-dd hh24:mi:ss.ffffff",
    "yyyy-mm-dd hh24:mi:ss.fffffff",
    "yyyy-mm-dd hh24:mi:ss.fffffffff",
    "yyyy-mm-dd hh24:mi:ss.fffffff TZR",
    "yyyy-mm-dd hh24:mi:ss.ffffffTZR",
    "dy, dd mon yyyy",
    "dy, dd mon yyyy hh24:mi:ss TZR",
    "dy mon dd yyyy hh24:mi:ss GMTTZR",
    "dy mon dd hh24:mi:ss TZR yyyy",
    "ISODate",
    "yyyy-mm-dd hh24:mi:ssTZR",
    "yyyy-mm-dd hh24:mi:ssZ",
    "yyyy-mm-ddThh24:mi:ssZ",
    "yyyy-mm-ddThh24:mi:ss.fffZ",
    "yyyy-mm-ddThh24:mi:ss.ffffffZ",
    "yyyy-mm-ddThh24:mi:ss.ffffff",
    "yyyy-mm-ddThh24:mi:ss",
    "yyyy-mm-ddThh24:mi:ssTZR",
    "yyyy-mm-ddThh24:mi:ss.fffTZR",
    "dd.mm.yyyy.",
    "dd.mm.yyyy. hh24:mi:ss",
    "dd.mm.yyyy hh24:mi:ss",
    "yyyy/mm/dd hh24:mi:ss",
    "mm/dd/yy hh24:mi:ss",
    "dd-mm-yy hh24:mi",
    "mm/dd/yyyy hh:mi:ss AM",
    "dd/mm/yyyy hh:mi:ss AM",
    "mm/dd/yy hh:mi AM",
    "dd/mm/yyyy hh24.mi",
    "yyyy_mm_dd_hh24:mi:ss",
    "yyyy_mm_dd hh24:mi:ss",
    "yyyy_mm_dd hh24_mi_ss",
    "yyyy:mm:dd",
    "yyyy:mm:dd hh24:mi:ss",
    "yyyy:mm:dd hh24:mi:ssTZR",
    "yyyy-mm-dd hh24:mi:ss UTC",
    "Excel Time",
    "Excel Date",
    "Excel DateTime",
};

// Formats whose month and day are written with exactly two digits.
bool IsCompact(std::string_view name) {
  // For these five names BuildPattern requires a leading zero in month and day (0[0-9] rather than
  // 0?[0-9]).
  return name == "yyyymmddhh24miss" || name == "yymmdd" || name == "yyyymm" ||
         name == "yyyymmdd hh24:mi:ss" || name == "yyyy-mm";
}

// The pre-filter sorts characters into kinds, one bit each: digits, white
// space, A to Z, the punctuation that occurs in patterns, and the rest.
constexpr uint64_t kDigit = 1ull << 0;
constexpr uint64_t kSpace = 1ull << 1;
// kOther is shared by every character without a bit of its own, lower-case letters included;
// prepared text is upper-cased, so ASCII letters reach the filter as A to Z.
constexpr uint64_t kOther = 1ull << 2;
// As an allowed mask, kAnything lets every character through the filter.
constexpr uint64_t kAnything = ~0ull;

std::array<uint64_t, 256> MakeCharBits() {
  std::array<uint64_t, 256> bits{};
  // Bits 0 to 2 are digit, space and other, bits 3 to 28 the letters A to Z, and bits 29 to 37 the
  // nine punctuation marks, so every kind fits in 64 bits.
  bits.fill(kOther);
  for (size_t c = '0'; c <= '9'; ++c)
    bits[c] = kDigit;
  for (const char c : {' ', '\t', '\n', '\v', '\f', '\r'}) // what \s matches
    bits[static_cast<unsigned char>(c)] = kSpace;
  for (size_t c = 'A'; c <= 'Z'; ++c)
    bits[c] = 1ull << (3 + c - 'A');
  int next = 3 + 26;
  for (const char c : {'/', '-', '.', ':', ',', '_', '+', '|', '\\'})
    bits[static_cast<unsigned char>(c)] = 1ull << next++;
  return bits;
}

const std::array<uint64_t, 256> kCharBits = MakeCharBits();

uint64_t BitOf(char c) {
  return kCharBits[static_cast<unsigned char>(c)];
}

// The kinds present anywhere in the text: "12/05" gives kDigit plus the bit of '/'.
uint64_t BitsOf(std::string_view text) {
  uint64_t bits = 0;
  for (const char c : text)
    bits |= BitOf(c);
  return bits;
}

// A pattern under construction with what any text it matches must hold
// (required) and may hold (allowed).
struct TBuiltPattern {
  // Patterns start anchored; BuildPattern appends the closing $.
  std::string Pattern = "^";
  uint64_t Required = 0;
  uint64_t Allowed = 0;

  // Required and Allowed only grow, so a pattern's masks are the union of those of its blocks.
  void Add(std::string_view block, uint64_t required, uint64_t allowed) {
    Pattern += block;
    Required |= required;
    Allowed |= allowed;
  }
};

// Turns a format name into its pattern: each token becomes its block, a
// blank "\s+", a dot "\." and any other character stands for itself.
TBuiltPattern BuildPattern(std::string_view name) {
  const bool compact = IsCompact(name);
  // The class [1|2] also matches '|', so the bar is allowed in a day but not required.
  const uint64_t dayChars = kDigit | BitOf('|'); // "[1|2]" takes the bar too
  // The zone block may hold digits, signs, '|' (from [+|-]) and ':', but it requires only a digit.
  const uint64_t zoneChars = kDigit | BitOf('+') | BitOf('|') | BitOf('-') | BitOf(':');
  TBuiltPattern built;
  size_t i = 0;
  // take consumes token only when the name continues with it at position i.
  const auto take = [&](std::string_view token) {
    if (name.substr(i, token.size()) != token)
      return false;
    i += token.size();
    return true;
  };
  // Longer tokens are tried before their prefixes (yyyy before yy, hh24 before hh). For example,
  // "dd.mm.yyyy" gives ^([1|2][0-9]|3[0-1]|0?[0-9])\.(1[0-2]|0?[0-9])\.(\d{4})$, which requires
  // digits and a dot.
  while (i < name.size()) {
    // Blocks that take free text (mon, dy, AM) require no kind and allow every kind, so a format
    // holding any of them is never ruled out for holding characters it does not list.
    if (take("yyyy"))
      built.Add(R"((\d{4}))", kDigit, kDigit);
    else if (take("yy"))
      built.Add(R"((\d{2}))", kDigit, kDigit);
    else if (take("mon"))
      built.Add(R"(([^\d\s\-\\]*))", 0, kAnything);
    else if (take("mm"))
      built.Add(compact ? "(1[0-2]|0[0-9])" : "(1[0-2]|0?[0-9])", kDigit, kDigit);
    else if (take("mi"))
      built.Add("([0-5]?[0-9])", kDigit, kDigit);
    else if (take("dd"))
      built.Add(compact ? "([1|2][0-9]|3[0-1]|0[0-9])" : "([1|2][0-9]|3[0-1]|0?[0-9])", kDigit,
                dayChars);
    else if (take("dy"))
      built.Add(R"(\w{3})", 0, kAnything);
    else if (take("hh24") || take("hh"))
      built.Add("(2[0-4]|1[0-9]|0?[0-9])", kDigit, kDigit);
    else if (take("ss"))
      built.Add("(0?[0-9]|[1-5][0-9])", kDigit, kDigit);
    else if (take("AM"))
      built.Add(R"(([^\d\s]*))", 0, kAnything);
    else if (take("TZR"))
      built.Add("[+|-]?(2[0-4]|1[0-9]|0?[0-9]):?([0-5]?[0-9])?", kDigit, zoneChars);
    else if (take("GMT"))
      built.Add("(GMT)", BitsOf("GMT"), BitsOf("GMT"));
    else if (take("UTC"))
      built.Add("(UTC)", BitsOf("UTC"), BitsOf("UTC"));
    else if (name[i] == 'f') {
      // A run of f's becomes one block of exactly that many digits: "fff" gives (\d{3}) and a
      // single "f" gives (\d).
      size_t count = 0;
      while (i < name.size() && name[i] == 'f') {
        ++count;
        ++i;
      }
      built.Add(count == 1 ? R"((\d))" : R"((\d{)" + std::to_string(count) + "})", kDigit, kDigit);
    } else {
      // Any other character is literal: a blank matches one or more white-space characters, a dot
      // is escaped, and characters such as '/', '-', 'T' or ':' stand for themselves, each
      // requiring its own kind.
      const char c = name[i++];
      built.Add(c == ' '   ? R"(\s+)"
                : c == '.' ? R"(\.)"
                           : std::string_view(&c, 1),
                BitOf(c), BitOf(c));
    }
  }
  built.Pattern += "$";
  return built;
}

// The entries whose patterns do not follow from their names.
bool IrregularPattern(std::string_view name, TBuiltPattern& built) {
  // The dot kind separates the whole and fractional parts in the Excel entries.
  const uint64_t dot = BitOf('.');
  if (name == "yyyymmdd") {
    // Only the years 1900 to 2099, the century in a group of its own.
    built.Pattern = R"(^(19|20)(\d{2})(1[0-2]|0[0-9])([1|2][0-9]|3[0-1]|0[0-9])$)";
    built.Required = kDigit;
    // The extra '|' is allowed because the day class [1|2] accepts it.
    built.Allowed = kDigit | BitOf('|');
  } else if (name == "ISODate") {
    built.Pattern = "^ISODATE"; // anything may follow
    built.Required = BitsOf("ISODATE");
    built.Allowed = kAnything;
  } else if (name == "Excel Time") {
    // Excel Time is a bare fraction such as "0.75"; the digits after the dot may be absent.
    built.Pattern = R"(^0\.(\d*)$)";
    built.Required = kDigit | dot;
    built.Allowed = kDigit | dot;
  } else if (name == "Excel Date") {
    // Excel Date is one to five digits, so "45123" matches and "123456" does not.
    built.Pattern = R"(^(\d{1,5})$)";
    built.Required = kDigit;
    built.Allowed = kDigit;
  } else if (name == "Excel DateTime") {
    // Excel DateTime joins both parts with a dot, as in "45123.25"; the fraction may be empty, as
    // in "45123.".
    built.Pattern = R"(^(\d{1,5})\.(\d*)$)";
    built.Required = kDigit | dot;
    built.Allowed = kDigit | dot;
  } else {
    // Every other name is built from its tokens by BuildPattern.
    return false;
  }
  return true;
}

void PrepareInto(std::string_view value, std::string& out) {
  // The value is trimmed and upper-cased, ASCII text by a byte loop and other text through the
  // library's case mapping, so patterns need only upper-case letters such as AM, GMT and ISODATE.
  value = platform::TrimView(value);
  if (platform::IsAscii(value)) {
    out.assign(value);
    for (char& c : out)
      if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
  } else {
    out = platform::UpperCase(value);
  }
  // Enclosing double quotes, then enclosing single quotes, are stripped after the upper-casing.
  platform::RemoveEnclosingQuotes(out, '"');
  platform::RemoveEnclosingQuotes(out, '\'');
}

struct TCodeDeleter {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};

} // namespace

// One format's compiled pattern; Jit records whether JIT compilation succeeded and so chooses the
// matcher in Match.
struct TDateFormatDetector::TEntry {
  std::string FormatName;
  std::string Pattern;
  std::unique_ptr<pcre2_code, TCodeDeleter> Code;
  bool Jit = false;
  // Pre-filter: kinds of characters every match holds, and the kinds a
  // match may hold (all for patterns that take free text such as names).
  uint64_t Required = 0;
  uint64_t Allowed = 0;
};

// The one match data block that every match of a detector writes into, so its ovector reflects
// only the latest match.
struct TDateFormatDetector::TMatchData {
  pcre2_match_data* Data = nullptr;
  ~TMatchData() { pcre2_match_data_free(Data); }
};

// The compiled entries in kFormatNames order, a name-to-index map, and the largest capture count,
// which sizes each detector's match data.
struct TDateFormatDetector::TTable {
  TTable();
  void Add(const std::string& formatName, const TBuiltPattern& built);

  std::vector<TEntry> Entries;
  std::unordered_map<std::string, int> IndexOfFormat;
  uint32_t MaxCaptures = 0;
};

TDateFormatDetector::TTable::TTable() {
  Entries.reserve(std::size(kFormatNames));
  for (const char* name : kFormatNames) {
    TBuiltPattern built;
    // Each name is first tried as an irregular entry; the rest are built from their tokens.
    if (!IrregularPattern(name, built))
      built = BuildPattern(name);
    Add(name, built);
  }
}

void TDateFormatDetector::TTable::Add(const std::string& formatName, const TBuiltPattern& built) {
  const std::string& pattern = built.Pattern;
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  // UTF mode so that names are read by characters; invalid UTF-8 in a
  // value simply does not match instead of failing the match.
  pcre2_code* code =
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                    PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &errorCode, &errorOffset, nullptr);
  // A pattern that fails to compile stops the table's construction with the PCRE2 message; because
  // a static whose initialiser throws is not yet initialised, the next SharedTable call builds the
  // table again.
  if (code == nullptr) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(errorCode, message, sizeof(message));
    throw Exception("Date format pattern " + pattern + ": " +
                    reinterpret_cast<const char*>(message));
  }
  TEntry entry;
  entry.FormatName = formatName;
  entry.Pattern = pattern;
  entry.Code.reset(code);
  // JIT compilation is optional: when it fails, Match falls back to the interpreter.
  entry.Jit = pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) == 0;
  entry.Required = built.Required;
  entry.Allowed = built.Allowed;
  uint32_t captures = 0;
  // The capture count of every pattern is collected so that one match data block fits them all.
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &captures);
  MaxCaptures = std::max(MaxCaptures, captures);
  // emplace keeps the first index for a name that occurs twice.
  IndexOfFormat.emplace(formatName, static_cast<int>(Entries.size()));
  Entries.push_back(std::move(entry));
}

// The table is built on the first call and shared by every detector after that.
const TDateFormatDetector::TTable& TDateFormatDetector::SharedTable() {
  static const TTable table; // compiled code is read-only while matching
  return table;
}

TDateFormatDetector::TDateFormatDetector()
    : FTable(SharedTable()), FMatchData(std::make_unique<TMatchData>()) {
  // MaxCaptures + 1 pairs: pair 0 for the whole match plus one for each capture group.
  FMatchData->Data = pcre2_match_data_create(FTable.MaxCaptures + 1, nullptr);
  if (FMatchData->Data == nullptr)
    throw Exception("Out of memory for date format matching");
}

TDateFormatDetector::~TDateFormatDetector() = default;

int TDateFormatDetector::Count() const {
  return static_cast<int>(FTable.Entries.size());
}

const std::string& TDateFormatDetector::FormatName(int index) const {
  // at() raises std::out_of_range for an index outside 0 to Count() - 1.
  return FTable.Entries.at(static_cast<size_t>(index)).FormatName;
}

const std::string& TDateFormatDetector::Pattern(int index) const {
  return FTable.Entries.at(static_cast<size_t>(index)).Pattern;
}

int TDateFormatDetector::IndexOfFormat(const std::string& formatName) const {
  const auto found = FTable.IndexOfFormat.find(formatName);
  // -1 for a name not in the table.
  return found == FTable.IndexOfFormat.end() ? -1 : found->second;
}

std::string TDateFormatDetector::PrepareText(std::string_view value) {
  std::string prepared;
  PrepareInto(value, prepared);
  return prepared;
}

int TDateFormatDetector::Match(int index, std::string_view text) {
  const TEntry& entry = FTable.Entries.at(static_cast<size_t>(index));
  // An empty view may carry no pointer; PCRE2 wants one.
  const auto subject = reinterpret_cast<PCRE2_SPTR>(text.data() != nullptr ? text.data() : "");
  // PCRE2's result: on a match, one more than the highest group set; a negative code for no match
  // or an error; 0 only when the ovector is too small, which the sizing in the constructor
  // prevents.
  return entry.Jit
             ? pcre2_jit_match(entry.Code.get(), subject, text.size(), 0, 0, FMatchData->Data,
                               nullptr)
             : pcre2_match(entry.Code.get(), subject, text.size(), 0, 0, FMatchData->Data, nullptr);
}

bool TDateFormatDetector::MatchEntry(int index, std::string_view text) {
  // Errors count as no match, just as a failed match does.
  return Match(index, text) > 0;
}

bool TDateFormatDetector::MatchEntry(int index, std::string_view text,
                                     std::vector<std::string_view>& captures) {
  captures.clear();
  const int rc = Match(index, text);
  if (rc <= 0)
    return false;
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(FMatchData->Data);
  // Groups after the highest one set are not listed, and a group within that range that took part
  // in nothing gets an empty view, as the optional minute group of a zone can.
  for (int group = 1; group < rc; ++group) {
    const PCRE2_SIZE start = ovector[2 * group];
    const PCRE2_SIZE end = ovector[2 * group + 1];
    // The views point into text, which must outlive them.
    captures.push_back(start == PCRE2_UNSET ? std::string_view() : text.substr(start, end - start));
  }
  return true;
}

const std::string& TDateFormatDetector::DetectFormat(std::string_view value) {
  // The fixed text returned when nothing matches, kept static so that the returned reference stays
  // valid.
  static const std::string cannotDetect(kCannotDetect);
  const int index = DetectFormatIndex(value);
  return index >= 0 ? FTable.Entries[static_cast<size_t>(index)].FormatName : cannotDetect;
}

int TDateFormatDetector::DetectFormatIndex(std::string_view value) {
  // FPrepared holds the prepared value until the next call on this detector.
  PrepareInto(value, FPrepared);
  // "$" also matches before a final line break, so that one does not count.
  std::string_view counted = FPrepared;
  if (!counted.empty() && counted.back() == '\n')
    counted.remove_suffix(1);
  // "2020-01-05" prepares to itself and has the bits kDigit and '-'; "dd/mm/yyyy" requires '/',
  // which is absent, so that entry is skipped without matching.
  const uint64_t bits = BitsOf(counted);
  for (int i = 0; i < Count(); ++i) {
    const TEntry& entry = FTable.Entries[static_cast<size_t>(i)];
    // Most entries are ruled out without running their pattern: the text
    // lacks one of their literal characters, or holds one they have no
    // place for.
    if ((entry.Required & ~bits) != 0 || (bits & ~entry.Allowed) != 0)
      continue;
    // The first entry in list order wins, so "01/02/2020" is read as mm/dd/yyyy, which is listed
    // before dd/mm/yyyy.
    if (Match(i, FPrepared) > 0)
      return i;
  }
  // -1 when no entry matches; DetectFormat then gives the cannot-detect text.
  return -1;
}
