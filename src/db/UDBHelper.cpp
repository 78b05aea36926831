// Dialect answers common to all databases.
#include "db/UDBHelper.h"

#include "platform/Exception.h"
#include "platform/Text.h"

std::string TDBHelper::QuoteName(const std::string& name) {
  return name;
}

std::string TDBHelper::EscapeString(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  // Each quote is doubled in place, e.g. O'Brien becomes O''Brien. The caller adds the surrounding
  // quotes.
  for (const char c : text) {
    result += c;
    if (c == '\'')
      result += '\'';
  }
  return result;
}

std::string TDBHelper::GetParamExpression(const std::string& param, const std::string&) {
  return ":" + param;
}

std::string TDBHelper::GetLobParamExpression(const std::string& param, const std::string&) {
  return ":" + param;
}

std::string TDBHelper::GetStringToDateFunction(TFieldType) {
  // A subclass that answers true to HasStringToDateFunction but does not override this raises here
  // rather than silently getting an empty function.
  if (HasStringToDateFunction())
    throw Exception("Class: " + ClassName() + " Should implement GetStringToDateFunction");
  return {};
}

std::string TDBHelper::AddLimit(const std::string& sql, int) {
  return sql;
}

std::string TDBHelper::GetQualifiedName(const std::string& schema, const std::string& table) {
  // Both parts are trimmed before quoting. A blank or whitespace-only schema drops the prefix and
  // the dot, e.g. (" main ", " t") gives "main.t" with the base quoting.
  const std::string quotedTable = QuoteTableName(platform::Trim(table));
  const std::string trimmedSchema = platform::Trim(schema);
  return trimmedSchema.empty() ? quotedTable : QuoteSchemaName(trimmedSchema) + "." + quotedTable;
}
