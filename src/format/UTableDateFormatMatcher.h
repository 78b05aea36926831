// The date format matcher of a table destination: a field is a date field
// when the destination table structure types it so, and the structure's
// date format parser detects the format.
#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "format/UDateFormatMatcher.h"

class TTableDateFormatMatcher : public TDateFormatMatcher {
public:
  // The table structure is reached through two calls, so that this layer
  // needs none of the structure's headers; neither is owned.
  using TParserOfTable = std::function<TDateFormatParser*()>;
  using TDateTimeFieldTest = std::function<bool(const std::string& fieldName)>;
  TTableDateFormatMatcher(TParserOfTable parserOfTable, TDateTimeFieldTest isDateTimeField);

  // Over a table structure with DateFormatParser() and IsDateTimeField(name),
  // which must outlive the matcher.
  template <typename TStruct>
  requires requires(TStruct& table, const std::string& name) {
    table.DateFormatParser();
    { table.IsDateTimeField(name) } -> std::convertible_to<bool>;
  }
  explicit TTableDateFormatMatcher(TStruct& table)
      : TTableDateFormatMatcher(
            [&table] { return AddressOf(table.DateFormatParser()); },
            [&table](const std::string& name) { return table.IsDateTimeField(name); }) {}

  // slot 0: the table structure's parser.
  TDateFormatParser* GetParser() override;
  // slot 2
  bool IsEnabled() override;
  // slot 3: the structure types the field as a date or time; a name the
  // structure does not hold raises the structure's error.
  bool IsDateField(const std::string& fieldName) override;

private:
  static TDateFormatParser* AddressOf(TDateFormatParser& parser) { return &parser; }
  static TDateFormatParser* AddressOf(TDateFormatParser* parser) { return parser; }

  TParserOfTable FParserOfTable;
  TDateTimeFieldTest FIsDateTimeField;
};
