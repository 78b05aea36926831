// The "DestFields" text of a session over arbitrary input: it parses or
// fails with its message, and what parses is written out as a text that
// parses into the same fields again. Blanks at the ends of the text and of
// each field's item are not part of it, and parts after a field's fourth
// are neither read nor written: a NULL text that ends in blanks keeps them
// only while such parts follow it.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "db/UTableDestOptions.h"
#include "platform/Text.h"

namespace {

// Each field's date format and NULL text, as the writer looks them up (by
// name, without regard to case). NULL texts are taken without blanks at
// their end.
std::vector<std::string> FieldTexts(const TTableDestOptions& options) {
  std::vector<std::string> texts;
  for (const std::string& name : options.FieldNames) {
    texts.push_back(options.DateFormats.Value(name));
    texts.push_back(platform::TrimRight(options.NullValues.Value(name)));
  }
  return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  TTableDestOptions options;
  try {
    options.ParseDestFields(text);
  } catch (const std::exception&) {
    return 0; // "Parse Fields Error."
  }
  TTableDestOptions again;
  try {
    again.ParseDestFields(options.DestFieldsText());
  } catch (const std::exception&) {
    fuzz::Fail("the written fields do not parse");
  }
  fuzz::Check(again.FieldNames == options.FieldNames, "field names differ after a round trip");
  fuzz::Check(FieldTexts(again) == FieldTexts(options),
              "date formats or NULL texts differ after a round trip");
  return 0;
}
