// The JSON DOM reader: parses the first JSON value of a text into a tree
// and answers the few questions the JSON readers and the JSON-LD loader ask.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/fwd.h>

using TJsonValue = rapidjson::Value;

// What a value is; a null pointer stands for no value (Undefined). Strings,
// numbers and booleans are immediates.
enum class TJsonKind { Undefined, Null, Object, Array, Immediate };

class TJsonDocument {
public:
  // How deep a value may lie: its containers at most one level less. A
  // deeper document does not parse, so that no walk of a parsed value, on
  // whatever thread, can recurse deeper than this.
  static constexpr int kMaxDepth = 1000;

  // What the parser would refuse or change in a text that is kept as the
  // document writes it: an escape of NUL or of a lone surrogate half stays
  // as its six characters of text, a number beyond the range of a double
  // is kept as written. Offset counts bytes of the text parsed.
  struct TFault {
    size_t Offset;
    const char* Reason;
  };

  TJsonDocument();
  ~TJsonDocument();
  TJsonDocument(const TJsonDocument&) = delete;
  TJsonDocument& operator=(const TJsonDocument&) = delete;

  // Parses the first value of text and reads no further, so that text may
  // go on after it. Numbers are kept as written. False when text does not
  // start with a JSON value, or one nested deeper than kMaxDepth; the
  // Error... accessors say why and where.
  bool Parse(std::string_view text);
  // What the last Parse kept as written, in the order of the text.
  const std::vector<TFault>& Faults() const { return FFaults; }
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
  size_t ErrorOffset() const { return FErrorOffset; }

private:
  std::unique_ptr<rapidjson::Document> FDocument;
  bool FParsed = false;
  int FLinesConsumed = 0;
  size_t FBytesConsumed = 0;
  std::string FErrorText;
  int FErrorLine = 0;
  int FErrorColumn = 0;
  size_t FErrorOffset = 0;
  std::vector<TFault> FFaults;
};

// Lines and columns of byte offsets of a text, found moving forward only,
// so that the places of a whole file cost one pass over it. Lines end at
// CR LF, LF or CR; columns count characters; both count from 1.
class TTextPlaces {
public:
  TTextPlaces() = default;
  explicit TTextPlaces(std::string_view text) : FText(text) {}

  // The place of offset (one before the last asked for counts from the start).
  void At(size_t offset, int& line, int& column);
  // The line of offset, counted the same way.
  int LineAt(size_t offset);
  // Where the place last asked for is.
  size_t Offset() const { return FPos; }

private:
  std::string_view FText;
  size_t FPos = 0;
  size_t FLineStart = 0;
  int FLine = 1;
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
// The value written as compact JSON, members in the document's order.
std::string JsonSerialized(const TJsonValue* value);
