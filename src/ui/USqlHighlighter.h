// Colours SQL text: keywords, strings, numbers, quoted names, comments.
#pragma once

#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <vector>

class TSqlHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

public:
  explicit TSqlHighlighter(QTextDocument* document);

protected:
  void highlightBlock(const QString& text) override;

private:
  // One pattern and the format given to each of its matches; later rules in FRules overwrite
  // earlier ones where matches overlap.
  struct TRule {
    QRegularExpression Pattern;
    QTextCharFormat Format;
  };
  std::vector<TRule> FRules;
  // Shared by line comments and block comments; the two expressions delimit block comments across
  // blocks.
  QTextCharFormat FCommentFormat;
  QRegularExpression FCommentStart;
  QRegularExpression FCommentEnd;
};
