// Streaming RDF/XML descriptions on libxml2's push parser.
#include "rdf/UXmlDescriptionStream.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>

#include "platform/Exception.h"
#include "platform/Text.h"
#include "rdf/UXmlRdfNames.h"

namespace {

// The stream whose document is being parsed on this thread, told about
// the entities that are refused.
thread_local TXmlDescriptionStream* tParsing = nullptr;

// Refuses every external entity and DTD: a document must not make the
// program read other files or the network.
xmlParserInputPtr NoExternalEntities(const char* url, const char*, xmlParserCtxtPtr) {
  if (tParsing)
    tParsing->EntityRefused(url ? url : "");
  return nullptr;
}

// Marks the stream as the one being parsed while it lives.
class TParsing {
public:
  explicit TParsing(TXmlDescriptionStream* stream) : FOuter(tParsing) { tParsing = stream; }
  ~TParsing() { tParsing = FOuter; }
  TParsing(const TParsing&) = delete;
  TParsing& operator=(const TParsing&) = delete;

private:
  TXmlDescriptionStream* FOuter;
};

void InitParser() {
  static const bool done = [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(NoExternalEntities);
    return true;
  }();
  (void)done;
}

bool IsBlank(const xmlChar* text) {
  return !text || platform::TrimView(reinterpret_cast<const char*>(text)).empty();
}

// An element that is an rdf:Description or names its subject (its
// attributes are read with its start tag).
bool IsDescription(const xmlNode* element) {
  if (RdfNameOf(element->ns, element->name) == "Description")
    return true;
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    const std::string_view name = RdfNameOf(attribute->ns, attribute->name);
    if (name == "about" || name == "ID" || name == "nodeID")
      return true;
  }
  return false;
}

constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_NOCDATA | XML_PARSE_NOERROR |
                         XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;

// Elements with more attributes than this get them in one pass: the
// library appends each to the end of the list it walks.
constexpr int kFewAttributes = 32;

// Adds the attributes of an element's start tag (five pointers each:
// local name, prefix, namespace, value, value end) to it in one pass.
void AddAttributes(xmlParserCtxtPtr parser, xmlNodePtr element, int count,
                   const xmlChar** attributes) {
  xmlAttrPtr last = element->properties;
  while (last && last->next)
    last = last->next;
  for (int i = 0; i < count; ++i) {
    const xmlChar** attribute = attributes + 5 * i;
    auto* added = static_cast<xmlAttrPtr>(xmlMalloc(sizeof(xmlAttr)));
    if (!added)
      return;
    std::memset(added, 0, sizeof(xmlAttr));
    added->type = XML_ATTRIBUTE_NODE;
    added->name = parser->dict ? xmlDictLookup(parser->dict, attribute[0], -1)
                               : xmlStrdup(attribute[0]);
    added->ns = attribute[1] ? xmlSearchNs(element->doc, element, attribute[1]) : nullptr;
    added->parent = element;
    added->doc = element->doc;
    xmlNodePtr text = xmlNewDocTextLen(element->doc, attribute[3],
                                       static_cast<int>(attribute[4] - attribute[3]));
    if (text) {
      text->parent = reinterpret_cast<xmlNodePtr>(added);
      added->children = added->last = text;
    }
    if (last) {
      last->next = added;
      added->prev = last;
    } else {
      element->properties = added;
    }
    last = added;
  }
}

} // namespace

TXmlDescriptionStream::TXmlDescriptionStream(const std::string& fileName, TWarn warn)
    : FFileName(fileName), FWarn(std::move(warn)), FChunk(64 * 1024) {
  InitParser();
  const TParsing parsing(this);
  FInput.reset(std::fopen(fileName.c_str(), "rb"));
  if (!FInput)
    throw EInOutError("Cannot open file \"" + fileName + "\". " + std::strerror(errno));
  xmlSAXHandler sax;
  xmlSAXVersion(&sax, 2);
  sax.startElementNs = &TXmlDescriptionStream::StartElement;
  sax.endElementNs = &TXmlDescriptionStream::EndElement;
  sax.serror = [](void* context, xmlErrorPtr error) {
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    static_cast<TXmlDescriptionStream*>(parser->_private)
        ->ErrorFound(error->level, error->message ? error->message : "parse error", error->line);
  };
  FParser = {xmlCreatePushParserCtxt(&sax, nullptr, nullptr, 0, fileName.c_str()),
             [](xmlParserCtxt* parser) {
               xmlFreeDoc(parser->myDoc);
               xmlFreeParserCtxt(parser);
             }};
  if (!FParser)
    throw Exception("Cannot create an XML parser.");
  xmlCtxtUseOptions(FParser.get(), kOptions);
  FParser->_private = this;
  FParser->linenumbers = 1;
  while (!FRoot && FError.empty() && Feed()) {
  }
  // A fault after the root's start is raised where the descriptions before
  // it are used up.
  if (!FRoot && !FError.empty())
    Fail();
}

TXmlDescriptionStream::~TXmlDescriptionStream() {
  FreeHandedOut();
  for (xmlNode* description : FReady)
    if (description != FRoot)
      xmlFreeNode(description);
}

void TXmlDescriptionStream::ErrorFound(int level, const std::string& message, int line) {
  const std::string text = platform::Trim(message);
  if (level == XML_ERR_FATAL) {
    if (FError.empty()) {
      FError = text;
      FErrorLine = line;
    }
    return;
  }
  if (level == XML_ERR_ERROR) {
    // Should the parser stop without a fatal error, this is why.
    FLastError = text;
    FLastErrorLine = line;
  }
  if (FWarn)
    FWarn(line, "XML: " + text);
}

void TXmlDescriptionStream::StartElement(void* context, const xmlChar* localName,
                                         const xmlChar* prefix, const xmlChar* uri,
                                         int namespaceCount, const xmlChar** namespaces,
                                         int attributeCount, int defaultedCount,
                                         const xmlChar** attributes) {
  auto* parser = static_cast<xmlParserCtxtPtr>(context);
  auto& stream = *static_cast<TXmlDescriptionStream*>(parser->_private);
  const bool many = attributeCount > kFewAttributes;
  xmlSAX2StartElementNs(context, localName, prefix, uri, namespaceCount, namespaces,
                        many ? 0 : attributeCount, many ? 0 : defaultedCount,
                        many ? nullptr : attributes);
  xmlNodePtr element = parser->node;
  if (!element || element->type != XML_ELEMENT_NODE)
    return;
  if (many)
    AddAttributes(parser, element, attributeCount, attributes);
  ++stream.FDepth;
  if (stream.FDepth == 1) {
    stream.FRoot = element;
    stream.FStreamed = RdfNameOf(element->ns, element->name) == "RDF";
  } else if (stream.FDepth == 2 && !stream.FStreamed && IsDescription(element)) {
    stream.StartStreaming();
  }
}

void TXmlDescriptionStream::EndElement(void* context, const xmlChar* localName,
                                       const xmlChar* prefix, const xmlChar* uri) {
  auto* parser = static_cast<xmlParserCtxtPtr>(context);
  auto& stream = *static_cast<TXmlDescriptionStream*>(parser->_private);
  xmlNodePtr ended = parser->node;
  xmlSAX2EndElementNs(context, localName, prefix, uri);
  --stream.FDepth;
  if (stream.FDepth == 1 && stream.FStreamed && ended)
    stream.Completed(ended);
  else if (stream.FDepth == 0 && stream.FStreamed && stream.FRoot)
    stream.DropTextBetween(); // after the last description
  else if (stream.FDepth == 0 && stream.FRoot)
    stream.FReady.push_back(stream.FRoot); // the root is the one description
}

void TXmlDescriptionStream::StartStreaming() {
  FStreamed = true;
  // The children before this one are descriptions too (its start tag is
  // open: it is not among them yet as a whole).
  for (xmlNode* child = FRoot->children; child && child != FParser->node;) {
    xmlNode* next = child->next;
    if (child->type == XML_ELEMENT_NODE) {
      xmlUnlinkNode(child);
      FReady.push_back(child);
    }
    child = next;
  }
}

void TXmlDescriptionStream::Completed(xmlNode* child) {
  DropTextBetween();
  xmlUnlinkNode(child);
  FReady.push_back(child);
}

void TXmlDescriptionStream::DropTextBetween() {
  for (xmlNode* child = FRoot->children; child;) {
    xmlNode* next = child->next;
    if (child->type != XML_ELEMENT_NODE) {
      if (child->type == XML_TEXT_NODE && FWarn && !IsBlank(child->content))
        FWarn(LineOf(child), "text between descriptions left out");
      xmlUnlinkNode(child);
      xmlFreeNode(child);
    }
    child = next;
  }
}

bool TXmlDescriptionStream::Feed() {
  if (FFed)
    return false;
  const size_t read = std::fread(FChunk.data(), 1, FChunk.size(), FInput.get());
  if (read == 0 && std::ferror(FInput.get()))
    throw EInOutError("Cannot read file \"" + FFileName + "\". " + std::strerror(errno));
  FFed = read == 0;
  xmlParseChunk(FParser.get(), FChunk.data(), static_cast<int>(read), FFed ? 1 : 0);
  // The tree builder reports running out of room (a text beyond what the
  // parser takes) to no handler of this parser: it only stops.
  if (FError.empty() && FParser->errNo == XML_ERR_NO_MEMORY) {
    FError = "huge text node";
    FErrorLine = FParser->input ? FParser->input->line : 0;
  }
  return true;
}

bool TXmlDescriptionStream::Fill() {
  while (FReady.empty() && FError.empty() && Feed()) {
  }
  if (!FReady.empty())
    return true;
  FEnded = true;
  if (!FError.empty() || (FFed && !FParser->wellFormed))
    Fail();
  return false;
}

void TXmlDescriptionStream::FreeHandedOut() {
  if (FHandedOut && FHandedOut != FRoot)
    xmlFreeNode(FHandedOut);
  FHandedOut = nullptr;
}

std::vector<std::pair<std::string, std::string>> TXmlDescriptionStream::RootAttributes() const {
  std::vector<std::pair<std::string, std::string>> attributes;
  if (!FRoot)
    return attributes;
  const auto text = [](const xmlChar* value) {
    return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
  };
  for (const xmlNs* ns = FRoot->nsDef; ns; ns = ns->next)
    attributes.emplace_back(ns->prefix ? "xmlns:" + text(ns->prefix) : "xmlns", text(ns->href));
  for (const xmlAttr* attribute = FRoot->properties; attribute; attribute = attribute->next) {
    xmlChar* value = xmlNodeListGetString(FRoot->doc, attribute->children, 1);
    const std::string name = attribute->ns && attribute->ns->prefix
                                 ? text(attribute->ns->prefix) + ":" + text(attribute->name)
                                 : text(attribute->name);
    attributes.emplace_back(name, text(value));
    xmlFree(value);
  }
  return attributes;
}

bool TXmlDescriptionStream::HasNext() {
  const TParsing parsing(this);
  FreeHandedOut();
  return !FEnded && Fill();
}

xmlNode* TXmlDescriptionStream::Next() {
  const TParsing parsing(this);
  FreeHandedOut();
  if (FEnded || !Fill())
    return nullptr;
  FHandedOut = FReady.front();
  FReady.pop_front();
  return FHandedOut;
}

bool TXmlDescriptionStream::Skip() {
  return Next() != nullptr;
}

void TXmlDescriptionStream::EntityRefused(const std::string& url) {
  if (FWarn)
    FWarn(FParser && FParser->input ? FParser->input->line : 0,
          "the external entity '" + url + "' is not read");
}

int TXmlDescriptionStream::LineOf(const xmlNode* node) {
  return static_cast<int>(xmlGetLineNo(node));
}

void TXmlDescriptionStream::Fail() {
  const bool fatal = !FError.empty();
  std::string message = fatal ? FError : FLastError.empty() ? "parse error" : FLastError;
  // libxml2 takes no text of more than 10,000,000 bytes (lifting that limit
  // would lift its guards against entity bombs and deep nesting too).
  if (message.find("huge text node") != std::string::npos)
    message =
        "a text of more than 10,000,000 bytes, the most the XML parser reads (" + message + ")";
  if (const int line = fatal ? FErrorLine : FLastErrorLine; line > 0)
    message += " (line " + std::to_string(line) + ")";
  FEnded = true;
  throw Exception("XML error in " + FFileName + ": " + message);
}
