// Delimited text lines: values between quote characters (doubled inside
// when the quote is the double quote), separated by the delimiter, with an
// optional header line of field names.
#pragma once

#include <string>

#include "convert/UFlatFileWriter.h"

class TTxtWriter : public TFlatFileWriter {
public:
  // slot 1: opens the file and writes the header line when asked.
  void BeforeWork() override;
  // slot 3
  void NewRecord() override { FLine.clear(); }
  // slot 4: the value, then the delimiter unless it is the last field.
  void SetValue(int index, std::string_view value) override;
  // slot 5: the line and CR LF.
  void Write() override { WriteText(FLine + "\r\n"); }

  void SetDelimiter(const std::string& delimiter) { FDelimiter = delimiter; }
  void SetQuote(const std::string& quote) { FQuote = quote; }
  void SetWriteHeader(bool value) { FWriteHeader = value; }
  void SetTrailingDelimiter(bool value) { FTrailingDelimiter = value; }
  // When false, values of number fields are written without quotes.
  void SetQuoteAll(bool value) { FQuoteAll = value; }
  // Inside quoted values CR becomes a blank and LF is removed.
  void SetReplaceLineBreaks(bool value) { FReplaceLineBreaks = value; }

  // The value as written: quoted, quotes doubled, line breaks folded.
  std::string QuotedValue(std::string_view value) const;

private:
  void AppendDelimiterAfter(int index);

  std::string FDelimiter = ",";
  std::string FQuote = "\"";
  bool FWriteHeader = false;
  bool FTrailingDelimiter = false;
  bool FQuoteAll = true;
  bool FReplaceLineBreaks = true;
};
