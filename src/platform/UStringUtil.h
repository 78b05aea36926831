// The string cutting that decides what the loaders take from a line. All
// case-sensitive; separators are found as whole characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Replaces every From in Text, left to right, by To; an empty From
// changes nothing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// Text before the first Sep; empty when Sep does not occur.
std::string TextBefore(std::string_view s, std::string_view sep);
// Text after the first Sep; empty when Sep does not occur.
std::string TextAfter(std::string_view s, std::string_view sep);
// TextBefore(TextAfter(S, Open), Close).
std::string TextBetween(std::string_view s, std::string_view open, std::string_view close);
// Text after the last C; the whole of S when C does not occur.
std::string TextAfterLast(std::string_view s, std::string_view c);
// S without its last character when that is C.
std::string RemoveTrailingChar(std::string_view s, char c);

// The text between a leading quote Q and the next Q, doubled QQ inside
// standing for one Q; what follows the closing quote is dropped. A lone
// leading or trailing Q is dropped; exactly QQ gives empty; other texts
// stay as they are.
std::string StripQuotes(std::string_view s, char q);

// Trims S (blanks and controls) as a whole, then splits it at every Sep;
// the pieces are not trimmed. An empty S gives one empty piece.
void SplitText(std::string_view s, char sep, std::vector<std::string>& list);

// Whether S contains an e-mail address.
bool IsEmailAddress(const std::string& s);
