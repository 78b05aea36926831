// Delimited text writer.
#include "convert/UTxtWriter.h"

void TTxtWriter::BeforeWork() {
  OpenFile();
  if (!FWriteHeader)
    return;
  // The header uses the same delimiter rule as the records. Its names are always quoted, whatever
  // FQuoteAll says, and quotes inside them are not doubled.
  FLine.clear();
  for (int i = 0; i < static_cast<int>(FFieldNames.size()); ++i) {
    FLine += FQuote + FFieldNames[static_cast<size_t>(i)] + FQuote;
    AppendDelimiterAfter(i);
  }
  WriteText(FLine + "\r\n");
}

void TTxtWriter::SetValue(int index, std::string_view value) {
  if (!FQuoteAll && IsNumberType(ColumnType(index)))
    FLine += value;
  else
    FLine += QuotedValue(value);
  AppendDelimiterAfter(index);
}

std::string TTxtWriter::QuotedValue(std::string_view value) const {
  std::string text;
  text.reserve(value.size() + 2);
  for (const char c : value) {
    // Only a double quote is doubled; with a quote such as "'" the character passes through
    // unchanged. Example: a"b<CR><LF>c becomes "a""b c".
    if (FQuote == "\"" && c == '"')
      text += "\"\"";
    else if (FReplaceLineBreaks && c == '\r')
      text += ' ';
    else if (FReplaceLineBreaks && c == '\n')
      continue;
    else
      text += c;
  }
  return FQuote + text + FQuote;
}

void TTxtWriter::AppendDelimiterAfter(int index) {
  // Example: with 3 fields, indexes 0 and 1 get the delimiter, and index 2 gets it only when
  // FTrailingDelimiter is set.
  if (index != static_cast<int>(FFieldNames.size()) - 1 || FTrailingDelimiter)
    FLine += FDelimiter;
}
