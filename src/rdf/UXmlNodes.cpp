// libxml2 node helpers.
#include "rdf/UXmlNodes.h"

#include "platform/Text.h"

namespace {

// Null libxml2 strings read as empty.
std::string_view Text(const xmlChar* text) {
  return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

const char* const kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

} // namespace

std::string QualifiedName(const xmlNs* ns, const xmlChar* name) {
  std::string qualified(Text(ns ? ns->prefix : nullptr));
  if (!qualified.empty())
    qualified += ':';
  return qualified.append(Text(name));
}

// Concatenates with no separator: an href of "A#" and a name of "p" give "A#p".
std::string ExpandedName(const xmlNs* ns, const xmlChar* name) {
  return std::string(Text(ns ? ns->href : nullptr)).append(Text(name));
}

// No children gives an empty value. A single text child is read directly; otherwise entity
// references are resolved into one string and the libxml2 buffer is freed.
std::string AttributeValue(const xmlAttr* attribute) {
  const xmlNode* value = attribute->children;
  if (!value)
    return {};
  if (value->type == XML_TEXT_NODE && !value->next)
    return std::string(Text(value->content));
  xmlChar* text = xmlNodeListGetString(attribute->doc, value, 1);
  std::string result(Text(text));
  xmlFree(text);
  return result;
}

// A namespaced attribute counts only when its href is the XML namespace; an unnamespaced one
// counts by its name prefix.
bool IsXmlAttribute(const xmlAttr* attribute) {
  if (attribute->ns)
    return Text(attribute->ns->href) == kXmlNamespace;
  return platform::StartsText("xml", Text(attribute->name));
}

// A null ns matches only attributes without a namespace. The first match in attribute order is
// returned.
const xmlAttr* FindAttribute(const xmlNode* element, const char* ns, std::string_view name) {
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    const bool sameNamespace =
        ns ? attribute->ns && Text(attribute->ns->href) == ns : attribute->ns == nullptr;
    if (sameNamespace && Text(attribute->name) == name)
      return attribute;
  }
  return nullptr;
}

// Concatenates only direct text and CDATA children; grandchildren and entity reference nodes are
// skipped.
std::string OwnText(const xmlNode* element) {
  std::string text;
  for (const xmlNode* child = element->children; child; child = child->next)
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
      text += Text(child->content);
  return text;
}

// Text and comments do not count; the first element child ends the search.
bool HasChildElements(const xmlNode* element) {
  for (const xmlNode* child = element->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE)
      return true;
  return false;
}
