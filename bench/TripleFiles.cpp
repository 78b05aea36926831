// The benchmark's RDF files: one list of subjects, each with its pairs,
// written in three syntaxes.
#include "TripleFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

// Turtle shortens IRIs that start with kData or kSchema to the data: and schema: prefixes, and
// WriteStatement cuts kData off every subject IRI, so each subject IRI must begin with kData.
const std::string kData = "http://data.example.org/";
const std::string kSchema = "http://schema.example.org/";
const std::string kXsd = "http://www.w3.org/2001/XMLSchema#";

// An object: an IRI, a literal (with a language or a datatype) or a blank
// node with pairs of its own.
struct TPair;
// The writers follow a Node's Pairs only one level deep: the objects inside a node must be IRIs or
// literals, and a pair counts as one triple plus one per pair of its node.
struct TObject {
  enum class TKind { Iri, Literal, Node } Kind = TKind::Literal;
  std::string Text;     // the IRI or the literal's text
  std::string Lang;     // a literal's language tag
  // Besides naming the xsd type, "integer" makes Turtle write the literal as a bare number.
  std::string Datatype; // a literal's datatype, local name in xsd
  std::vector<TPair> Pairs;
};
struct TPair {
  // "a" becomes the rdf:type IRI in PredicateIri and stays "a" in Turtle.
  std::string Predicate; // local name in schema, or "a"
  TObject Object;
};
struct TSubject {
  std::string Iri;
  std::vector<TPair> Pairs;
};

TObject Iri(std::string iri) {
  return {TObject::TKind::Iri, std::move(iri), {}, {}, {}};
}
TObject Text(std::string text, std::string lang = {}) {
  return {TObject::TKind::Literal, std::move(text), std::move(lang), {}, {}};
}
TObject Typed(std::string text, std::string datatype) {
  return {TObject::TKind::Literal, std::move(text), {}, std::move(datatype), {}};
}

const char* const kGiven[] = {"Anna", "Zoë", "Jürgen", "Søren", "José", "Chloé", "Björk",
                              "Ólafur", "Mei", "Dmitri", "Aoife", "Kofi", "Łucja", "Nnamdi"};
const char* const kFamily[] = {"Müller", "O'Brien", "García", "Nakamura", "Østergaard", "Dupont",
                               "Kowalczyk", "Smith", "Ferreira", "Novák", "山田", "Ivanova"};
const char* const kStreets[] = {"Rue de l'Église", "Hauptstraße", "Calle Mayor", "High Street",
                                "Via Roma", "Øster Allé"};
const char* const kCities[] = {"Paris", "München", "Madrid", "London", "Roma", "København"};
const char* const kLanguages[] = {"en", "fr", "de", "es", "ja"};

// The pairs of person i: a type, names in two languages for some, typed
// literals, several values of one predicate, an address as a blank node
// and descriptions with quotes, tabs, backslashes and line breaks.
TSubject Person(long i, long people) {
  // Picks entry (i * 7 + salt) modulo the list's size, so the choice is fixed for each i; for
  // example, with i = 2, salt 0 picks "Anna" and salt 3 picks kFamily[17 % 12 = 5], "Dupont".
  const auto pick = [i](auto& list, long salt) {
    return std::string(list[static_cast<size_t>((i * 7 + salt) % std::ssize(list))]);
  };
  const std::string given = pick(kGiven, 0);
  const std::string family = pick(kFamily, 3);
  TSubject s{kData + "person" + std::to_string(i), {}};
  s.Pairs.push_back({"a", Iri(kSchema + "Person")});
  s.Pairs.push_back({"name", Text(given + " " + family, "en")});
  if (i % 3 == 0)
    s.Pairs.push_back({"name", Text(family + ", " + given, "fr")});
  char date[16];
  // The day never exceeds 28, so every month gives a valid date; for example, i = 13 gives
  // "1953-02-14".
  std::snprintf(date, sizeof date, "%ld-%02ld-%02ld", 1940 + i % 60, 1 + i % 12, 1 + i % 28);
  s.Pairs.push_back({"birthDate", Typed(date, "date")});
  s.Pairs.push_back({"age", Typed(std::to_string(18 + i % 70), "integer")});
  // The fraction runs from 50 to 94; for example, i = 7 gives "1.57".
  s.Pairs.push_back({"height", Typed("1." + std::to_string(50 + i % 45), "decimal")});
  s.Pairs.push_back({"email", Text("person" + std::to_string(i) + "@example.org")});
  // Gives one to three values of one predicate; for example, i = 1 gives person (31 + 17) % people
  // and person (31 + 34) % people.
  for (long k = 1; k <= 1 + i % 3; ++k)
    s.Pairs.push_back({"knows", Iri(kData + "person" + std::to_string((i * 31 + k * 17) % people))});
  s.Pairs.push_back({"worksFor", Iri(kData + "org" + std::to_string(i % 97))});
  s.Pairs.push_back({"knowsLanguage", Text(pick(kLanguages, 1))});
  if (i % 2 == 0)
    s.Pairs.push_back({"knowsLanguage", Text(pick(kLanguages, 2))});
  // One pair of the subject, but four triples: the link and the node's three pairs.
  TObject address{TObject::TKind::Node, {}, {}, {}, {}};
  address.Pairs.push_back({"streetAddress", Text(std::to_string(1 + i % 120) + " " +
                                                 pick(kStreets, 5))});
  address.Pairs.push_back({"postalCode", Text(std::to_string(10000 + i % 89999))});
  address.Pairs.push_back({"addressLocality", Text(pick(kCities, 5), "en")});
  s.Pairs.push_back({"address", std::move(address)});
  // The quotes, tab, euro sign and backslashes here exercise EscapeShort; the line breaks in the i
  // % 9 note force Turtle's long literal form.
  if (i % 4 == 0)
    s.Pairs.push_back({"description", Text("Says \"hello\" to " + given +
                                           "\tand pays 20\u20AC for C:\\tmp\\notes")});
  if (i % 9 == 0)
    s.Pairs.push_back({"description", Text("First line of a longer note about " + family +
                                           ".\nSecond line: café, naïve, 東京.\nThird line.")});
  return s;
}

TSubject Organisation(long i) {
  TSubject s{kData + "org" + std::to_string(i), {}};
  s.Pairs.push_back({"a", Iri(kSchema + "Organization")});
  s.Pairs.push_back({"name", Text("Société " + std::to_string(i) + " & Co", "fr")});
  s.Pairs.push_back({"name", Text("Company " + std::to_string(i), "en")});
  s.Pairs.push_back({"foundingDate", Typed(std::to_string(1850 + i % 170), "gYear")});
  // Parsed as (i * 13) % 5000, so the value runs from 5 to 5004.
  s.Pairs.push_back({"numberOfEmployees", Typed(std::to_string(5 + i * 13 % 5000), "integer")});
  s.Pairs.push_back({"location", Iri(kData + "place" + std::to_string(i % 53))});
  return s;
}

TSubject Place(long i) {
  TSubject s{kData + "place" + std::to_string(i), {}};
  s.Pairs.push_back({"a", Iri(kSchema + "Place")});
  s.Pairs.push_back({"name", Text(kCities[i % std::ssize(kCities)], "en")});
  s.Pairs.push_back({"name", Text("Ville n\u00BA " + std::to_string(i), "fr")});
  s.Pairs.push_back({"latitude", Typed(std::to_string(40 + i % 20) + ".125", "double")});
  s.Pairs.push_back({"longitude", Typed(std::to_string(i % 30) + ".5", "double")});
  return s;
}

// N-Triples escapes; the euro sign goes as \u20AC, so that the file has a
// numeric escape too.
std::string EscapeShort(const std::string& text) {
  // Escapes only the quote, the backslash, newline and tab; other bytes, including other non-ASCII
  // UTF-8, pass through unchanged.
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '\\')
      out += {'\\', c};
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (text.compare(i, 3, "\u20AC") == 0) {
      out += "\\u20AC";
      i += 2;
    } else
      out += c;
  }
  return out;
}

// A language tag wins over a datatype, and a datatype is written as a full xsd IRI.
std::string NtObject(const TObject& o) {
  if (o.Kind == TObject::TKind::Iri)
    return "<" + o.Text + ">";
  std::string text = "\"" + EscapeShort(o.Text) + "\"";
  if (!o.Lang.empty())
    return text + "@" + o.Lang;
  if (!o.Datatype.empty())
    return text + "^^<" + kXsd + o.Datatype + ">";
  return text;
}

std::string PredicateIri(const std::string& predicate) {
  return predicate == "a" ? std::string("http://www.w3.org/1999/02/22-rdf-syntax-ns#type")
                          : kSchema + predicate;
}

// The lines of a subject in N-Triples (graph empty) or N-Quads; a blank
// node gets a label and its lines follow the line that refers to it.
long WriteLines(std::ostream& out, const TSubject& s, long& blank, const std::string& graph) {
  // An empty graph gives N-Triples lines and a non-empty one gives N-Quads lines, with the graph
  // IRI before the dot.
  const std::string end = graph.empty() ? " .\n" : " <" + graph + "> .\n";
  long triples = 0;
  // Holds pointers into s.Pairs, valid only while s lives; the node lines are written after all of
  // the subject's own lines.
  std::vector<std::pair<std::string, const TObject*>> nodes;
  for (const TPair& pair : s.Pairs) {
    std::string object;
    if (pair.Object.Kind == TObject::TKind::Node) {
      // The counter is shared across every subject of a file, so labels are unique in that file;
      // for example, the file's first address is "_:b1".
      nodes.emplace_back("_:b" + std::to_string(++blank), &pair.Object);
      object = nodes.back().first;
    } else {
      object = NtObject(pair.Object);
    }
    out << "<" << s.Iri << "> <" << PredicateIri(pair.Predicate) << "> " << object << end;
    ++triples;
  }
  for (const auto& [label, node] : nodes)
    for (const TPair& pair : node->Pairs) {
      out << label << " <" << PredicateIri(pair.Predicate) << "> " << NtObject(pair.Object)
          << end;
      ++triples;
    }
  return triples;
}

std::string TurtleObject(const TObject& o) {
  switch (o.Kind) {
  case TObject::TKind::Iri:
    // Only the prefixes that the Turtle header declares are shortened.
    if (o.Text.starts_with(kSchema))
      return "schema:" + o.Text.substr(kSchema.size());
    if (o.Text.starts_with(kData))
      return "data:" + o.Text.substr(kData.size());
    return "<" + o.Text + ">";
  // Inlines the node as "[ schema:p o ; schema:q o ]" in place of a label.
  case TObject::TKind::Node: {
    std::string node = "[ ";
    for (size_t i = 0; i < o.Pairs.size(); ++i)
      node += (i ? " ; schema:" : "schema:") + o.Pairs[i].Predicate + " " +
              TurtleObject(o.Pairs[i].Object);
    return node + " ]";
  }
  case TObject::TKind::Literal:
    break;
  }
  if (o.Datatype == "integer")
    return o.Text; // a bare number
  std::string text;
  // In a triple-quoted literal only the backslash and the quote need escaping; line breaks, tabs
  // and the euro sign stay raw.
  if (o.Text.find('\n') != std::string::npos) {
    text = "\"\"\"";
    for (const char c : o.Text)
      text += c == '\\' || c == '"' ? std::string{'\\', c} : std::string{c};
    text += "\"\"\"";
  } else {
    text = "\"" + EscapeShort(o.Text) + "\"";
  }
  if (!o.Lang.empty())
    return text + "@" + o.Lang;
  if (!o.Datatype.empty())
    return text + "^^xsd:" + o.Datatype;
  return text;
}

// A subject's statement in Turtle: consecutive pairs of one predicate as
// an object list.
long WriteStatement(std::ostream& out, const TSubject& s) {
  out << "data:" << s.Iri.substr(kData.size());
  long triples = 0;
  for (size_t i = 0; i < s.Pairs.size(); ++i) {
    const TPair& pair = s.Pairs[i];
    // Only adjacent pairs of one predicate share a "," list; a repeat further on starts a new ";"
    // entry.
    const bool sameAsBefore = i > 0 && s.Pairs[i - 1].Predicate == pair.Predicate;
    if (sameAsBefore)
      out << " , ";
    else
      out << (i ? " ;\n    " : " ") << (pair.Predicate == "a" ? "a" : "schema:" + pair.Predicate)
          << " ";
    out << TurtleObject(pair.Object);
    // Counts each node's pairs, as CountTriples and WriteLines do, so all three files report the
    // same total.
    triples += 1 + static_cast<long>(pair.Object.Pairs.size());
  }
  out << " .\n";
  return triples;
}

// Every subject in order: a place every 20th, an organisation every 10th,
// people in between, until there are enough triples.
template <typename Write>
void ForEachSubject(long triples, Write write) {
  // For example, 1000 triples give 72 people; "knows" targets fall within 0..people-1.
  const long people = triples / 14 + 1;
  long written = 0;
  // Stops only after the iteration that passes the target, so the total can exceed triples by up
  // to a place, an organisation and a person.
  for (long i = 0; written < triples; ++i) {
    if (i % 20 == 0)
      written += write(Place(i / 20));
    if (i % 10 == 0)
      written += write(Organisation(i / 10));
    written += write(Person(i, people));
  }
}

long CountTriples(const TSubject& s) {
  long triples = 0;
  for (const TPair& pair : s.Pairs)
    triples += 1 + static_cast<long>(pair.Object.Pairs.size());
  return triples;
}

void WriteFile(const std::string& path, const std::string& header,
               const std::function<long(std::ostream&, const TSubject&)>& write, long triples) {
  // A file left by an earlier run is kept; the .part name and the final rename mean that an
  // interrupted write never leaves a file under the final name.
  if (std::filesystem::exists(path))
    return;
  const std::string part = path + ".part";
  std::ofstream out(part, std::ios::binary | std::ios::trunc);
  out << header;
  ForEachSubject(triples, [&](const TSubject& s) { return write(out, s); });
  out.close();
  // close() sets failbit if the flush fails, so a short write is caught here.
  if (!out)
    throw std::runtime_error("cannot write " + part);
  std::filesystem::rename(part, path);
}

} // namespace

// The first pass writes nothing and only counts, so Triples is filled even when all three files
// already exist; the subjects are deterministic, so the count matches what the files hold.
TTripleFiles WriteTripleFiles(const std::string& folder, long triples) {
  std::filesystem::create_directories(folder);
  const std::string stem =
      (std::filesystem::path(folder) / ("triples-" + std::to_string(triples))).string();
  TTripleFiles files{stem + ".nt", stem + ".ttl", stem + ".nq", 0};
  ForEachSubject(triples, [&](const TSubject& s) {
    files.Triples += CountTriples(s);
    // The returned count lets ForEachSubject stop at the same subject as the writing passes.
    return CountTriples(s);
  });
  long blank = 0;
  WriteFile(files.NTriples, "",
            [&](std::ostream& out, const TSubject& s) { return WriteLines(out, s, blank, ""); },
            triples);
  long subjects = 0;
  // Resetting the counter gives the N-Quads file the same blank labels as the N-Triples file.
  blank = 0;
  WriteFile(files.NQuads, "",
            [&](std::ostream& out, const TSubject& s) {
              // Counts places, organisations and people alike; subjects 0 to 99 go to graph0, 100
              // to 199 to graph1, and so on.
              const std::string graph = kData + "graph" + std::to_string(subjects++ / 100);
              return WriteLines(out, s, blank, graph);
            },
            triples);
  // Only the Turtle file needs the prefix header, and WriteStatement already matches the writer's
  // signature.
  WriteFile(files.Turtle,
            "@prefix schema: <" + kSchema + "> .\n@prefix data: <" + kData +
                "> .\n@prefix xsd: <" + kXsd + "> .\n\n",
            WriteStatement, triples);
  return files;
}

} // namespace bench
