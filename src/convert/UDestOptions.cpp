// Destination options base.
#include "convert/UDestOptions.h"

#include "convert/USourceOptions.h"
#include "format/UDateFormatMatcher.h"
#include "platform/Exception.h"

// Field names are joined by CR LF before comparing, so the same names in another order make the
// options unequal; date formats and NULL texts are compared by their text.
bool TDestOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<TDestOptions>(other);
  return o && JoinTexts(FieldNames, "\r\n") == JoinTexts(o->FieldNames, "\r\n") &&
         DateFormats.Text() == o->DateFormats.Text() && NullValues.Text() == o->NullValues.Text();
}

// Every field is listed, even one with an empty name; a date format or NULL text is stored under
// the field's name only when one is given, so two fields with one name share one entry.
void TDestOptions::AddField(const TDestItemInfo& info) {
  FieldNames.push_back(info.FieldName);
  if (!info.DateFormat.empty())
    DateFormats.SetValue(info.FieldName, info.DateFormat);
  if (!info.NullValue.empty())
    NullValues.SetValue(info.FieldName, info.NullValue);
}

// The date format is kept only when a matcher is set and it calls the named field a date; without
// a matcher no date format is stored at all.
void TDestOptions::AddFieldFromPage(const TDestItemInfo& info) {
  FieldNames.push_back(info.FieldName);
  if (!info.FieldName.empty() && !info.DateFormat.empty() && FDateFormatMatcher &&
      FDateFormatMatcher->IsDateField(info.FieldName))
    DateFormats.SetValue(info.FieldName, info.DateFormat);
  if (!info.NullValue.empty())
    NullValues.SetValue(info.FieldName, info.NullValue);
}

// Any index out of range, a negative one included, gives an empty name.
std::string TDestOptions::GetFieldName(int index) const {
  return index >= 0 && index < GetFieldCount() ? FieldNames[static_cast<size_t>(index)]
                                               : std::string();
}

// Looked up by the field's name, so an out-of-range index looks up the empty name.
std::string TDestOptions::GetDateFormat(int index) const {
  return DateFormats.Value(GetFieldName(index));
}

std::string TDestOptions::GetNullValue(int index) const {
  return NullValues.Value(GetFieldName(index));
}

void TDestOptions::ClearFields() {
  FieldNames.clear();
  DateFormats.Clear();
  NullValues.Clear();
}

// PrepareWriter is what sets FDataWriter, so DataWriter raises until this has run.
void TDestOptions::PrepareConvert() {
  AfterLoad();
  PrepareWriter();
}

// Raises with the concrete class's name when no writer has been set, instead of handing out a
// reference through a null pointer.
TDataWriter& TDestOptions::DataWriter() const {
  if (!FDataWriter)
    throw Exception("No writer is prepared for " + ClassName() + ".");
  return *FDataWriter;
}
