// An RDF/XML file read as a stream of top-level descriptions: libxml2's
// streaming reader hands over one child element of rdf:RDF at a time, its
// subtree built in memory only until the next one is asked for, so that
// memory is bounded by the largest description, not by the file. A
// document whose root is not rdf:RDF is read whole; its root is the one
// description, or, when its children look like descriptions, each child.
//
// Reading uses no network and no external entity or DTD, expands the
// entities of the internal DTD within the library's limits and merges
// CDATA sections into text.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <libxml/tree.h>

typedef struct _xmlTextReader xmlTextReader;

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
  // children only as far as they were read); nullptr for no root, and
  // once a root that is no rdf:RDF has handed out all its descriptions.
  xmlNode* Root() const { return FRoot; }
  // The root's namespace declarations ("xmlns:foaf", "xmlns"), then its
  // attributes, with their values.
  std::vector<std::pair<std::string, std::string>> RootAttributes() const;

  // Whether a further description follows (reading up to its start).
  bool HasNext();
  // The next description, whole; it lives until the next call. nullptr
  // at the end of the document.
  xmlNode* Next();
  // Passes over the next description without building it; false at the end.
  bool Skip();

  // The line where an element starts.
  static int LineOf(const xmlNode* node);

  // Told by the entity loader, which refuses every external entity.
  void EntityRefused(const std::string& url);

private:
  // Moves the reader to the start of the next child element of the root.
  bool Advance();
  // Reads on; false at the end of the document.
  bool Read();
  // Takes a description from the root read whole.
  xmlNode* NextOfWholeRoot();
  // Reads past a root read whole, whose descriptions are all handed out.
  void FinishWholeRoot();
  [[noreturn]] void Fail();

  std::string FFileName;
  TWarn FWarn;
  // The file, read by the reader's callbacks; it outlives the reader.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> FInput{nullptr, &std::fclose};
  std::unique_ptr<xmlTextReader, void (*)(xmlTextReader*)> FReader{nullptr, nullptr};
  xmlNode* FRoot = nullptr;
  bool FStreamed = false;   // the root is rdf:RDF: its children come one by one
  bool FPositioned = false; // the reader stands on the start of a description
  bool FEnded = false;
  bool FInDescription = false; // the reader is inside the last description handed out
  // A root read whole: its descriptions, and how many were handed out.
  std::vector<xmlNode*> FWholeDescriptions;
  size_t FWholeNext = 0;
  std::string FError; // the first fatal error
  int FErrorLine = 0;
  std::string FLastError; // the last other error
  int FLastErrorLine = 0;
};
