// One statement, executed row by row.
#include "db/UOneByOneExecutor.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "log/ULog.h"
#include "convert/UDataWriter.h"
#include "db/UDBConnection.h"
#include "db/UDBError.h"
#include "db/UDBHelper.h"
#include "db/UDBObjectFactory.h"
#include "db/UDBQuery.h"
#include "db/USqlCreator.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

namespace {

// The date log is written for the first 21 rows only.
constexpr int kLoggedDateRows = 20;

bool IsNumberNullWord(std::string_view text) {
  // These texts stand for a missing number and bind NULL: empty, "-", "--", or "N/A" in any letter
  // case.
  return text.empty() || text == "-" || text == "--" ||
         (text.size() == 3 && platform::SameText(text, "N/A"));
}

// Only digits, points, signs and exponent letters (plain loops: this runs
// for every number value).
bool IsDecimalText(std::string_view text) {
  // This is only a quick screen, and "1-2" passes it. from_chars then fails its full-length check
  // on such a text, which sends it to the platform conversion.
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
      return false;
  return true;
}

// An optional sign and digits only.
bool IsWholeNumberText(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    text.remove_prefix(1);
  // Example: "+123" gives "123" and true. "-" leaves an empty text and gives false.
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
}

// Boolean words in any letter case, or a number (0 is false).
bool TryBooleanText(std::string_view text, bool& value) {
  static constexpr std::string_view kTrue[] = {"true", "yes", "y", "on"};
  static constexpr std::string_view kFalse[] = {"false", "no", "n", "off"};
  for (const std::string_view word : kTrue)
    if (platform::SameText(text, word)) {
      value = true;
      return true;
    }
  for (const std::string_view word : kFalse)
    if (platform::SameText(text, word)) {
      value = false;
      return true;
    }
  // Any number text is accepted here, read with '.' as the separator: "0.0" is false and "2" is
  // true.
  if (const auto number = platform::TryStrToFloat(text, '.')) {
    value = *number != 0;
    return true;
  }
  return false;
}

// The converted number text as a double. Plain decimal texts go straight
// to from_chars; anything else takes the platform's conversion, which
// also reads the locale's decimal separator.
std::optional<double> TextToDouble(std::string_view text, char decimalChar) {
  // The fast path runs only when the locale's separator is '.'. Any other separator sends every
  // text to the platform conversion.
  if (decimalChar == '.' && !text.empty() && IsDecimalText(text)) {
    std::string_view digits = text;
    // from_chars refuses a leading '+', so a single one is dropped: "+1.5" becomes "1.5", which
    // gives 1.5. "++1" and "+-1" keep their sign and fail, so they fall through.
    if (digits.front() == '+' && digits.size() > 1 && digits[1] != '+' && digits[1] != '-')
      digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A partial parse or an out-of-range value falls through to the platform conversion. For
    // example, "1.5.2" stops at its second point.
    if (error == std::errc() && end == digits.data() + digits.size())
      return value;
  }
  return platform::TryStrToFloat(text, decimalChar);
}

std::string LostRowsText(long long rows) {
  return std::to_string(rows) + " written rows are not stored: their transaction was rolled back.";
}

} // namespace

TOneByOneExecutor::TOneByOneExecutor() = default;

TOneByOneExecutor::~TOneByOneExecutor() = default;

// The tests run in order. A type that counts both as a character large object and as a blob gets
// Clob, and ftVarBytes gets VarBytes before the general blob test can take it.
TOneByOneExecutor::TBinding TOneByOneExecutor::BindingOf(TFieldType type) {
  if (IsClobType(type))
    return TBinding::Clob;
  if (type == ftVarBytes)
    return TBinding::VarBytes;
  if (IsBlobType(type))
    return TBinding::Blob;
  switch (type) {
  case ftSmallint:
  case ftInteger:
  case ftWord:
  case ftAutoInc:
    return TBinding::Integer;
  case ftBoolean:
    return TBinding::Boolean;
  case ftFloat:
  case ftCurrency:
  case ftBCD:
  // ftLargeint is routed through BindFloat, which still binds it as an integer whenever it fits in
  // 64 bits.
  case ftLargeint:
    return TBinding::Float;
  default:
    // Date and time types bind as converted date text. Every other type, ftUnknown included, binds
    // as plain text.
    return IsDateTimeType(type) ? TBinding::Date : TBinding::Text;
  }
}

void TOneByOneExecutor::SetDataSet(TDBQuery* dataSet) {
  TDBWriteExecutor::SetDataSet(dataSet);
  // The helper depends on the connection's provider, so SetDataSet must come before Prepare.
  // Connection throws when the data set or its connection is missing.
  FHelper = TDBObjectFactory::NewDBHelper(Connection().ProviderName());
}

TDBConnection& TOneByOneExecutor::Connection() const {
  if (!FDataSet || !FDataSet->Connection())
    throw Exception("TOneByOneExecutor: the statement has no connection.");
  return *FDataSet->Connection();
}

// Call Prepare after SetDataSet and before any SetValue or Execute. It rebuilds the statement and
// every per-column table.
void TOneByOneExecutor::Prepare() {
  FDateLog.clear();
  TDBConnection& connection = Connection();
  FProviderName = platform::LowerCase(connection.ProviderName());
  FCommitInterval = FHelper->GetCommitCount();
  // The interval is clamped to at least 1, so the modulo in Execute never divides by zero. A
  // commit count of 0 or less therefore commits after every row.
  if (FCommitInterval < 1)
    FCommitInterval = 1;
  FUseTransaction = FHelper->UseTransaction();
  FUseUnicode = connection.BoolOption("UseUnicode");
  // A transaction left open on the connection is rolled back, so this run starts with its own.
  if (FUseTransaction && connection.InTransaction())
    connection.Rollback();
  FDataSet->Unprepare();
  // BuildWriteSql first runs the SQL creator's Prepare. That refreshes the parameter names, field
  // types and null texts that are read below.
  FSql = FSqlCreator->BuildWriteSql();
  FDataSet->SetSQL(FSql);
  bool opened = false;
  try {
    // Large-object columns need no unprepared statement here: every value
    // is bound to the one prepared statement.
    FDataSet->Prepare();
    if (FUseTransaction) {
      connection.StartTransaction();
      opened = true;
    }
    const int count = static_cast<int>(FFieldNames->size());
    FParamHandles.clear();
    FFieldTypes.clear();
    FBindings.clear();
    for (int c = 0; c < count; ++c) {
      // Source column c is bound to the parameter the creator named for column c. The column count
      // comes from FFieldNames.
      FParamHandles.push_back(FDataSet->ParamIndex(FSqlCreator->GetParamName(c)));
      FFieldTypes.push_back(FSqlCreator->GetFieldType(c));
      FBindings.push_back(BindingOf(FFieldTypes.back()));
    }
    // There is one buffer per column. Each keeps its bound text alive until the next row rebinds
    // that column.
    FBuffers.assign(static_cast<size_t>(count), std::string());
  } catch (const std::exception& error) {
    // Only a transaction opened here is rolled back. The statement is then unprepared, and the
    // error carries the statement text.
    if (opened && connection.InTransaction())
      connection.Rollback();
    FDataSet->Unprepare();
    throw Exception(StatementErrorText(FSql, error.what()));
  }
  // The locale's decimal separator is read once per run and then used by TextToDouble for every
  // float value.
  FDecimalChar = platform::LocaleDecimalChar();
  FRowsInTransaction = 0;
  FBroken = false;
}

void TOneByOneExecutor::SetValue(int rowIndex, int column, std::string_view value) {
  // Any failure, including an index with no destination column, is raised again with the column
  // name in front, or with the number when the index has no name.
  try {
    if (column < 0 || static_cast<size_t>(column) >= FParamHandles.size())
      throw Exception("Column index " + std::to_string(column) + " has no destination column.");
    BindValue(column, rowIndex, value);
  } catch (const std::exception& error) {
    const std::string name = column >= 0 && static_cast<size_t>(column) < FFieldNames->size()
                                 ? (*FFieldNames)[static_cast<size_t>(column)]
                                 : std::to_string(column);
    throw Exception("TOneByOneExecutor.SetValue " + name + "\r\n" + error.what());
  }
}

void TOneByOneExecutor::BindValue(int column, int rowIndex, std::string_view value) {
  const int param = FParamHandles[static_cast<size_t>(column)];
  // The exact texts "null" and "(null)", or the column's configured null text in any letter case,
  // bind NULL before any type is considered.
  if (value == "null" || value == "(null)" || FSqlCreator->IsNullValueAt(column, value)) {
    FDataSet->BindNull(param);
    return;
  }
  switch (FBindings[static_cast<size_t>(column)]) {
  case TBinding::Clob:
  case TBinding::VarBytes:
  case TBinding::Text:
    // SQLite keeps text as UTF-8 with or without the Unicode flag.
    BindText(column, value);
    return;
  case TBinding::Blob:
    FDataSet->BindBlob(param, value);
    return;
  case TBinding::Integer:
    // Number texts are trimmed before they are parsed, so surrounding spaces never make a value
    // invalid.
    BindInteger(column, platform::TrimView(value));
    return;
  case TBinding::Float:
    BindFloat(column, platform::TrimView(value));
    return;
  case TBinding::Boolean: {
    const std::string_view text = platform::TrimView(value);
    // An empty text or "N/A" binds NULL rather than false.
    if (text.empty() || platform::SameText(text, "N/A")) {
      FDataSet->BindNull(param);
      return;
    }
    // Any other text would turn silently into false.
    bool flag = false;
    // Example: "Yes" binds 1, "off" binds 0 and "3.5" binds 1, while "maybe" raises.
    if (!TryBooleanText(text, flag))
      throw Exception("'" + std::string(text) + "' is not a valid boolean value");
    FDataSet->BindInt64(param, flag ? 1 : 0);
    return;
  }
  case TBinding::Date: {
    const std::string text(platform::TrimView(value));
    // Only the early rows add to FDateLog. Execute logs the text if the row fails and clears it
    // otherwise.
    if (rowIndex <= kLoggedDateRows)
      FDateLog += (*FFieldNames)[static_cast<size_t>(column)] + "=>\"" + text + "\"    ";
    // The null-date test uses the trimmed text exactly as written. Any other date is bound as the
    // text the column's date format converts it to.
    if (TSqlCreator::IsNullDate(text))
      FDataSet->BindNull(param);
    else
      BindText(column, FSqlCreator->ConvertDateAt(column, text));
    return;
  }
  }
}

void TOneByOneExecutor::BindText(int column, std::string_view text) {
  std::string& buffer = FBuffers[static_cast<size_t>(column)];
  // BindStaticText leaves the statement reading from this buffer. The buffer must therefore keep
  // its content until Execute, and it is reassigned only when the next row binds this column.
  buffer.assign(text);
  FDataSet->BindStaticText(FParamHandles[static_cast<size_t>(column)], buffer);
}

void TOneByOneExecutor::BindInteger(int column, std::string_view text) {
  const int param = FParamHandles[static_cast<size_t>(column)];
  if (IsNumberNullWord(text)) {
    FDataSet->BindNull(param);
    return;
  }
  // BetweenParentheses turns "(12)" into "12". ParseNumber then fixes the column's number format
  // from its first value and normalises the text.
  const std::string number = FSqlCreator->ParseNumber(column, BetweenParentheses(text), "DB");
  // Example: "42" binds the integer 42. "99999999999999999999" does not fit in 64 bits and is
  // bound as text below.
  if (const auto value = platform::TryStrToInt64(number)) {
    FDataSet->BindInt64(param, *value);
    return;
  }
  // A whole number beyond 64 bits goes in as text: the column's affinity
  // keeps it as exactly as it can. Any other text is no integer.
  if (!IsWholeNumberText(number))
    throw Exception("'" + number + "' is not a valid integer value");
  BindText(column, number);
}

void TOneByOneExecutor::BindFloat(int column, std::string_view text) {
  const int param = FParamHandles[static_cast<size_t>(column)];
  if (IsNumberNullWord(text)) {
    FDataSet->BindNull(param);
    return;
  }
  const std::string number = FSqlCreator->ParseNumber(column, BetweenParentheses(text), "DB");
  // A double holds integers exactly only up to 2^53: large integers are
  // bound as such.
  if (FFieldTypes[static_cast<size_t>(column)] == ftLargeint)
    if (const auto integer = platform::TryStrToInt64(number)) {
      FDataSet->BindInt64(param, *integer);
      return;
    }
  // This covers non-large types, and large integers that did not fit in 64 bits.
  const auto value = TextToDouble(number, FDecimalChar);
  if (!value)
    throw Exception("'" + number + "' is not a valid floating point value");
  FDataSet->BindDouble(param, *value);
}

void TOneByOneExecutor::Abort(const std::string& cause, bool keepPending) {
  // Setting FBroken first makes every later Execute refuse its row and makes Finish do nothing.
  // Abort always throws.
  FBroken = true;
  // The rows counted since the last commit are reported as lost unless the commit below succeeds.
  int lost = FRowsInTransaction;
  FRowsInTransaction = 0;
  TDBConnection& connection = Connection();
  if (FUseTransaction && connection.InTransaction()) {
    if (keepPending) {
      try {
        // When keepPending is set, the rows already written are committed. If that works, nothing
        // is lost.
        connection.Commit();
        lost = 0;
      } catch (const std::exception& error) {
        TLog::Global().Error(std::string("TOneByOneExecutor, Commit: ") + error.what());
      }
    }
    // Nothing may be stored after a batch that was lost.
    if (connection.InTransaction()) {
      try {
        connection.Rollback();
      } catch (const std::exception& error) {
        TLog::Global().Error(std::string("TOneByOneExecutor, Rollback: ") + error.what());
      }
    }
  }
  FDataSet->Unprepare();
  // Example: with 3 pending rows, the message is the cause followed by "3 written rows are not
  // stored: …", and 3 is passed as the lost count.
  throw EDataWriterFailure(lost > 0 ? cause + "\r\n" + LostRowsText(lost) : cause, lost);
}

void TOneByOneExecutor::CommitPending() {
  try {
    Connection().Commit();
    FRowsInTransaction = 0;
  } catch (const std::exception& error) {
    // A refused commit goes to Abort without keepPending, so the rows of that transaction are
    // reported lost.
    Abort(error.what(), false);
  }
}

void TOneByOneExecutor::CommitAndContinue() {
  TDBConnection& connection = Connection();
  // When no transaction is open, each row was already stored on execution, so only the counter is
  // reset.
  if (connection.InTransaction())
    CommitPending();
  else
    FRowsInTransaction = 0; // the rows since the last commit were stored one by one
  // A new transaction is always opened, even when none was open before.
  connection.StartTransaction();
}

void TOneByOneExecutor::Execute(int rowIndex) {
  // After Abort or Abandon no row is executed at all.
  if (FBroken)
    throw EDataWriterFailure("The destination failed before this row; it is not written.", 0);
  try {
    FDataSet->Execute();
  } catch (const std::exception& error) {
    // The early rows' date log is written once, just before the failure is reported.
    if (rowIndex <= kLoggedDateRows && !FDateLog.empty()) {
      TLog::Global().Error("In TUniDBWriter.Write, All Date: " + FDateLog);
      FDateLog.clear();
    }
    const std::string text = StatementErrorText(FSql, error.what());
    // Some failures (ON CONFLICT ROLLBACK, an I/O error) end the whole
    // transaction: its rows are gone.
    if (FUseTransaction && !Connection().InTransaction())
      Abort(text, false);
    // A failure of the database itself ends the work. Outside the all-or-nothing mode, the earlier
    // rows are committed first. Other errors only refuse this row and leave the transaction open.
    if (const auto* database = dynamic_cast<const EDatabaseError*>(&error);
        database && database->IsDatabaseFailure())
      Abort(text, !FAllOrNothing);
    throw Exception(text);
  }
  FDateLog.clear();
  // Example: with an interval of 1000, rowIndex 999 gives 1000 % 1000 == 0, so this row is
  // committed with its batch. The counter is reset rather than incremented.
  if (FUseTransaction && !FAllOrNothing && (rowIndex + 1) % FCommitInterval == 0) {
    // Should the commit fail, this row fails with it: it is counted as the
    // failed row, the ones before it as lost.
    CommitAndContinue();
    return;
  }
  // The counter covers only rows that sit in an uncommitted transaction.
  ++FRowsInTransaction;
}

void TOneByOneExecutor::Finish() {
  FDateLog.clear();
  // After Abort the statement is already unprepared and the transaction is already closed.
  if (FBroken)
    return;
  // Without transactions, every row was stored when it executed, so there is nothing to commit.
  if (FUseTransaction && Connection().InTransaction())
    CommitPending();
  FDataSet->Unprepare();
}

void TOneByOneExecutor::Abandon() {
  // Unlike Abort, this neither commits nor throws, but an error from Rollback still propagates.
  FBroken = true;
  FRowsInTransaction = 0;
  TDBConnection& connection = Connection();
  if (FUseTransaction && connection.InTransaction())
    connection.Rollback();
  FDataSet->Unprepare();
}

void TOneByOneExecutor::Flush() {
  // Flush does nothing after a failure, without transactions, or in the all-or-nothing mode, where
  // the first commit is in Finish.
  if (FBroken || !FUseTransaction || FAllOrNothing)
    return;
  CommitAndContinue();
}
