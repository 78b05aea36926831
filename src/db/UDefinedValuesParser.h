// Define lines of the SQL window: "DEFINE name=value …" anywhere in a line
// gives values to the references "&&name" of the text; a reference with no
// value is asked for before the text runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/NameValueList.h"

class TDefinedValuesParser {
public:
  // The value list of every define line of the text.
  void ReadDefines(const std::string& script);
  // Puts the values in place of the references that have one (when there
  // are values at all); the others and the define lines stay.
  void ReplaceDefines(std::string& script) const;
  // The value a reference left without one gets: the asking function's
  // answer; empty when there is none.
  std::string AskMacroValue(const std::string& name) const;
  // The names of the references in the text, each once, in order.
  static std::vector<std::string> Macros(const std::string& script);
  // Every reference of the text asked for and put in place.
  void ReplaceMacros(std::string& script) const;

  const TNameValueList& Values() const { return FValues; }
  // Asks for a reference's value; "Cancel" answers an empty text.
  std::function<std::string(const std::string& name)> Ask;

private:
  TNameValueList FValues;
};
