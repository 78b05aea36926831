// JSON documents on RapidJSON.
#include "rdf/UJsonDocument.h"

#include <algorithm>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>

#include "platform/Exception.h"
#include "platform/Text.h"

namespace {

// Iterative: nesting depth costs heap, not stack. Numbers as strings: no
// rounding and no overflow of what the file says.
constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag |
    rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag;

void LineAndColumn(std::string_view text, size_t offset, int& line, int& column) {
  TTextPlaces(text).At(offset, line, column);
}

constexpr const char* kNulEscape = "the escape of the character NUL is kept as written";
constexpr const char* kSurrogateEscape = "escape of a code point that is no character";
constexpr const char* kHugeNumber = "a number beyond the range of a double is kept as written";

// A place where the text is changed before it is parsed: a backslash put
// before an escape, or quotes around a number.
struct TRepair {
  size_t Offset;
  size_t Length;  // of the number
  bool IsNumber;
  const char* Reason;
};

int HexValue(char c) {
  return platform::HexDigitValue(c);
}

// The code unit of the \u escape at text[at] ("\uXXXX"); -1 for none.
int EscapeUnit(std::string_view text, size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u')
    return -1;
  int unit = 0;
  for (size_t i = at + 2; i < at + 6; ++i) {
    const int digit = HexValue(text[i]);
    if (digit < 0)
      return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

// Finds what the parser would refuse or change in the first value of text,
// which it scans no further than that value's end: escapes of NUL and of
// lone surrogate halves, numbers beyond a double. Bracket depth is only
// counted, so any nesting is scanned. longest: the most bytes a string of
// the value takes in the text.
std::vector<TRepair> FindRepairs(std::string_view text, size_t& longest) {
  std::vector<TRepair> repairs;
  longest = 0;
  const size_t size = text.size();
  size_t depth = 0;
  bool started = false;
  size_t i = 0;
  while (i < size) {
    const char c = text[i];
    if (c == '"') {
      started = true;
      const size_t open = i;
      for (++i; i < size && text[i] != '"'; ++i) {
        if (text[i] != '\\')
          continue;
        const int unit = EscapeUnit(text, i);
        if (unit < 0) {
          ++i; // an escape of one character
          continue;
        }
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const int next = high ? EscapeUnit(text, i + 6) : -1;
        if (high && next >= 0xDC00 && next <= 0xDFFF) {
          i += 11; // a pair
          continue;
        }
        if (unit == 0)
          repairs.push_back({i, 0, false, kNulEscape});
        else if (unit >= 0xD800 && unit <= 0xDFFF)
          repairs.push_back({i, 0, false, kSurrogateEscape});
        i += 5;
      }
      longest = std::max(longest, i - open);
      ++i; // the closing quote
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      started = true;
      const size_t start = i;
      if (c == '-')
        ++i;
      size_t digits = 0;
      for (; i < size && text[i] >= '0' && text[i] <= '9'; ++i)
        ++digits;
      if (i < size && text[i] == '.')
        for (++i; i < size && text[i] >= '0' && text[i] <= '9'; ++i) {
        }
      long exponent = 0;
      if (i < size && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool minus = i < size && text[i] == '-';
        if (i < size && (text[i] == '+' || text[i] == '-'))
          ++i;
        for (; i < size && text[i] >= '0' && text[i] <= '9'; ++i)
          exponent = std::min(exponent * 10 + (text[i] - '0'), 100'000L);
        if (minus)
          exponent = 0;
      }
      // Well inside what the parser takes; a few numbers it would take are
      // quoted too, which keeps them the same.
      if (digits >= 300 || exponent >= 290)
        repairs.push_back({start, i - start, true, kHugeNumber});
    } else if (c == '{' || c == '[') {
      started = true;
      ++depth;
      ++i;
    } else if (c == '}' || c == ']') {
      ++i;
      if (depth == 0 || --depth == 0)
        break;
    } else {
      // Blanks, separators, words.
      const bool word = c >= 'a' && c <= 'z';
      if (word)
        started = true;
      ++i;
      if (word) {
        while (i < size && text[i] >= 'a' && text[i] <= 'z')
          ++i;
      }
    }
    if (started && depth == 0 && (c == '"' || c == '-' || (c >= '0' && c <= '9') ||
                                  (c >= 'a' && c <= 'z')))
      break; // a value at the top, done
  }
  return repairs;
}

// The text with its repairs made: up to the end of the last repair's
// value, then the rest as it is.
std::string Repaired(std::string_view text, const std::vector<TRepair>& repairs) {
  std::string out;
  out.reserve(text.size() + 2 * repairs.size());
  size_t from = 0;
  for (const TRepair& repair : repairs) {
    out.append(text, from, repair.Offset - from);
    if (repair.IsNumber) {
      out += '"';
      out.append(text, repair.Offset, repair.Length);
      out += '"';
      from = repair.Offset + repair.Length;
    } else {
      out += '\\'; // the escape's backslash stands for itself
      from = repair.Offset;
    }
  }
  out.append(text, from);
  return out;
}

// The offset in the text before repairs of an offset in the repaired one.
size_t OriginalOffset(const std::vector<TRepair>& repairs, size_t offset) {
  size_t inserted = 0; // characters the repairs before put in
  for (const TRepair& repair : repairs) {
    const size_t at = repair.Offset + inserted; // the repair's first character
    if (offset <= at)
      break;
    if (repair.IsNumber) {
      if (offset <= at + repair.Length) // inside the number, after its opening quote
        return offset - inserted - 1;
      if (offset == at + repair.Length + 1) // its closing quote
        return repair.Offset + repair.Length;
      inserted += 2;
    } else {
      inserted += 1;
    }
  }
  return offset - inserted;
}

// Numbers are kept as the text the document writes them with, as strings
// that begin with kNumberMark; a string that itself begins with the mark
// is stored with one more in front. Object member names stay unmarked.
constexpr char kNumberMark = '\x01';

bool IsMarked(const TJsonValue* value) {
  return value && value->IsString() && value->GetStringLength() > 0 &&
         value->GetString()[0] == kNumberMark;
}

// Fills a document from the reader's events, marking numbers (those the
// repairs quoted too), and stops at a container nested too deep.
class TNumberMarkingHandler {
public:
  // numberEnds: where the numbers quoted by the repairs end in the text
  // the stream reads, in order.
  TNumberMarkingHandler(rapidjson::Document& document, const rapidjson::MemoryStream& stream,
                        std::vector<size_t> numberEnds)
      : FDocument(document), FStream(stream), FNumberEnds(std::move(numberEnds)) {}

  bool TooDeep() const { return FTooDeep; }

  bool Null() { return FDocument.Null(); }
  bool Bool(bool b) { return FDocument.Bool(b); }
  // Numbers come as RawNumber only; these complete the handler.
  bool Int(int i) { return FDocument.Int(i); }
  bool Uint(unsigned i) { return FDocument.Uint(i); }
  bool Int64(int64_t i) { return FDocument.Int64(i); }
  bool Uint64(uint64_t i) { return FDocument.Uint64(i); }
  bool Double(double d) { return FDocument.Double(d); }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
    return Marked(text, length);
  }
  bool String(const char* text, rapidjson::SizeType length, bool copy) {
    if (FNext < FNumberEnds.size() && FStream.Tell() == FNumberEnds[FNext]) {
      ++FNext; // a number the repairs quoted
      return Marked(text, length);
    }
    if (length > 0 && text[0] == kNumberMark)
      return Marked(text, length);
    return FDocument.String(text, length, copy);
  }
  bool Key(const char* text, rapidjson::SizeType length, bool copy) {
    return FDocument.Key(text, length, copy);
  }
  bool StartObject() { return Deeper() && FDocument.StartObject(); }
  bool EndObject(rapidjson::SizeType members) {
    --FDepth;
    return FDocument.EndObject(members);
  }
  bool StartArray() { return Deeper() && FDocument.StartArray(); }
  bool EndArray(rapidjson::SizeType elements) {
    --FDepth;
    return FDocument.EndArray(elements);
  }

private:
  bool Deeper() {
    if (++FDepth < TJsonDocument::kMaxDepth)
      return true;
    FTooDeep = true;
    return false;
  }

  bool Marked(const char* text, rapidjson::SizeType length) {
    FText.assign(1, kNumberMark).append(text, length);
    return FDocument.String(FText.data(), static_cast<rapidjson::SizeType>(FText.size()), true);
  }

  rapidjson::Document& FDocument;
  const rapidjson::MemoryStream& FStream;
  std::vector<size_t> FNumberEnds;
  size_t FNext = 0;
  int FDepth = 0;
  bool FTooDeep = false;
  std::string FText;
};

void AppendQuoted(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\b':
      out += "\\b";
      break;
    case '\f':
      out += "\\f";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    default:
      if (static_cast<unsigned char>(c) < 0x20) {
        out += "\\u00";
        out += kHex[(c >> 4) & 0xF];
        out += kHex[c & 0xF];
      } else {
        out += c;
      }
    }
  }
  out += '"';
}

// Recurses as deep as the value nests, which a parsed document bounds.
void AppendSerialized(std::string& out, const TJsonValue* value) {
  switch (JsonKind(value)) {
  case TJsonKind::Undefined:
  case TJsonKind::Null:
    out += "null";
    return;
  case TJsonKind::Object:
    out += '{';
    for (size_t i = 0; i < JsonCount(value); ++i) {
      if (i > 0)
        out += ',';
      AppendQuoted(out, JsonMemberName(value, i));
      out += ':';
      AppendSerialized(out, JsonMemberValue(value, i));
    }
    out += '}';
    return;
  case TJsonKind::Array:
    out += '[';
    for (size_t i = 0; i < JsonCount(value); ++i) {
      if (i > 0)
        out += ',';
      AppendSerialized(out, JsonElement(value, i));
    }
    out += ']';
    return;
  case TJsonKind::Immediate:
    if (value->IsString() && !JsonIsNumber(value))
      AppendQuoted(out, JsonText(value));
    else
      out += JsonText(value);
    return;
  }
}

} // namespace

void TTextPlaces::At(size_t offset, int& line, int& column) {
  line = LineAt(offset);
  offset = std::min(offset, FText.size());
  column =
      static_cast<int>(platform::Utf8Length(FText.substr(FLineStart, offset - FLineStart))) + 1;
}

int TTextPlaces::LineAt(size_t offset) {
  offset = std::min(offset, FText.size());
  if (offset < FPos) // backwards: counted again from the start
    *this = TTextPlaces(FText);
  for (; FPos < offset; ++FPos) {
    const char c = FText[FPos];
    if (c == '\n' || (c == '\r' && (FPos + 1 >= FText.size() || FText[FPos + 1] != '\n'))) {
      ++FLine;
      FLineStart = FPos + 1;
    }
  }
  return FLine;
}

TJsonDocument::TJsonDocument() = default;
TJsonDocument::~TJsonDocument() = default;

bool TJsonDocument::Parse(std::string_view text) {
  FDocument = std::make_unique<rapidjson::Document>();
  FFaults.clear();
  // A text the parser takes as it is is not copied.
  size_t longest = 0;
  const std::vector<TRepair> repairs = FindRepairs(text, longest);
  std::string repaired;
  std::vector<size_t> numberEnds;
  if (!repairs.empty()) {
    repaired = Repaired(text, repairs);
    size_t inserted = 0;
    for (const TRepair& repair : repairs) {
      inserted += repair.IsNumber ? 2 : 1;
      if (repair.IsNumber)
        numberEnds.push_back(repair.Offset + repair.Length + inserted);
    }
  }
  const std::string_view parsed = repairs.empty() ? text : std::string_view(repaired);
  rapidjson::MemoryStream stream(parsed.data(), parsed.size());
  rapidjson::ParseResult result;
  bool tooDeep = false;
  const auto generate = [&](rapidjson::Document& document) {
    TNumberMarkingHandler handler(document, stream, std::move(numberEnds));
    // Room for the longest string at once: grown step by step, a string of
    // hundreds of megabytes would take half as much again.
    rapidjson::Reader reader(nullptr, longest + 1024);
    result = reader.Parse<kParseFlags>(stream, handler);
    tooDeep = handler.TooDeep();
    return !result.IsError();
  };
  FDocument->Populate(generate);
  FParsed = !result.IsError();
  int column = 0;
  if (FParsed) {
    FErrorText.clear();
    FErrorLine = FErrorColumn = 0;
    FErrorOffset = 0;
    FBytesConsumed = OriginalOffset(repairs, stream.Tell());
    for (const TRepair& repair : repairs)
      FFaults.push_back({repair.Offset, repair.Reason});
    LineAndColumn(text, FBytesConsumed, FLinesConsumed, column);
  } else {
    FErrorText = tooDeep ? "Values nested deeper than " + std::to_string(kMaxDepth) + " levels."
                         : std::string(rapidjson::GetParseError_En(result.Code()));
    FErrorOffset = OriginalOffset(repairs, result.Offset());
    LineAndColumn(text, FErrorOffset, FErrorLine, FErrorColumn);
    FLinesConsumed = FErrorLine;
    FBytesConsumed = 0;
  }
  return FParsed;
}

void TJsonDocument::Clear() {
  FDocument.reset();
  FParsed = false;
}

const TJsonValue* TJsonDocument::Root() const {
  return FParsed ? FDocument.get() : nullptr;
}

TJsonKind JsonKind(const TJsonValue* value) {
  if (!value)
    return TJsonKind::Undefined;
  if (value->IsNull())
    return TJsonKind::Null;
  if (value->IsObject())
    return TJsonKind::Object;
  if (value->IsArray())
    return TJsonKind::Array;
  return TJsonKind::Immediate;
}

size_t JsonCount(const TJsonValue* value) {
  if (value && value->IsObject())
    return value->MemberCount();
  if (value && value->IsArray())
    return value->Size();
  return 0;
}

const TJsonValue* JsonElement(const TJsonValue* value, size_t index) {
  if (!value || !value->IsArray() || index >= value->Size())
    return nullptr;
  return &(*value)[static_cast<rapidjson::SizeType>(index)];
}

std::string JsonMemberName(const TJsonValue* value, size_t index) {
  if (!value || !value->IsObject() || index >= value->MemberCount())
    return {};
  const TJsonValue& name = (value->MemberBegin() + static_cast<ptrdiff_t>(index))->name;
  return std::string(name.GetString(), name.GetStringLength());
}

const TJsonValue* JsonMemberValue(const TJsonValue* value, size_t index) {
  if (!value || !value->IsObject() || index >= value->MemberCount())
    return nullptr;
  return &(value->MemberBegin() + static_cast<ptrdiff_t>(index))->value;
}

const TJsonValue* JsonMember(const TJsonValue* value, std::string_view name) {
  if (!value || !value->IsObject())
    return nullptr;
  const TJsonValue key(
      rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size())));
  const auto member = value->FindMember(key);
  return member == value->MemberEnd() ? nullptr : &member->value;
}

std::string JsonText(const TJsonValue* value) {
  return std::string(JsonTextView(value));
}

std::string_view JsonTextView(const TJsonValue* value) {
  if (!value)
    return "undefined";
  if (IsMarked(value)) // a number, or a string that begins with the mark
    return std::string_view(value->GetString() + 1, value->GetStringLength() - 1);
  if (value->IsString())
    return std::string_view(value->GetString(), value->GetStringLength());
  if (value->IsBool())
    return value->GetBool() ? "true" : "false";
  if (value->IsNull())
    return "null";
  throw Exception("Not a value");
}

bool JsonIsNumber(const TJsonValue* value) {
  return IsMarked(value) && !(value->GetStringLength() > 1 && value->GetString()[1] == kNumberMark);
}

std::string JsonSerialized(const TJsonValue* value) {
  std::string text;
  AppendSerialized(text, value);
  return text;
}
