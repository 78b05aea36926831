// SQL colouring.
#include "ui/USqlHighlighter.h"

namespace {

// Only the foreground is set, plus weight when bold is asked for, so other character attributes
// come from the document.
QTextCharFormat Format(const QColor& colour, bool bold = false) {
  QTextCharFormat format;
  format.setForeground(colour);
  if (bold)
    format.setFontWeight(QFont::Bold);
  return format;
}

// Matched as whole words without regard to case by the first rule in the constructor, so a word
// added here is coloured with no other change.
const char* const kKeywords[] = {
    "abort",    "action",   "add",       "after",     "all",        "alter",    "analyze",
    "and",      "as",       "asc",       "attach",    "autoincrement", "before", "begin",
    "between",  "by",       "cascade",   "case",      "cast",       "check",    "collate",
    "column",   "commit",   "conflict",  "constraint", "create",    "cross",    "current_date",
    "current_time", "current_timestamp", "database", "default", "deferred", "delete", "desc",
    "detach",   "distinct", "drop",      "each",      "else",       "end",      "escape",
    "except",   "exclusive", "exists",   "explain",   "fail",       "for",      "foreign",
    "from",     "full",     "glob",      "group",     "having",     "if",       "ignore",
    "immediate", "in",      "index",     "indexed",   "initially",  "inner",    "insert",
    "instead",  "intersect", "into",     "is",        "isnull",     "join",     "key",
    "left",     "like",     "limit",     "match",     "natural",    "no",       "not",
    "notnull",  "null",     "of",        "offset",    "on",         "or",       "order",
    "outer",    "over",     "plan",      "pragma",    "primary",    "query",    "raise",
    "recursive", "references", "regexp", "reindex",   "release",    "rename",   "replace",
    "restrict", "returning", "right",    "rollback",  "row",        "rows",     "savepoint",
    "select",   "set",      "table",     "temp",      "temporary",  "then",     "to",
    "transaction", "trigger", "union",   "unique",    "update",     "upsert",   "using",
    "vacuum",   "values",   "view",      "virtual",   "when",       "where",    "window",
    "with",     "without",  "define"};

} // namespace

TSqlHighlighter::TSqlHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document), FCommentFormat(Format(QColor(0x2e, 0x7d, 0x32))),
      FCommentStart(QStringLiteral("/\\*")), FCommentEnd(QStringLiteral("\\*/")) {
  QStringList words;
  for (const char* word : kKeywords)
    words << QString::fromLatin1(word);
  // All keywords go into one alternation between word boundaries, so one pass colours every
  // keyword and "selected" does not match "select".
  FRules.push_back({QRegularExpression("\\b(" + words.join('|') + ")\\b",
                                       QRegularExpression::CaseInsensitiveOption),
                    Format(QColor(0x1a, 0x4f, 0xa0), true)});
  // The word boundary keeps digits inside a name uncoloured: in "t1" there is no boundary between
  // t and 1, so nothing matches.
  FRules.push_back({QRegularExpression(QStringLiteral("\\b\\d+(\\.\\d+)?\\b")),
                    Format(QColor(0x8e, 0x44, 0xad))});
  FRules.push_back({QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]|`[^`]*`")),
                    Format(QColor(0x6d, 0x4c, 0x41))});
  // A doubled quote stays inside the literal, so 'it''s' is one match rather than two.
  FRules.push_back({QRegularExpression(QStringLiteral("'(?:[^']|'')*'")),
                    Format(QColor(0xb7, 0x1c, 0x1c))});
  // Rules apply in the order pushed and each later setFormat overwrites earlier ones, so a keyword
  // or string after "--" takes the comment format.
  FRules.push_back({QRegularExpression(QStringLiteral("--[^\\n]*")), FCommentFormat});
}

void TSqlHighlighter::highlightBlock(const QString& text) {
  for (const TRule& rule : FRules) {
    QRegularExpressionMatchIterator matches = rule.Pattern.globalMatch(text);
    while (matches.hasNext()) {
      const QRegularExpressionMatch match = matches.next();
      setFormat(static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength()),
                rule.Format);
    }
  }
  // Block comments may run over several lines.
  setCurrentBlockState(0);
  // State 1 means the previous block ended inside an unclosed block comment, so this line is
  // comment from column 0 until a closing mark; otherwise the search starts at the first opening
  // mark.
  qsizetype start = previousBlockState() == 1 ? 0 : text.indexOf(FCommentStart);
  while (start >= 0) {
    const QRegularExpressionMatch end = FCommentEnd.match(text, start);
    qsizetype length = 0;
    if (end.hasMatch()) {
      length = end.capturedEnd() - start;
    } else {
      // Setting state 1 makes the next block start inside the comment; the highlighter then
      // re-colours the following block because its previous state changed.
      setCurrentBlockState(1);
      length = text.length() - start;
    }
    setFormat(static_cast<int>(start), static_cast<int>(length), FCommentFormat);
    start = text.indexOf(FCommentStart, start + length);
  }
}
