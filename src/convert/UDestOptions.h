// The destination half of a convert item: the writer and the per-field
// settings of the destination (date format, text that stands for NULL).
#pragma once

#include <string>
#include <vector>

#include "convert/UDataConvertModel.h"
#include "convert/UDestItemInfo.h"
#include "platform/NameValueList.h"

class TDataWriter;
class TDateFormatMatcher;

class TDestOptions : public TDataConvertModel {
public:
  // slot 2: the field lists, compared as texts.
  bool Equals(const TDataConvertModel& other) const override;
  // slot 5: creates the writers the options choose from (called by the
  // concrete class's constructor).
  virtual void CreateWriters() = 0;
  // slot 6: frees them (called by the concrete class's destructor).
  virtual void FreeWriters() {}
  // slot 7: chooses and configures the writer.
  virtual void PrepareWriter() = 0;
  // slot 8: false for a destination that only creates the table structure.
  virtual bool NeedConvertData() { return true; }
  // slot 9
  virtual std::string GetDestDesc() = 0;
  // slot 10
  virtual std::string GetDestName() = 0;
  // slot 11: maps every destination field.
  virtual void MapAllFields() = 0;

  void AddField(const TDestItemInfo& info);
  // As AddField, but a date format only for a named date/time field.
  void AddFieldFromPage(const TDestItemInfo& info);
  std::string GetFieldName(int index) const;
  std::string GetDateFormat(int index) const;
  std::string GetNullValue(int index) const;
  int GetFieldCount() const { return static_cast<int>(FieldNames.size()); }
  void ClearFields();
  // AfterLoad, then PrepareWriter.
  void PrepareConvert();

  // The writer chosen by PrepareWriter (not owned separately).
  TDataWriter& DataWriter() const;
  // Whether a field is a date and which format a column's values have;
  // none for a destination without dates.
  TDateFormatMatcher* DateFormatMatcher() const { return FDateFormatMatcher; }

  std::vector<std::string> FieldNames;
  TNameValueList DateFormats;
  TNameValueList NullValues;

  // Set by the item map when several items write into one destination.
  bool SharedDest = false;
  bool IsFirstItem = false;
  bool IsLastItem = false;

protected:
  TDataWriter* FDataWriter = nullptr;
  TDateFormatMatcher* FDateFormatMatcher = nullptr; // made and freed by the subclass
};
