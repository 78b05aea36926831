// Table structure and the sample column tests.
#include "convert/UTableStruct.h"

#include "convert/URttiUtil.h"
#include "format/UDateFormatParser.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

namespace {

// Shared walk of the three column tests. The first row alone decides whether the column exists.
// Later rows too short for it are skipped, as are empty and "N/A" texts. The first failing text
// ends the walk with false. A column with nothing left to test is false as well. Example: texts
// "", "n/a", "12" call the test only on "12"; texts "" and "N/A" alone give false.
template <typename Test>
bool EverySampleText(const TSampleRows& samples, int column, Test test) {
  if (samples.empty() || column < 0 || static_cast<size_t>(column) >= samples[0].size())
    return false;
  bool tested = false;
  for (const auto& row : samples) {
    if (static_cast<size_t>(column) >= row.size())
      continue;
    const std::string& text = row[static_cast<size_t>(column)];
    if (text.empty() || platform::SameText(text, "N/A"))
      continue;
    if (!test(text))
      return false;
    tested = true;
  }
  return tested;
}

// Column count of the first row, 0 without rows; later rows may differ.
int FirstRowColumnCount(const TSampleRows& samples) {
  return samples.empty() ? 0 : static_cast<int>(samples[0].size());
}

// Raises only for a column past the last column of the first row. A column of -1 always passes,
// since -1 > count - 1 never holds for a count of 0 or more. Example: with 3 columns, column 3
// raises with "FieldIndex: 3 >" and "Source Column Count: 3 - 1" in the message.
void CheckColumn(const char* operation, const std::string& name, int column,
                 const TSampleRows& samples) {
  const int count = FirstRowColumnCount(samples);
  if (column > count - 1)
    throw Exception(std::string("TTableStruct.") + operation + ", FieldName: " + name +
                    " FieldIndex: " + std::to_string(column) + " > " +
                    " Source Column Count: " + std::to_string(count) + " - 1");
}

// A detected format that serves for typing: not "CANNOT DETECT", no Excel
// serial, and neither "yyyymm" nor "yymmdd".
bool IsUsableSampleFormat(const std::string& format) {
  return !platform::SameText(format, "CANNOT DETECT") && !platform::ContainsText(format, "EXCEL") &&
         format != "yyyymm" && format != "yymmdd";
}

} // namespace

bool SampleColumnIsNumber(const TSampleRows& samples, int column) {
  // Parses with '.' as the decimal character whatever the locale, so "3.5" counts as a number
  // everywhere.
  return EverySampleText(samples, column, [](const std::string& text) {
    return platform::TryStrToFloat(text, '.').has_value();
  });
}

bool SampleColumnIsInteger(const TSampleRows& samples, int column) {
  return EverySampleText(samples, column, [](const std::string& text) {
    return platform::TryStrToInt(text).has_value();
  });
}

bool SampleColumnIsFloat(const TSampleRows& samples, int column) {
  // Takes the locale's decimal character, unlike the number test. Texts that TryStrToInt64 reads
  // also pass, so whole numbers the integer test rejected can still make the column a float.
  const char separator = platform::LocaleDecimalChar();
  return EverySampleText(samples, column, [separator](const std::string& text) {
    return platform::TryStrToFloat(text, separator).has_value() ||
           platform::TryStrToInt64(text).has_value();
  });
}

// Unlike the other tests it ignores the first row's width and does not skip "N/A". Utf8Length
// counts characters, not bytes, so 256 two-byte characters already reach the limit.
bool SampleColumnIsLongText(const TSampleRows& samples, int column) {
  if (column < 0)
    return false;
  for (const auto& row : samples)
    if (static_cast<size_t>(column) < row.size() &&
        platform::Utf8Length(row[static_cast<size_t>(column)]) >= 256)
      return true;
  return false;
}

TTableStruct::TTableStruct() : FDateFormatParser(std::make_unique<TDateFormatParser>()) {}

TTableStruct::~TTableStruct() = default;

void TTableStruct::Clear() {
  SchemaName.clear();
  TableName.clear();
  UpdateKey.clear();
  DateFormats.Clear();
  NullValues.Clear();
  NumberFields.Clear();
  OriginFieldNames.Clear();
  FieldDBTypes.Clear();
  FieldTypes.clear();
  FieldNames.Clear();
  WriteMode = "Replace";
}

void TTableStruct::SetDBType(const std::string& name) {
  if (name == FDBType)
    return;
  // The parser class of the database type, by name ("TSqliteDateFormatParser").
  FDateFormatParser = name.empty() ? std::make_unique<TDateFormatParser>()
                                   : TRttiUtil::CreateObjectAs<TDateFormatParser>(
                                         TRttiUtil::DBQualifiedName(name, "DateFormatParser"),
                                         "TDateFormatParser");
  // The type is recorded only after the new parser exists, so when creating the parser throws, the
  // old type and parser both stay.
  FDBType = name;
}

TFieldType TTableStruct::FieldType(const std::string& name) const {
  const auto found = FieldTypes.find(name);
  return found == FieldTypes.end() ? ftString : found->second;
}

std::vector<std::string> TTableStruct::GetFieldTypeTexts() const {
  std::vector<std::string> texts;
  for (const std::string& name : FieldNames)
    texts.push_back(name + "=" + FieldTypeName(FieldType(name)));
  return texts;
}

bool TTableStruct::IsDateTimeField(const std::string& name) const {
  return IsDateTimeType(FieldType(name));
}

bool TTableStruct::HasAutoDetectDateFormat() const {
  for (const auto& entry : DateFormats)
    if (platform::LowerCase(entry.value) == "auto detect")
      return true;
  return false;
}

void TTableStruct::ReadSourceSample(const TSampleRows& samples) {
  if (DateFormats.Empty() || samples.empty())
    return;
  // Walks by position so that SetValueAt can replace an "auto detect" value in place. Formats with
  // any other value, in any case, are left as they are.
  for (int i = 0; i < DateFormats.Count(); ++i) {
    if (platform::LowerCase(DateFormats[i].value) != "auto detect")
      continue;
    const std::string name = DateFormats[i].name;
    const int column = FieldNames.IndexOf(name);
    CheckColumn("ReadSourceSample", name, column, samples);
    DateFormats.SetValueAt(i, FDateFormatParser->DetectColumnFormat(samples, column));
  }
}

void TTableStruct::ReadSourceSampleForToFile(const TSampleRows& samples) {
  if (samples.empty())
    return;
  // Both lists are rebuilt from scratch, so a field that no longer qualifies drops out of them.
  DateFormats.Clear();
  NumberFields.Clear();
  for (const std::string& name : FieldNames) {
    const int column = FieldNames.IndexOf(name);
    CheckColumn("ReadSourceSampleForToFile", name, column, samples);
    const std::string format = FDateFormatParser->DetectSampleFormat(samples, column);
    // A usable date format is stored translated, and the number test is skipped. A field therefore
    // lands in DateFormats or in NumberFields, never in both.
    if (IsUsableSampleFormat(format)) {
      DateFormats.SetValue(name, FDateFormatParser->TranslateFormatName(format));
      continue;
    }
    if (SampleColumnIsNumber(samples, column))
      NumberFields.Add(name);
  }
}

TFieldType TTableStruct::SampleFieldType(const TSampleRows& samples, int column) const {
  // Long text is checked first, so a column holding one 300-character text is ftMemo even if its
  // other values are digits.
  if (SampleColumnIsLongText(samples, column))
    return ftMemo;
  const std::string format = FDateFormatParser->DetectSampleFormat(samples, column);
  // A translated format containing "ff" carries fractions of a second and becomes ftTimeStamp; any
  // other usable format becomes ftDateTime.
  if (IsUsableSampleFormat(format))
    return FDateFormatParser->TranslateFormatName(format).find("ff") != std::string::npos
               ? ftTimeStamp
               : ftDateTime;
  // Integer is tried before float, so a column of "12" and "7" types as ftInteger rather than
  // ftFloat.
  if (SampleColumnIsInteger(samples, column))
    return ftInteger;
  if (SampleColumnIsFloat(samples, column))
    return ftFloat;
  return ftString;
}

void TTableStruct::ReadSourceSampleForFieldTypes(const TSampleRows& samples) {
  FieldTypes.clear();
  // Every field starts as ftString, so with no rows each field still has a type, and FieldType
  // finds an entry for it.
  for (const std::string& name : FieldNames)
    FieldTypes[name] = ftString;
  if (samples.empty())
    return;
  // Here the column is the field's position in FieldNames, unlike ReadSourceSampleForToFile, which
  // looks each name up.
  for (int i = 0; i < FieldNames.Count(); ++i) {
    const std::string& name = FieldNames[i];
    CheckColumn("ReadSourceSampleForFieldTypes", name, i, samples);
    FieldTypes[name] = SampleFieldType(samples, i);
  }
}
