// Loader base: the row writer and prefix expansion.
#include "rdf/URdfLoader.h"

#include "rdf/UTripleTable.h"

void TRdfLoader::AddTriple(std::string_view subject, std::string_view predicate,
                           std::string_view object, std::string_view graphName,
                           std::string_view datatype) {
  // Values go to the table as given, with no expansion or checks.
  Table->Append(subject, predicate, object, graphName, datatype);
}

std::string TRdfLoader::ExpandPrefix(const std::string& text) const {
  const size_t colon = text.find(':');
  if (!Prefixes || colon == std::string::npos || text.starts_with('<'))
    return text;
  const std::string_view name = std::string_view(text).substr(0, colon);
  for (const auto& entry : *Prefixes)
    if (entry.name == name)
      return entry.value + text.substr(colon + 1);
  return text;
}

void TRdfLoader::AddType(const std::string& type) {
  // The Contains check keeps each type once, in the order first seen.
  if (Types && !Types->Contains(type))
    Types->Add(type);
}
