// IRI resolution.
#include "rdf/URdfIri.h"

#include <filesystem>

#include "rdf/URdfTermSyntax.h"

namespace {

struct TIriParts {
  std::string Scheme, Authority, Path, Query, Fragment;
  bool HasAuthority = false, HasQuery = false, HasFragment = false;
};

TIriParts SplitIri(const std::string& iri) {
  TIriParts parts;
  std::string rest = iri;
  if (IsAbsoluteIri(rest)) {
    parts.Scheme = rest.substr(0, rest.find(':'));
    rest = rest.substr(parts.Scheme.size() + 1);
  }
  if (const size_t hash = rest.find('#'); hash != std::string::npos) {
    parts.HasFragment = true;
    parts.Fragment = rest.substr(hash + 1);
    rest.resize(hash);
  }
  if (const size_t question = rest.find('?'); question != std::string::npos) {
    parts.HasQuery = true;
    parts.Query = rest.substr(question + 1);
    rest.resize(question);
  }
  if (rest.starts_with("//")) {
    parts.HasAuthority = true;
    const size_t slash = rest.find('/', 2);
    // The authority runs to the next "/" or to the end; with no "/" the path is empty.
    parts.Authority = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
    rest = slash == std::string::npos ? "" : rest.substr(slash);
  }
  parts.Path = rest;
  return parts;
}

std::string RemoveDotSegments(std::string input) {
  std::string output;
  // Example: "/a/b/../c/./d": "/a" and "/b" move to output, "/../" drops "/b", "/./" is cleared,
  // and the result is "/a/c/d".
  while (!input.empty()) {
    if (input.starts_with("../")) {
      input.erase(0, 3);
    } else if (input.starts_with("./") || input.starts_with("/./")) {
      input.erase(0, 2);
    } else if (input == "/.") {
      input = "/";
    } else if (input.starts_with("/../") || input == "/..") {
      // "/.." becomes "/", and "/../x" becomes "/x"; the last segment already in output is removed
      // either way.
      input = "/" + input.substr(input == "/.." ? 3 : 4);
      const size_t last = output.rfind('/');
      output.resize(last == std::string::npos ? 0 : last);
    } else if (input == "." || input == "..") {
      input.clear();
    } else {
      // Moves one segment, with its leading "/", from input to output.
      const size_t next = input.find('/', 1);
      output += input.substr(0, next);
      input = next == std::string::npos ? "" : input.substr(next);
    }
  }
  return output;
}

std::string JoinIri(const TIriParts& parts) {
  std::string iri = parts.Scheme.empty() ? "" : parts.Scheme + ":";
  if (parts.HasAuthority)
    iri += "//" + parts.Authority;
  iri += parts.Path;
  if (parts.HasQuery)
    iri += "?" + parts.Query;
  if (parts.HasFragment)
    iri += "#" + parts.Fragment;
  return iri;
}

// The base's path up to its last "/", followed by the reference's path.
std::string MergePaths(const TIriParts& base, const std::string& path) {
  if (base.HasAuthority && base.Path.empty())
    return "/" + path;
  return base.Path.substr(0, base.Path.rfind('/') + 1) + path;
}

} // namespace

bool NeedsResolving(std::string_view reference) {
  // An absolute reference with "/." or ":." may hold dot segments, so it is resolved as well.
  return !IsAbsoluteIri(reference) || reference.find("/.") != std::string_view::npos ||
         reference.find(":.") != std::string_view::npos;
}

std::string ResolveIri(const std::string& base, const std::string& reference) {
  // Most references are absolute IRIs without dot segments: they stand as they are.
  if (!NeedsResolving(reference))
    return reference;
  const TIriParts r = SplitIri(reference);
  TIriParts target;
  if (!r.Scheme.empty()) {
    target = r;
    target.Path = RemoveDotSegments(r.Path);
    return JoinIri(target);
  }
  const TIriParts b = SplitIri(base);
  target.Scheme = b.Scheme;
  if (r.HasAuthority) {
    target.HasAuthority = true;
    target.Authority = r.Authority;
    target.Path = RemoveDotSegments(r.Path);
    target.HasQuery = r.HasQuery;
    target.Query = r.Query;
  } else {
    target.HasAuthority = b.HasAuthority;
    target.Authority = b.Authority;
    if (r.Path.empty()) {
      target.Path = b.Path;
      target.HasQuery = r.HasQuery || b.HasQuery;
      target.Query = r.HasQuery ? r.Query : b.Query;
    } else {
      target.Path = RemoveDotSegments(r.Path.starts_with("/") ? r.Path : MergePaths(b, r.Path));
      target.HasQuery = r.HasQuery;
      target.Query = r.Query;
    }
  }
  // The fragment always comes from the reference, never from the base.
  target.HasFragment = r.HasFragment;
  target.Fragment = r.Fragment;
  return JoinIri(target);
}

std::string FileIri(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // If the path cannot be made absolute, it is used as given.
  if (error)
    absolute = path;
  absolute = absolute.lexically_normal();
  std::string iri = "file://";
  const std::string generic = absolute.generic_string();
  if (!generic.starts_with('/'))
    iri += '/'; // a drive letter
  for (const char c : generic) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are kept; forbidden ASCII characters and "#", "?" and "%" become "%" plus
    // two uppercase hex digits, e.g. a blank becomes "%20".
    if (byte >= 0x80 || (!IsForbiddenInIri(byte) && c != '#' && c != '?' && c != '%')) {
      iri += c;
    } else {
      iri += '%';
      iri += kHex[byte >> 4];
      iri += kHex[byte & 0xF];
    }
  }
  return iri;
}
