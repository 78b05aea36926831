// An RDF/XML file read as a stream of top-level descriptions: libxml2's
// push parser builds the tree of each child element of rdf:RDF as its text
// comes, and a child is handed out, and freed at the next call, once it is
// complete, so that memory is bounded by the largest description (and a
// chunk of the file), not by the file. A document whose root is not
// rdf:RDF is streamed the same way once one of its children looks like a
// description; else its root is the one description, read whole. The
// attributes of an element are added to its tree in one pass, whatever
// their number.
//
// Reading uses no network and no external entity or DTD, expands the
// entities of the internal DTD within the library's limits and merges
// CDATA sections into text.
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <libxml/tree.h>

#include <libxml/parser.h>

class TXmlDescriptionStream {
public:
  // Told about a fault the parser could read past: line and message.
  using TWarn = std::function<void(int line, std::string_view reason)>;

  // Opens the file and reads up to its root element. A document that is
  // not well-formed raises "XML error in <file>: <parser's message> (line N)",
  // here or when the description holding the fault is reached.
  TXmlDescriptionStream(const std::string& fileName, TWarn warn);
  ~TXmlDescriptionStream();
  TXmlDescriptionStream(const TXmlDescriptionStream&) = delete;
  TXmlDescriptionStream& operator=(const TXmlDescriptionStream&) = delete;

  // The root element (its attributes and namespaces are there, its
  // children only as far as they were read and not handed out); nullptr
  // for no root.
  xmlNode* Root() const { return FRoot; }
  // The root's namespace declarations ("xmlns:foaf", "xmlns"), then its
  // attributes, with their values.
  std::vector<std::pair<std::string, std::string>> RootAttributes() const;

  // Whether a further description follows (reading up to its end).
  bool HasNext();
  // The next description, whole; it lives until the next call. nullptr
  // at the end of the document.
  xmlNode* Next();
  // Passes over the next description; false at the end.
  bool Skip();

  // The line where an element starts.
  static int LineOf(const xmlNode* node);

  // Told by the entity loader, which refuses every external entity.
  void EntityRefused(const std::string& url);
  // Told by the parser about an error: its level, message and line.
  void ErrorFound(int level, const std::string& message, int line);

private:
  // Feeds the parser the next chunk of the file; false when it was all fed.
  bool Feed();
  // Feeds the parser until a description is complete or the file ends;
  // whether one is.
  bool Fill();
  // Frees the description handed out last.
  void FreeHandedOut();
  // The parser's callbacks.
  static void StartElement(void* context, const xmlChar* localName, const xmlChar* prefix,
                           const xmlChar* uri, int namespaceCount, const xmlChar** namespaces,
                           int attributeCount, int defaultedCount, const xmlChar** attributes);
  static void EndElement(void* context, const xmlChar* localName, const xmlChar* prefix,
                         const xmlChar* uri);
  // The root's children so far become descriptions, in order.
  void StartStreaming();
  // A child of the root is complete: it is taken out of the tree.
  void Completed(xmlNode* child);
  // Frees the root's children that are no elements (text between
  // descriptions), warning about those that are not blank.
  void DropTextBetween();
  [[noreturn]] void Fail();

  std::string FFileName;
  TWarn FWarn;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> FInput{nullptr, &std::fclose};
  // The parser and the document it builds.
  std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> FParser{nullptr, nullptr};
  std::vector<char> FChunk;
  xmlNode* FRoot = nullptr;
  int FDepth = 0;           // elements open
  bool FStreamed = false;   // the root's children come one by one
  bool FFed = false;        // the whole file was fed to the parser
  bool FEnded = false;      // every description was handed out
  std::deque<xmlNode*> FReady; // complete descriptions not handed out yet
  xmlNode* FHandedOut = nullptr;
  std::string FError; // the first fatal error
  int FErrorLine = 0;
  std::string FLastError; // the last other error
  int FLastErrorLine = 0;
};
