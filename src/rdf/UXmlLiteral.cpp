// XML literals in exclusive canonical form.
#include "rdf/UXmlLiteral.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Null libxml2 strings read as empty, so callers need no null checks on prefix, href, content or
// name.
std::string_view Text(const xmlChar* text) {
  return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

// & and < are escaped everywhere; > only in text; quote, tab and newline only in attribute values;
// carriage return in both. For example, a<b>"c becomes a&lt;b&gt;"c as text and a&lt;b>&quot;c as
// an attribute value.
void AppendEscaped(std::string& out, std::string_view text, bool inAttribute) {
  for (const char c : text) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += inAttribute ? ">" : "&gt;";
      break;
    case '"':
      out += inAttribute ? "&quot;" : "\"";
      break;
    case '\t':
      out += inAttribute ? "&#x9;" : "\t";
      break;
    case '\n':
      out += inAttribute ? "&#xA;" : "\n";
      break;
    case '\r':
      out += "&#xD;";
      break;
    default:
      out += c;
    }
  }
}

// Writes nodes, keeping the namespace declarations in force in the output.
class TCanonicalWriter {
public:
  // Collects the written form across calls and is never cleared here, so one writer serves one
  // literal.
  std::string Out;

  // Writes every child in document order but not the parent's own tags, which is how the literal
  // holds only the content.
  void WriteChildren(const xmlNode* parent) {
    for (const xmlNode* child = parent->children; child; child = child->next)
      WriteNode(child);
  }

private:
  using TNamespace = std::pair<std::string, std::string>; // prefix, IRI

  // CDATA is written as escaped text, so its markers disappear. A processing instruction with
  // empty content gets no space, as in <?pi?>.
  void WriteNode(const xmlNode* node) {
    switch (node->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
      AppendEscaped(Out, Text(node->content), false);
      break;
    case XML_ELEMENT_NODE:
      WriteElement(node);
      break;
    case XML_PI_NODE:
      Out += "<?";
      Out += Text(node->name);
      if (!Text(node->content).empty()) {
        Out += ' ';
        Out += Text(node->content);
      }
      Out += "?>";
      break;
    default:
      break; // comments and the rest are not part of the canonical form
    }
  }

  // The IRI the output binds prefix to; empty when unbound.
  std::string InForce(const std::string& prefix) const {
    // Searches from the newest entry back, so an inner element's binding of a prefix shadows an
    // outer one.
    for (auto it = FInForce.rbegin(); it != FInForce.rend(); ++it)
      if (it->first == prefix)
        return it->second;
    return {};
  }

  // Declares what an element or its attributes use and the output has not bound.
  void Use(const xmlNs* ns, std::vector<TNamespace>& declared) {
    // A name in no namespace gives an empty prefix and an empty IRI. That matches an unbound
    // default, so nothing is declared for it.
    const std::string prefix(Text(ns ? ns->prefix : nullptr));
    const std::string iri(Text(ns ? ns->href : nullptr));
    if (prefix == "xml" || InForce(prefix) == iri)
      return;
    // A prefix already declared on this element keeps its first IRI.
    for (const auto& entry : declared)
      if (entry.first == prefix)
        return;
    declared.emplace_back(prefix, iri);
  }

  void WriteElement(const xmlNode* element) {
    std::vector<TNamespace> declared;
    Use(element->ns, declared);
    // Each entry pairs its sort key (IRI, local name) with the rendered text. Pairs compare key
    // first, so the sort orders by IRI, then by local name, with an empty IRI first.
    std::vector<std::pair<std::pair<std::string, std::string>, std::string>> attributes;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
      // Unprefixed attributes are in no namespace and need no declaration.
      if (attribute->ns)
        Use(attribute->ns, declared);
      // With inLine set, entity references are resolved into the value. The returned buffer is
      // libxml2's and is released with xmlFree below.
      xmlChar* value = xmlNodeListGetString(element->doc, attribute->children, 1);
      const std::string name =
          attribute->ns && attribute->ns->prefix
              ? std::string(Text(attribute->ns->prefix)) + ":" + std::string(Text(attribute->name))
              : std::string(Text(attribute->name));
      // Sorted by namespace IRI, then local name; no namespace first.
      attributes.push_back({{std::string(Text(attribute->ns ? attribute->ns->href : nullptr)),
                             std::string(Text(attribute->name))},
                            name + "=\"" + Escaped(Text(value)) + "\""});
      xmlFree(value);
    }
    // Sorted by prefix, so the default declaration (empty prefix) comes first.
    std::sort(declared.begin(), declared.end());
    std::sort(attributes.begin(), attributes.end());

    const std::string name = QualifiedName(element);
    Out += '<';
    Out += name;
    for (const auto& [prefix, iri] : declared) {
      Out += prefix.empty() ? " xmlns=\"" : " xmlns:" + prefix + "=\"";
      AppendEscaped(Out, iri, true);
      Out += '"';
    }
    for (const auto& attribute : attributes) {
      Out += ' ';
      Out += attribute.second;
    }
    Out += '>';
    // Children see this element's declarations, and the resize removes them again so siblings do
    // not. With 2 bindings in force and 1 declared here, the children see 3 and the next sibling
    // sees 2.
    const size_t inForce = FInForce.size();
    FInForce.insert(FInForce.end(), declared.begin(), declared.end());
    WriteChildren(element);
    FInForce.resize(inForce);
    // Always a separate end tag, even for an empty element: <a></a>.
    Out += "</" + name + ">";
  }

  static std::string Escaped(std::string_view text) {
    std::string escaped;
    AppendEscaped(escaped, text, true);
    return escaped;
  }

  static std::string QualifiedName(const xmlNode* element) {
    std::string name(Text(element->ns ? element->ns->prefix : nullptr));
    if (!name.empty())
      name += ':';
    return name + std::string(Text(element->name));
  }

  std::vector<TNamespace> FInForce;
};

} // namespace

// Starts with no bindings in force, so each used namespace is declared on the outermost written
// element that uses it.
std::string XmlLiteralOf(const xmlNode* element) {
  TCanonicalWriter writer;
  writer.WriteChildren(element);
  return writer.Out;
}
