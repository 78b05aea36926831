// The description of a table's fields that travels from the source options
// to the writers: names, data types, date formats, NULL texts, write mode.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "convert/UFieldType.h"
#include "format/USampleRows.h"
#include "platform/HashedStringList.h"
#include "platform/NameValueList.h"
#include "platform/Object.h"

class TDateFormatParser;

class TTableStruct : public TObject {
public:
  TTableStruct();
  ~TTableStruct() override;

  // Empties names, key and every list; WriteMode becomes "Replace". The
  // database type and its parser stay.
  void Clear();

  // The database whose date conventions apply; empty for none.
  const std::string& DBType() const { return FDBType; }
  // A new name replaces the parser: the database's "…DateFormatParser"
  // class, or the plain parser for an empty name. The same name keeps it.
  void SetDBType(const std::string& name);
  TDateFormatParser& DateFormatParser() const { return *FDateFormatParser; }

  void SetFieldNames(const std::vector<std::string>& names) { FieldNames.Assign(names); }

  // The type of a field; ftString when it has none.
  TFieldType FieldType(const std::string& name) const;
  void SetFieldType(const std::string& name, TFieldType type) { FieldTypes[name] = type; }

  // "name=ftType" for each field of FieldNames, in order.
  std::vector<std::string> GetFieldTypeTexts() const;
  bool IsDateTimeField(const std::string& name) const;
  // Some date format asks for detection from the sample ("auto detect").
  bool HasAutoDetectDateFormat() const;

  // Detects the "auto detect" date formats from the sample rows.
  void ReadSourceSample(const TSampleRows& samples);
  // Detects date formats and number fields of every field (SQL file output).
  void ReadSourceSampleForToFile(const TSampleRows& samples);
  // Types every field from the sample rows.
  void ReadSourceSampleForFieldTypes(const TSampleRows& samples);

  TNameValueList DateFormats;         // field = date format, or "auto detect"
  TNameValueList NullValues;          // field = the text that stands for NULL
  THashedStringList NumberFields;     // fields whose samples are all numbers
  THashedStringList OriginFieldNames; // all columns of the destination table
  TNameValueList FieldDBTypes;        // field = database type text
  std::map<std::string, TFieldType, platform::CaseInsensitiveLess> FieldTypes;
  THashedStringList FieldNames; // the fields, in column order
  std::string SchemaName;
  std::string TableName;
  std::string WriteMode;
  std::string UpdateKey;

private:
  // The first type rule that applies: long text, date, integer, float, text.
  TFieldType SampleFieldType(const TSampleRows& samples, int column) const;

  std::string FDBType;
  std::unique_ptr<TDateFormatParser> FDateFormatParser;
};

// The column tests over sample rows. Each is false without rows or when
// the column lies beyond the first row; empty texts and "N/A" (any case)
// are skipped; true only when something was tested and everything passed.
bool SampleColumnIsNumber(const TSampleRows& samples, int column);
bool SampleColumnIsInteger(const TSampleRows& samples, int column);
bool SampleColumnIsFloat(const TSampleRows& samples, int column);
// True as soon as any text of the column has 256 characters or more.
bool SampleColumnIsLongText(const TSampleRows& samples, int column);
