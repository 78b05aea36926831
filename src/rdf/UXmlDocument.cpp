// XML documents on libxml2.
#include "rdf/UXmlDocument.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include "platform/Exception.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace {

// Refuses every external entity and DTD: a document must not make the
// program read other files or the network.
xmlParserInputPtr NoExternalEntities(const char*, const char*, xmlParserCtxtPtr) {
  // Returning null makes the parser fail to load the entity; the document itself is read from
  // memory, so this loader is asked only for external entities and DTDs.
  return nullptr;
}

// The static initializer runs once per process, even with concurrent first calls, and the loader
// it sets is global, so it holds for every parser created afterwards.
void InitParser() {
  static const bool done = [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(NoExternalEntities);
    return true;
  }();
  (void)done;
}

std::string Text(const xmlChar* text) {
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// Without a prefix (no namespace or the default one) only the local name is returned: "name"
// rather than "foaf:name".
std::string QualifiedName(const xmlNs* ns, const xmlChar* name) {
  return ns && ns->prefix ? Text(ns->prefix) + ":" + Text(name) : Text(name);
}

} // namespace

std::unique_ptr<TXmlDocument> TXmlDocument::LoadFromFile(const std::string& fileName) {
  InitParser();
  std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context(xmlNewParserCtxt(),
                                                                       &xmlFreeParserCtxt);
  if (!context)
    throw Exception("Cannot create an XML parser.");
  // NOENT substitutes entity references with their text, NOCDATA turns CDATA into plain text, and
  // NOERROR/NOWARNING keep the library from printing; faults are read from the context instead.
  const int options = XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_NOCDATA | XML_PARSE_NOERROR |
                      XML_PARSE_NOWARNING;
  // The document is read here, so that the entity loader, which refuses
  // everything, is never asked for it.
  const std::string bytes = platform::ReadFileBytes(fileName);
  xmlDoc* document = xmlCtxtReadMemory(context.get(), bytes.data(), static_cast<int>(bytes.size()),
                                       fileName.c_str(), nullptr, options);
  if (!document) {
    // The context's last error gives the message; the line is added only when the library knows it
    // (above zero).
    const xmlError* error = xmlCtxtGetLastError(context.get());
    std::string message = error && error->message ? platform::Trim(error->message) : "parse error";
    if (error && error->line > 0)
      message += " (line " + std::to_string(error->line) + ")";
    throw Exception("XML error in " + fileName + ": " + message);
  }
  return std::unique_ptr<TXmlDocument>(new TXmlDocument(document));
}

// Frees the whole tree, so every node handed out by Root and the helpers below dies with this
// object.
TXmlDocument::~TXmlDocument() {
  xmlFreeDoc(FDocument);
}

xmlNode* TXmlDocument::Root() const {
  return xmlDocGetRootElement(FDocument);
}

// Text, comment and other non-element children are skipped.
std::vector<xmlNode*> ChildElements(const xmlNode* element) {
  std::vector<xmlNode*> children;
  for (xmlNode* child = element->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE)
      children.push_back(child);
  return children;
}

std::string ElementName(const xmlNode* element) {
  return QualifiedName(element->ns, element->name);
}

std::string ElementText(const xmlNode* element) {
  std::string text;
  // Direct text children are joined before trimming: for "a<b/>c" the result is "ac".
  for (const xmlNode* child = element->children; child; child = child->next)
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE)
      text += Text(child->content);
  return platform::Trim(text);
}

std::vector<std::pair<std::string, std::string>> ElementAttributes(const xmlNode* element,
                                                                   bool withNamespaces) {
  std::vector<std::pair<std::string, std::string>> attributes;
  if (withNamespaces)
    for (const xmlNs* ns = element->nsDef; ns; ns = ns->next)
      attributes.emplace_back(ns->prefix ? "xmlns:" + Text(ns->prefix) : "xmlns", Text(ns->href));
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    // With inLine set to 1, the value's text children are joined into a new string, which is freed
    // once copied; a null value gives "".
    xmlChar* value = xmlNodeListGetString(element->doc, attribute->children, 1);
    attributes.emplace_back(QualifiedName(attribute->ns, attribute->name), Text(value));
    xmlFree(value);
  }
  return attributes;
}
