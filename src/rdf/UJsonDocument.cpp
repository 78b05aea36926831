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

} // namespace

TJsonDocument::TJsonDocument() = default;
TJsonDocument::~TJsonDocument() = default;

bool TJsonDocument::Parse(std::string_view text) {
  FDocument = std::make_unique<rapidjson::Document>();
  rapidjson::MemoryStream stream(text.data(), text.size());
  FDocument->ParseStream<kParseFlags>(stream);
  FParsed = !FDocument->HasParseError();
  int column = 0;
  if (FParsed) {
    FErrorText.clear();
    FErrorLine = FErrorColumn = 0;
    FBytesConsumed = stream.Tell();
    LineAndColumn(text, FBytesConsumed, FLinesConsumed, column);
  } else {
    FErrorText = rapidjson::GetParseError_En(FDocument->GetParseError());
    LineAndColumn(text, FDocument->GetErrorOffset(), FErrorLine, FErrorColumn);
    FLinesConsumed = FErrorLine;
    FBytesConsumed = 0;
  }
  return FParsed;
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
  if (!value)
    return "undefined";
  if (value->IsString()) // numbers too: they are kept as their text
    return std::string(value->GetString(), value->GetStringLength());
  if (value->IsBool())
    return value->GetBool() ? "true" : "false";
  if (value->IsNull())
    return "null";
  throw Exception("Not a value");
}
