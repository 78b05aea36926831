// Table destination options.
#include "db/UTableDestOptions.h"

#include "db/UDBConvertGlobalStore.h"
#include "db/UDBGlobalStore.h"
#include "db/UDBConvertObjectFactory.h"
#include "convert/UMyIniFile.h"
#include "db/UDBDictionary.h"
#include "db/UDBObjectFactory.h"
#include "db/UDBTableStruct.h"
#include "db/UDBWriter.h"
#include "db/USqlWriter.h"
#include "format/UTableDateFormatMatcher.h"
#include "platform/Exception.h"
#include "platform/Text.h"
#include "platform/UStringUtil.h"

// Holds a conversion's table destination: schema and table options, the field map of column names
// with date formats and NULL texts, and a table structure that the date format matcher reads.
// LoadFromIni reads the options and the "DestFields" text, then AfterLoad refills the structure
// from the table and hands it the loaded field map. PrepareWriter then points FDataWriter at the
// SQL file writer when an SQL file is set, else at the database writer. CreateWriters and
// FreeWriters own both writers; FDataWriter only borrows one of them.
TTableDestOptions::TTableDestOptions()
    : FDBObjectFactory(DestDBObjectFactory),
      FTableStruct(std::make_unique<TDBTableStruct>(DestDBObjectFactory)),
      FMatcher(std::make_unique<TTableDateFormatMatcher>(*FTableStruct)) {
  // FDateFormatMatcher borrows the matcher that FMatcher owns; the matcher is built over
  // *FTableStruct, so FTableStruct must be initialised first, as the member order gives.
  FDateFormatMatcher = FMatcher.get();
  // The default schema is asked for only over an open connection; otherwise SchemaName keeps the
  // value it already has.
  if (FDBObjectFactory && FDBObjectFactory->GetConnection().Connected())
    SchemaOptions.SchemaName = FDBObjectFactory->GetDictionary().GetDefaultSchema();
  // The database writer exists only when a convert object factory is set; the SQL writer is made
  // every time.
  CreateWriters();
}

TTableDestOptions::~TTableDestOptions() {
  FreeWriters();
}

void TTableDestOptions::CreateWriters() {
  if (DestDBConvertObjectFactory)
    FDBWriter = DestDBConvertObjectFactory->NewWriter();
  FSqlWriter = std::make_unique<TSqlWriter>();
}

void TTableDestOptions::FreeWriters() {
  // FDataWriter is cleared first, since it points into one of the two writers freed next.
  FDataWriter = nullptr;
  FDBWriter.reset();
  FSqlWriter.reset();
}

void TTableDestOptions::SaveToIni(platform::IniFile& ini, const std::string& section) {
  SchemaOptions.SaveToIni(ini, section);
  TableOptions.SaveToIni(ini, section);
  ini.WriteString(section, "DestFields", DestFieldsText());
}

void TTableDestOptions::LoadFromIni(const platform::IniFile& ini, const std::string& section) {
  SchemaOptions.LoadFromIni(ini, section);
  TableOptions.LoadFromIni(ini, section);
  // The table options take the schema that the schema options have just read.
  TableOptions.SchemaName = SchemaOptions.SchemaName;
  std::string fields = ini.ReadString(section, "DestFields", "");
  // A section without a "DestFields" entry falls back to its "Fields" entry.
  if (fields.empty())
    fields = ini.ReadString(section, "Fields", "");
  // The loaded map replaces the fields held before rather than adding to them.
  ClearFields();
  ParseDestFields(fields);
}

std::string TTableDestOptions::DestFieldsText() const {
  std::string text;
  for (size_t i = 0; i < FieldNames.size(); ++i) {
    const std::string& name = FieldNames[i];
    // Each field gives "name;dbtype;dateformat;nulltext", and fields after the first are preceded
    // by "|": a field "Born" of type "date" with format "yyyy-mm-dd" and an empty NULL text gives
    // "Born;date;yyyy-mm-dd;".
    text += (i ? "|" : "") + name + ";" + FTableStruct->FieldDBTypes.Value(name) + ";" +
            DateFormats.Value(name) + ";" + NullValues.Value(name);
  }
  return text;
}

void TTableDestOptions::ParseDestFields(const std::string& text) {
  if (text.empty())
    return;
  // The part separator is ';' unless the text holds none, then the first of ',', '#' and '*' that
  // occurs; fields are always split on '|'.
  char separator = ';';
  if (text.find(';') == std::string::npos)
    for (const char candidate : {',', '#', '*'})
      if (text.find(candidate) != std::string::npos) {
        separator = candidate;
        break;
      }
  std::vector<std::string> items;
  SplitText(text, '|', items);
  for (const std::string& item : items) {
    std::vector<std::string> parts;
    SplitText(item, separator, parts);
    // A field with fewer than three parts stops the whole parse with this exception.
    if (parts.size() < 3)
      throw Exception("TTableDestOptions.LoadFromFile, Parse Fields Error.");
    TDestItemInfo info;
    info.FieldName = parts[0];
    // The second part (the DB type) is never read. Three parts give no date format and take the
    // NULL text from the third part; four or more take the date format from the third and the NULL
    // text from the fourth, so "a;int;;NULL" gives an empty format and "NULL".
    if (parts.size() == 3) {
      info.NullValue = parts[2];
    } else {
      info.DateFormat = parts[2];
      info.NullValue = parts[3];
    }
    AddField(info);
  }
}

bool TTableDestOptions::Equals(const TDataConvertModel& other) const {
  const auto* o = SameClass<TTableDestOptions>(other);
  // SameClass gives null for an object of another class, so such an object is never equal.
  return o && SchemaOptions.Equals(o->SchemaOptions) && TableOptions.Equals(o->TableOptions) &&
         TDestOptions::Equals(other);
}

void TTableDestOptions::AfterLoad() {
  // The structure is cleared first, so a blank table name leaves it empty.
  FTableStruct->Clear();
  const std::string table = platform::Trim(TableOptions.TableName);
  if (table.empty())
    return;
  FTableStruct->SchemaName = SchemaOptions.SchemaName;
  FTableStruct->TableName = TableOptions.TableName;
  FTableStruct->WriteMode = TableOptions.LoadType;
  FTableStruct->UpdateKey = TableOptions.UpdateKey;
  // FillStruct reads the table named above; the loaded field map then replaces its fields, but
  // only when one was loaded.
  FTableStruct->FillStruct();
  if (!FieldNames.empty()) {
    FTableStruct->SetFieldNames(FieldNames);
    FTableStruct->DateFormats = DateFormats;
    FTableStruct->NullValues = NullValues;
  }
}

std::string TTableDestOptions::GetDescription() {
  // The base description, then one line per selected field's type text, then the DB types of all
  // columns, with sections separated by CR LF.
  std::string text =
      TDestOptions::GetDescription() + "\r\n" + "Dest Selected Field Delphi Type:" + "\r\n";
  for (const auto& line : FTableStruct->GetFieldTypeTexts())
    text += line + "\r\n";
  return text + "\r\n" + "Dest All Field DB Type:" + "\r\n" + FTableStruct->FieldDBTypes.Text();
}

void TTableDestOptions::PrepareWriter() {
  // An SQL output file takes precedence: rows go to the file even when a database writer exists.
  if (!TableOptions.SqlFile.empty()) {
    FSqlWriter->SetFileName(TableOptions.SqlFile);
    FSqlWriter->SetEncoding(TableOptions.SqlEncoding);
    FSqlWriter->SetTableStruct(FTableStruct.get());
    FDataWriter = FSqlWriter.get();
    return;
  }
  // Without a convert object factory, CreateWriters made no database writer.
  if (!FDBWriter)
    throw Exception("No database writer: the destination database is not set up.");
  FDBWriter->SetTableStruct(FTableStruct.get());
  FDataWriter = FDBWriter.get();
}

bool TTableDestOptions::NeedConvertData() {
  // Every load type except "Struct Only" moves rows; the comparison is case-sensitive.
  return TableOptions.LoadType != "Struct Only";
}

std::string TTableDestOptions::GetDestDesc() {
  // No table chosen yet: no destination to describe (a new session is empty).
  if (platform::Trim(TableOptions.TableName).empty())
    return {};
  // Without an object factory the database part is empty, so the text reads "DB: , Table: ...".
  const std::string database =
      FDBObjectFactory ? FDBObjectFactory->GetLogon().GetDescription() : std::string();
  const std::string schema = platform::Trim(SchemaOptions.SchemaName);
  // A blank schema drops the dot: schema "main" and table " t " give "Table: main.t".
  return "DB: " + database + ", Table: " + (schema.empty() ? "" : schema + ".") +
         platform::Trim(TableOptions.TableName);
}

std::string TTableDestOptions::GetDestName() {
  return platform::Trim(TableOptions.TableName);
}

void TTableDestOptions::MapAllFields() {
  // Each origin column is added through the page path with "auto detect" as its date format,
  // whatever its type.
  for (const std::string& name : FTableStruct->OriginFieldNames) {
    TDestItemInfo info;
    info.FieldName = name;
    info.DateFormat = "auto detect";
    AddFieldFromPage(info);
  }
}
