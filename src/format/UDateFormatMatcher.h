// Answers for one destination whether a field is a date or time field and,
// if so, which date format a source column's sample values use. The
// generic matcher answers no; the table matcher asks the table structure.
#pragma once

#include <string>
#include <vector>

#include "format/USampleRows.h"
#include "platform/Object.h"

class TDateFormatParser;

class TDateFormatMatcher : public TObject {
public:
  // The parser is not owned and may be absent.
  explicit TDateFormatMatcher(TDateFormatParser* parser = nullptr) : FParser(parser) {}

  // slot 0
  virtual TDateFormatParser* GetParser();
  // slot 1: the column's format for conversion, by the parser.
  virtual std::string DetectFieldFormat(int column, const TSampleRows& samples);
  // slot 2
  virtual bool IsEnabled();
  // slot 3
  virtual bool IsDateField(const std::string& fieldName);

  // The detected format of a source column for a destination field; empty
  // when the matcher is disabled, the field is no date field, or there is
  // no parser.
  std::string Match(const std::string& fieldName, int column, const TSampleRows& samples);
  // The parser's choice list; empty without a parser.
  std::vector<std::string> GetFormatChoices();

protected:
  TDateFormatParser* FParser;
};
