// RDF format table and IRI utilities.
#include "rdf/URdfUtil.h"

#include <filesystem>
#include <utility>

#include "platform/Text.h"
#include "platform/UFileUtil.h"
#include "platform/UStringUtil.h"

// Takes the extension without its dot and lowercased, then looks it up in the table. For example,
// "Data.TTL" gives ".TTL", then "ttl", then "turtle". A name without an extension gives an empty
// extension, which matches no entry, so the result is "".
std::string GetRdfFormat(const std::string& fileName) {
  static const std::pair<const char*, const char*> kFormats[] = {
      {"n3", "n3"},      {"ttl", "turtle"},    {"nt", "ntriples"}, {"ntriples", "ntriples"},
      {"nq", "nquads"},  {"jsonld", "jsonld"}, {"json", "jsonld"}, {"trix", "trix"},
      {"xhtml", "rdfa"}, {"html", "rdfa"},     {"svg", "rdfa"},    {"trig", "trig"},
      {"rdf", "xml"},    {"rdfs", "xml"},      {"owl", "xml"},     {"xml", "xml"},
  };
  // std::filesystem takes the extension from the last dot, so "a.tar.nt" gives ".nt" and is read
  // as ntriples.
  std::string extension = std::filesystem::path(fileName).extension().string();
  if (!extension.empty())
    extension = platform::LowerCase(extension.substr(1));
  for (const auto& [ext, format] : kFormats)
    if (extension == ext)
      return format;
  // Guessing RDF/XML for any other name gave XML errors about files of
  // another syntax: an unknown extension has no format.
  return "";
}

// The result is a view into text and is valid only as long as text is.
std::string_view StripAngleBracketsView(std::string_view text) {
  if (text.size() < 2 || text.front() != '<' || text.back() != '>')
    return text;
  // The text after the first "<" up to the first ">" after it.
  const std::string_view inner = text.substr(1);
  // Only the text up to the first ">" is kept. "<a>b>" gives "a", and "<>" gives an empty view.
  return inner.substr(0, inner.find('>'));
}

std::string StripAngleBrackets(const std::string& text) {
  return std::string(StripAngleBracketsView(text));
}

std::string GetShortName(std::string_view text) {
  // Cut down as a view: only the short name itself is made a string.
  std::string_view name = StripAngleBracketsView(text);
  if (const size_t http = name.find("http://"); http != std::string_view::npos)
    name.remove_prefix(http + 7);
  else if (const size_t https = name.find("https://"); https != std::string_view::npos)
    name.remove_prefix(https + 8);
  const auto after = [&](size_t pos) { return std::string(name.substr(pos + 1)); };
  if (const size_t hash = name.rfind('#'); hash != std::string_view::npos)
    return after(hash);
  if (name.starts_with(':') || name.starts_with('@'))
    return after(0);
  // Only the first colon changes: "a:b:c" gives "a_b:c". The scheme was already cut, so the colon
  // of "http:" never reaches here.
  if (const size_t colon = name.find(':'); colon != std::string_view::npos)
    return std::string(name).replace(colon, 1, "_");
  if (const size_t slash = name.rfind('/'); slash != std::string_view::npos)
    return after(slash);
  return std::string(name);
}

// A "#" anywhere wins over "/", even when a "/" comes after it.
std::string GetIriFileName(const std::string& text) {
  std::string name = text;
  if (text.find('#') != std::string::npos)
    name = TextAfterLast(text, "#");
  else if (text.find('/') != std::string::npos)
    name = TextAfterLast(text, "/");
  return FileNameWithoutExt(name);
}

std::string RemoveLineComment(const std::string& line) {
  const size_t hash = line.find('#');
  if (hash == std::string::npos)
    return line;
  const std::string before = line.substr(0, hash);
  const std::string after = line.substr(hash + 1);
  if (before.find_first_of(";.") != std::string::npos && after.find('>') == std::string::npos)
    return platform::Trim(before);
  return line;
}
