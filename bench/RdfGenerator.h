// Generates N-Triples and Turtle files of a given number of triples for
// the benchmarks, kept in the temporary folder between runs.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

// Four triples per subject: a type, a label with a language tag, an
// integer and a link to the next subject.
inline std::string GeneratedFile(const std::string& format, long triples) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("kestrel-bench-" + std::to_string(triples) + "." + format))
                               .string();
  if (std::filesystem::exists(path))
    return path;
  const std::string tmp = path + ".part";
  std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
  const bool turtle = format == "ttl";
  if (turtle)
    out << "@prefix ex: <http://example.org/> .\n"
           "@prefix rdfs: <http://www.w3.org/2000/01/rdf-schema#> .\n\n";
  for (long i = 0; i < triples / 4; ++i) {
    const std::string s = std::to_string(i);
    const std::string next = std::to_string(i + 1);
    if (turtle) {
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
  out.close();
  std::filesystem::rename(tmp, path);
  return path;
}

} // namespace bench
