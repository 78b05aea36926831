// Loader base: the row writer and prefix expansion.
#include "rdf/URdfLoader.h"

#include "rdf/UMemTable.h"
#include "rdf/URdfUtil.h"

void TRdfLoader::AddTriple(const std::string& subject, const std::string& predicate,
                           const std::string& object, const std::string& graphName,
                           const std::string& datatype) {
  Table->Append({StripAngleBracketsView(subject), StripAngleBracketsView(predicate),
                 StripAngleBracketsView(object), StripAngleBracketsView(graphName),
                 StripAngleBracketsView(datatype)});
}

std::string TRdfLoader::ExpandPrefix(const std::string& text) const {
  if (!Prefixes)
    return text;
  for (const auto& entry : *Prefixes) {
    const size_t at = text.find(entry.name + ":");
    if (at != std::string::npos)
      return std::string(text).replace(at, entry.name.size() + 1, entry.value);
  }
  return text;
}

void TRdfLoader::AddType(const std::string& type) {
  if (Types && !Types->Contains(type))
    Types->Add(type);
}
