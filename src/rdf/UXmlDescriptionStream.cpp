// Streaming RDF/XML descriptions on libxml2's xmlTextReader.
#include "rdf/UXmlDescriptionStream.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlreader.h>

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

// The document itself is read through these callbacks, so that the entity
// loader, which refuses everything, is never asked for it.
int ReadInput(void* context, char* buffer, int length) {
  auto* file = static_cast<std::FILE*>(context);
  const size_t read = std::fread(buffer, 1, static_cast<size_t>(length), file);
  return read == 0 && std::ferror(file) ? -1 : static_cast<int>(read);
}

int CloseInput(void*) {
  return 0; // the stream closes the file itself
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

using TReader = std::unique_ptr<xmlTextReader, void (*)(xmlTextReader*)>;

TReader OpenReader(std::FILE* input, const std::string& fileName) {
  TReader reader{xmlReaderForIO(ReadInput, CloseInput, input, fileName.c_str(), nullptr, kOptions),
                 &xmlFreeTextReader};
  if (!reader)
    throw Exception("Cannot create an XML reader.");
  return reader;
}

// A root that is not rdf:RDF holds descriptions when one of its children
// is a description; else it is a description itself. Told by a pass of
// its own that builds no tree and stops at the first such child, so that
// such a root is streamed like rdf:RDF. A fault ends the pass quietly:
// the reading proper reports it.
bool ChildrenAreDescriptions(const std::string& fileName) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> input(std::fopen(fileName.c_str(), "rb"),
                                                        &std::fclose);
  if (!input)
    return false;
  const TParsing parsing(nullptr); // refused entities are reported by the reading proper
  TReader reader = OpenReader(input.get(), fileName);
  xmlTextReaderSetStructuredErrorHandler(reader.get(), [](void*, xmlErrorPtr) {}, nullptr);
  int result = xmlTextReaderRead(reader.get());
  while (result > 0) {
    const int depth = xmlTextReaderDepth(reader.get());
    if (depth == 1 && xmlTextReaderNodeType(reader.get()) == XML_READER_TYPE_ELEMENT) {
      if (IsDescription(xmlTextReaderCurrentNode(reader.get())))
        return true;
      result = xmlTextReaderNext(reader.get());
    } else {
      result = xmlTextReaderRead(reader.get());
    }
  }
  return false;
}

} // namespace

TXmlDescriptionStream::TXmlDescriptionStream(const std::string& fileName, TWarn warn)
    : FFileName(fileName), FWarn(std::move(warn)) {
  InitParser();
  const TParsing parsing(this);
  FInput.reset(std::fopen(fileName.c_str(), "rb"));
  if (!FInput)
    throw EInOutError("Cannot open file \"" + fileName + "\". " + std::strerror(errno));
  FReader = OpenReader(FInput.get(), fileName);
  xmlTextReaderSetStructuredErrorHandler(
      FReader.get(),
      [](void* self, xmlErrorPtr error) {
        auto& stream = *static_cast<TXmlDescriptionStream*>(self);
        const std::string message = platform::Trim(error->message ? error->message : "parse error");
        if (error->level == XML_ERR_FATAL) {
          if (stream.FError.empty()) {
            stream.FError = message;
            stream.FErrorLine = error->line;
          }
          return;
        }
        if (error->level == XML_ERR_ERROR) {
          // Should the reader stop without a fatal error, this is why.
          stream.FLastError = message;
          stream.FLastErrorLine = error->line;
        }
        if (stream.FWarn)
          stream.FWarn(error->line, "XML: " + message);
      },
      this);
  while (true) {
    if (!Read())
      return; // no root element
    if (xmlTextReaderNodeType(FReader.get()) == XML_READER_TYPE_ELEMENT)
      break;
  }
  FRoot = xmlTextReaderCurrentNode(FReader.get());
  if (RdfNameOf(FRoot->ns, FRoot->name) == "RDF" || ChildrenAreDescriptions(fileName)) {
    FStreamed = true;
    return;
  }
  // The root is the one description.
  FRoot = xmlTextReaderExpand(FReader.get());
  if (!FRoot)
    Fail();
  FWholeDescriptions.push_back(FRoot);
}

TXmlDescriptionStream::~TXmlDescriptionStream() = default;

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
  if (FStreamed)
    return Advance();
  if (FWholeNext < FWholeDescriptions.size())
    return true;
  FinishWholeRoot();
  return false;
}

xmlNode* TXmlDescriptionStream::Next() {
  const TParsing parsing(this);
  if (!FStreamed)
    return NextOfWholeRoot();
  if (!Advance())
    return nullptr;
  xmlNode* description = xmlTextReaderExpand(FReader.get());
  if (!description)
    Fail();
  FPositioned = false;
  FInDescription = true;
  return description;
}

bool TXmlDescriptionStream::Skip() {
  const TParsing parsing(this);
  if (!FStreamed)
    return NextOfWholeRoot() != nullptr;
  if (!Advance())
    return false;
  FPositioned = false;
  FInDescription = true;
  return true;
}

xmlNode* TXmlDescriptionStream::NextOfWholeRoot() {
  if (FWholeNext < FWholeDescriptions.size())
    return FWholeDescriptions[FWholeNext++];
  FinishWholeRoot();
  return nullptr;
}

void TXmlDescriptionStream::FinishWholeRoot() {
  if (FEnded)
    return;
  // What follows the root must be well-formed too; reading on frees the root.
  FEnded = true;
  FRoot = nullptr;
  FWholeDescriptions.clear();
  while (xmlTextReaderNext(FReader.get()) > 0) {
  }
  if (!FError.empty())
    Fail();
}

bool TXmlDescriptionStream::Advance() {
  if (FEnded || !FRoot)
    return false;
  if (FPositioned)
    return true;
  int result = FInDescription ? xmlTextReaderNext(FReader.get()) : xmlTextReaderRead(FReader.get());
  FInDescription = false;
  while (true) {
    if (result < 0)
      Fail();
    if (result == 0)
      break;
    const int depth = xmlTextReaderDepth(FReader.get());
    const int type = xmlTextReaderNodeType(FReader.get());
    if (depth == 1 && type == XML_READER_TYPE_ELEMENT) {
      FPositioned = true;
      return true;
    }
    if (depth == 1 && type == XML_READER_TYPE_TEXT && FWarn &&
        !IsBlank(xmlTextReaderConstValue(FReader.get())))
      FWarn(xmlTextReaderGetParserLineNumber(FReader.get()), "text between descriptions left out");
    result = xmlTextReaderRead(FReader.get());
  }
  FEnded = true;
  if (!FError.empty())
    Fail();
  return false;
}

bool TXmlDescriptionStream::Read() {
  const int result = xmlTextReaderRead(FReader.get());
  if (result < 0 || !FError.empty())
    Fail();
  return result > 0;
}

void TXmlDescriptionStream::EntityRefused(const std::string& url) {
  if (FWarn)
    FWarn(xmlTextReaderGetParserLineNumber(FReader.get()),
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
