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

// Line (1-based) and column (1-based, in characters) of a byte offset;
// lines end at CR LF, LF or CR.
void LineAndColumn(std::string_view text, size_t offset, int& line, int& column) {
  offset = std::min(offset, text.size());
  line = 1;
  size_t lineStart = 0;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      ++i;
    if (text[i] == '\r' || text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  column = static_cast<int>(platform::Utf8Length(text.substr(lineStart, offset - lineStart))) + 1;
}

// Numbers are kept as the text the document writes them with, as strings
// that begin with kNumberMark; a string that itself begins with the mark
// is stored with one more in front. Object member names stay unmarked.
constexpr char kNumberMark = '\x01';

bool IsMarked(const TJsonValue* value) {
  return value && value->IsString() && value->GetStringLength() > 0 &&
         value->GetString()[0] == kNumberMark;
}

// Fills a document from the reader's events, marking numbers.
class TNumberMarkingHandler {
public:
  explicit TNumberMarkingHandler(rapidjson::Document& document) : FDocument(document) {}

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
    if (length > 0 && text[0] == kNumberMark)
      return Marked(text, length);
    return FDocument.String(text, length, copy);
  }
  bool Key(const char* text, rapidjson::SizeType length, bool copy) {
    return FDocument.Key(text, length, copy);
  }
  bool StartObject() { return FDocument.StartObject(); }
  bool EndObject(rapidjson::SizeType members) { return FDocument.EndObject(members); }
  bool StartArray() { return FDocument.StartArray(); }
  bool EndArray(rapidjson::SizeType elements) { return FDocument.EndArray(elements); }

private:
  bool Marked(const char* text, rapidjson::SizeType length) {
    FText.assign(1, kNumberMark).append(text, length);
    return FDocument.String(FText.data(), static_cast<rapidjson::SizeType>(FText.size()), true);
  }

  rapidjson::Document& FDocument;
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

bool AppendSerialized(std::string& out, const TJsonValue* value, int depthLeft) {
  if (depthLeft <= 0)
    return false;
  switch (JsonKind(value)) {
  case TJsonKind::Undefined:
  case TJsonKind::Null:
    out += "null";
    return true;
  case TJsonKind::Object:
    out += '{';
    for (size_t i = 0; i < JsonCount(value); ++i) {
      if (i > 0)
        out += ',';
      AppendQuoted(out, JsonMemberName(value, i));
      out += ':';
      if (!AppendSerialized(out, JsonMemberValue(value, i), depthLeft - 1))
        return false;
    }
    out += '}';
    return true;
  case TJsonKind::Array:
    out += '[';
    for (size_t i = 0; i < JsonCount(value); ++i) {
      if (i > 0)
        out += ',';
      if (!AppendSerialized(out, JsonElement(value, i), depthLeft - 1))
        return false;
    }
    out += ']';
    return true;
  case TJsonKind::Immediate:
    if (value->IsString() && !JsonIsNumber(value))
      AppendQuoted(out, JsonText(value));
    else
      out += JsonText(value);
    return true;
  }
  return true;
}

} // namespace

TJsonDocument::TJsonDocument() = default;
TJsonDocument::~TJsonDocument() = default;

bool TJsonDocument::Parse(std::string_view text) {
  FDocument = std::make_unique<rapidjson::Document>();
  rapidjson::MemoryStream stream(text.data(), text.size());
  rapidjson::ParseResult result;
  const auto generate = [&](rapidjson::Document& document) {
    TNumberMarkingHandler handler(document);
    rapidjson::Reader reader;
    result = reader.Parse<kParseFlags>(stream, handler);
    return !result.IsError();
  };
  FDocument->Populate(generate);
  FParsed = !result.IsError();
  int column = 0;
  if (FParsed) {
    FErrorText.clear();
    FErrorLine = FErrorColumn = 0;
    FBytesConsumed = stream.Tell();
    LineAndColumn(text, FBytesConsumed, FLinesConsumed, column);
  } else {
    FErrorText = rapidjson::GetParseError_En(result.Code());
    LineAndColumn(text, result.Offset(), FErrorLine, FErrorColumn);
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

std::optional<std::string> JsonSerialized(const TJsonValue* value, int maxDepth) {
  std::string text;
  if (!AppendSerialized(text, value, maxDepth))
    return std::nullopt;
  return text;
}
