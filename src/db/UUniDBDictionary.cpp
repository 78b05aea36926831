// Catalogue reading over SQLite's schema table and PRAGMAs.
#include "db/UUniDBDictionary.h"

#include "db/UDBQuery.h"
#include "platform/Text.h"

std::unique_ptr<TDBQuery> TUniDBDictionary::OpenQuery(const std::string& sql) {
  auto query = std::make_unique<TDBQuery>(&Connection());
  query->SetSQL(sql);
  query->Open();
  return query;
}

std::string TUniDBDictionary::PragmaSql(const std::string& pragma, const std::string& schema,
                                        const std::string& table) {
  const std::string trimmed = platform::Trim(schema);
  // Quotes in the name are doubled, so that any table name can be read.
  return " PRAGMA " + (trimmed.empty() ? "" : Helper().QuoteSchemaName(trimmed) + ".") + pragma +
         "('" + Helper().EscapeString(table) + "')";
}

std::string TUniDBDictionary::DBTypeText(const std::string& declaredType) {
  // Case and outer blanks go first. For "VARCHAR (20 )", the text before the parenthesis loses its
  // trailing blanks and every blank from the parenthesis on is dropped, giving "varchar(20)".
  std::string text = platform::LowerCase(platform::Trim(declaredType));
  const size_t open = text.find('(');
  // A type without parentheses, including an empty one, is returned only lowered and trimmed.
  if (open == std::string::npos)
    return text;
  std::string result = platform::TrimRight(text.substr(0, open));
  for (size_t i = open; i < text.size(); ++i)
    if (text[i] != ' ')
      result += text[i];
  return result;
}

std::vector<std::string> TUniDBDictionary::GetObjects(const std::string& schema,
                                                      const std::string& kind) {
  // The schema is normalised and trimmed; when it is blank, the unqualified sqlite_master is read.
  const std::string trimmed = platform::Trim(NormalizeName(schema));
  const std::string master =
      (trimmed.empty() ? "" : Helper().QuoteSchemaName(trimmed) + ".") + "sqlite_master";
  std::vector<std::string> names;
  auto query =
      OpenQuery("select name from " + master + " where type='" + kind + "' order by rowid");
  for (; !query->Eof(); query->Next())
    names.push_back(query->FieldText(0));
  return names;
}

std::vector<std::string> TUniDBDictionary::GetTables(const std::string& schema) {
  return GetObjects(schema, "table");
}

std::vector<std::string> TUniDBDictionary::GetViews(const std::string& schema) {
  return GetObjects(schema, "view");
}

TNameValueList TUniDBDictionary::GetFieldDBTypes(const std::string& schema,
                                                 const std::string& table) {
  TNameValueList types;
  auto query = OpenQuery(PragmaSql("table_info", schema, table));
  for (; !query->Eof(); query->Next())
    types.SetValue(query->FieldText("name"), DBTypeText(query->FieldText("type")));
  return types;
}

void TUniDBDictionary::GetColumns(const std::string& schema, const std::string& table,
                                  TTableInfo& info) {
  auto query = OpenQuery(PragmaSql("table_info", schema, table));
  for (; !query->Eof(); query->Next()) {
    const std::string name = query->FieldText("name");
    std::string type = DBTypeText(query->FieldText("type"));
    // The size is dropped for char and nchar only, so "char(10)" is stored as "char" while
    // "varchar(10)" keeps it.
    const std::string bare = type.substr(0, type.find('('));
    if (bare == "char" || bare == "nchar")
      type = bare;
    info.ColumnNames.Add(name);
    info.ColumnTypes.SetValue(name, type);
    // A notnull of "0" is stored as "0"; any other value is stored as "-1".
    info.NotNulls.SetValue(name, query->FieldText("notnull") == "0" ? "0" : "-1");
    // The primary key and auto-increment flags are always written as "0" here; table_info's pk
    // column is not read.
    info.PrimaryKeys.SetValue(name, "0");
    info.AutoIncrements.SetValue(name, "0");
    // The default is kept as SQL shows it; a string literal loses its quotes.
    std::string def = query->FieldText("dflt_value");
    // Only a value that starts and ends with a single quote is unquoted, and each doubled quote
    // inside collapses to one, so 'it''s' gives it's.
    if (def.size() >= 2 && def.front() == '\'' && def.back() == '\'') {
      std::string inner;
      for (size_t i = 1; i + 1 < def.size(); ++i) {
        inner += def[i];
        if (def[i] == '\'' && def[i + 1] == '\'')
          ++i;
      }
      def = inner;
    }
    // A NULL default leaves no entry, while the default '' is stored as an empty value.
    if (!query->FieldIsNull(query->FieldIndex("dflt_value")))
      info.DefaultValues.SetValue(name, def);
  }
}

void TUniDBDictionary::GetIndexes(const std::string& schema, const std::string& table,
                                  TTableInfo& info) {
  std::vector<std::string> indexes;
  {
    // The index list query lives in its own block, so it is freed before the index_info queries
    // open.
    auto list = OpenQuery(PragmaSql("index_list", schema, table));
    for (; !list->Eof(); list->Next()) {
      const std::string name = list->FieldText("name");
      indexes.push_back(name);
      // A unique value of "0" marks a non-unique index; any other value counts as UNIQUE.
      info.IndexKinds.SetValue(name, list->FieldText("unique") == "0" ? "NON_UNIQUE" : "UNIQUE");
    }
  }
  for (const std::string& index : indexes) {
    std::string columns;
    auto query = OpenQuery(PragmaSql("index_info", schema, index));
    for (; !query->Eof(); query->Next()) {
      const std::string column = query->FieldText("name");
      if (column.empty())
        continue; // an expression
      columns += (columns.empty() ? "" : ",") + column;
      if (!info.IndexKinds.Contains(column))
        info.IndexKinds.SetValue(column, "No");
    }
    // An index made only of expressions is stored with an empty column list.
    info.IndexColumns.SetValue(index, columns);
  }
}
