// Define lines and references.
#include "db/UDefinedValuesParser.h"

#include <algorithm>
#include <regex>
#include <utility>

#include "platform/TextFile.h"

namespace {

// Case-sensitive; "[\d|\w]" also takes "|", as it always has.
const std::regex& ReferencePattern() {
  static const std::regex pattern(R"(&&([\d|\w]+))");
  return pattern;
}

// The words of a line as a command line splits them: blanks and control
// characters separate words, a double-quoted part belongs to its word and
// loses its quotes.
std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && static_cast<unsigned char>(c) <= ' ') {
      if (inWord)
        words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord)
    words.push_back(std::move(word));
  return words;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

} // namespace

void TDefinedValuesParser::ReadDefines(const std::string& script) {
  FValues.Clear();
  for (const std::string& line : platform::SplitLines(script)) {
    // A define runs from "DEFINE" (in capitals) to the end of its line.
    const size_t at = line.find("DEFINE");
    if (at == std::string::npos)
      continue;
    std::string define = line.substr(at);
    ReplaceAll(define, " =", "=");
    ReplaceAll(define, "= ", "=");
    const std::vector<std::string> words = SplitWords(define);
    for (size_t i = 1; i < words.size(); ++i) {
      const size_t equals = words[i].find('=');
      // A word without "=" names nothing.
      if (equals != std::string::npos && equals > 0)
        FValues.SetValue(words[i].substr(0, equals), words[i].substr(equals + 1));
    }
  }
}

void TDefinedValuesParser::ReplaceDefines(std::string& script) const {
  if (FValues.Empty())
    return;
  // The matches of the text as it was; each defined name then replaces
  // every reference to it in the text as it is now.
  for (const std::string& name : Macros(script))
    if (FValues.Contains(name))
      ReplaceAll(script, "&&" + name, FValues.Value(name));
}

std::string TDefinedValuesParser::AskMacroValue(const std::string& name) const {
  return Ask ? Ask(name) : std::string();
}

std::vector<std::string> TDefinedValuesParser::Macros(const std::string& script) {
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(script.begin(), script.end(), ReferencePattern());
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1].str();
    if (std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(name);
  }
  return names;
}

void TDefinedValuesParser::ReplaceMacros(std::string& script) const {
  std::vector<std::pair<std::string, std::string>> values;
  for (const std::string& name : Macros(script))
    values.emplace_back(name, AskMacroValue(name));
  // Longer names first: "&&ab" is no "&&a" followed by "b".
  std::stable_sort(values.begin(), values.end(), [](const auto& a, const auto& b) {
    return a.first.size() > b.first.size();
  });
  for (const auto& [name, value] : values)
    ReplaceAll(script, "&&" + name, value);
}
