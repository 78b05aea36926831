// The JSON DOM reader: parses the first JSON value of a text into a tree
// and answers the few questions the JSON readers and the JSON-LD loader ask.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <rapidjson/fwd.h>

using TJsonValue = rapidjson::Value;

// What a value is; a null pointer stands for no value (Undefined). Strings,
// numbers and booleans are immediates.
enum class TJsonKind { Undefined, Null, Object, Array, Immediate };

class TJsonDocument {
public:
  TJsonDocument();
  ~TJsonDocument();
  TJsonDocument(const TJsonDocument&) = delete;
  TJsonDocument& operator=(const TJsonDocument&) = delete;

  // Parses the first value of text and reads no further, so that text may
  // go on after it. Numbers are kept as written. False when text does not
  // start with a JSON value; the Error... accessors say why and where.
  bool Parse(std::string_view text);
  // Frees the parsed value (Root is then null).
  void Clear();

  // The parsed value; nullptr before a successful Parse.
  const TJsonValue* Root() const;
  // Lines of the text up to the end of the value, or up to the error.
  int LinesConsumed() const { return FLinesConsumed; }
  // Bytes of the text up to the end of the value: where a next one may start.
  size_t BytesConsumed() const { return FBytesConsumed; }

  const std::string& ErrorText() const { return FErrorText; }
  int ErrorLine() const { return FErrorLine; }
  int ErrorColumn() const { return FErrorColumn; }

private:
  std::unique_ptr<rapidjson::Document> FDocument;
  bool FParsed = false;
  int FLinesConsumed = 0;
  size_t FBytesConsumed = 0;
  std::string FErrorText;
  int FErrorLine = 0;
  int FErrorColumn = 0;
};

TJsonKind JsonKind(const TJsonValue* value);
// Members of an object, elements of an array; 0 for anything else.
size_t JsonCount(const TJsonValue* value);
// The element at index of an array; nullptr when there is none.
const TJsonValue* JsonElement(const TJsonValue* value, size_t index);
// Name and value of the member at index of an object.
std::string JsonMemberName(const TJsonValue* value, size_t index);
const TJsonValue* JsonMemberValue(const TJsonValue* value, size_t index);
// The first member called name; nullptr when absent or not an object.
const TJsonValue* JsonMember(const TJsonValue* value, std::string_view name);
// The text of an immediate: a string's characters, a number as written,
// "true", "false", "null"; "undefined" for no value. An object or array
// raises "Not a value".
std::string JsonText(const TJsonValue* value);
// The same as a view of the document's text, which a value of hundreds of
// megabytes is not copied out of.
std::string_view JsonTextView(const TJsonValue* value);
// The value is a number (kept as the text the document writes).
bool JsonIsNumber(const TJsonValue* value);
// The value written as compact JSON, members in the document's order;
// nothing when it nests deeper than maxDepth levels.
std::optional<std::string> JsonSerialized(const TJsonValue* value, int maxDepth);
