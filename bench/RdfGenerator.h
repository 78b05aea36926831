// Generates N-Triples, Turtle and RDF/XML files of a given number of
// triples for the benchmarks, kept in the temporary folder between runs.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

// Four triples per subject: a type, a label with a language tag, an
// integer and a link to the next subject.
inline std::string GeneratedFile(const std::string& format, long triples) {
  // The name carries the count and the format, so 1000 triples of Turtle go to
  // kestrel-bench-1000.ttl in the temporary folder.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("kestrel-bench-" + std::to_string(triples) + "." + format))
                               .string();
  // An existing file is returned as it is, without checking its contents.
  if (std::filesystem::exists(path))
    return path;
  // Writing goes to a ".part" file that is renamed only at the end, so a run cut short never
  // leaves a partial file under the final name.
  const std::string tmp = path + ".part";
  std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
  const bool turtle = format == "ttl";
  const bool xml = format == "rdf";
  if (turtle)
    out << "@prefix ex: <http://example.org/> .\n"
           "@prefix rdfs: <http://www.w3.org/2000/01/rdf-schema#> .\n\n";
  if (xml)
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"\n"
           "         xmlns:rdfs=\"http://www.w3.org/2000/01/rdf-schema#\"\n"
           "         xmlns:ex=\"http://example.org/\">\n";
  // Each subject gives four triples and the remainder is dropped; 10 requested triples give 2
  // subjects and 8 triples.
  for (long i = 0; i < triples / 4; ++i) {
    const std::string s = std::to_string(i);
    // The last subject links to r(n), which is never described itself.
    const std::string next = std::to_string(i + 1);
    if (xml) {
      out << "  <ex:Resource rdf:about=\"http://example.org/r" << s << "\">\n"
          << "    <rdfs:label xml:lang=\"fr\">R\xC3\xA9source " << s << "</rdfs:label>\n"
          << "    <ex:rank rdf:datatype=\"http://www.w3.org/2001/XMLSchema#integer\">" << s
          << "</ex:rank>\n"
          << "    <ex:next rdf:resource=\"http://example.org/r" << next << "\"/>\n"
          << "  </ex:Resource>\n";
    } else if (turtle) {
      // These are the same four triples as the N-Triples branch, with "a" standing for rdf:type.
      out << "ex:r" << s << " a ex:Resource ;\n    rdfs:label \"R\xC3\xA9source " << s
          << "\"@fr ;\n    ex:rank " << s << " ;\n    ex:next ex:r" << next << " .\n";
    } else {
      out << "<http://example.org/r" << s
          << "> <http://www.w3.org/1999/02/22-rdf-syntax-ns#type> <http://example.org/Resource> .\n"
          << "<http://example.org/r" << s
          << "> <http://www.w3.org/2000/01/rdf-schema#label> \"R\xC3\xA9source " << s << "\"@fr .\n"
          << "<http://example.org/r" << s << "> <http://example.org/rank> \"" << s
          << "\"^^<http://www.w3.org/2001/XMLSchema#integer> .\n"
          << "<http://example.org/r" << s << "> <http://example.org/next> <http://example.org/r"
          << next << "> .\n";
    }
  }
  if (xml)
    out << "</rdf:RDF>\n";
  out.close();
  std::filesystem::rename(tmp, path);
  return path;
}

} // namespace bench
