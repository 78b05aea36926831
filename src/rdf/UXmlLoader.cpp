// RDF/XML loader.
#include "rdf/UXmlLoader.h"

#include <cmath>

#include "platform/NameValueList.h"
#include "rdf/UMemTable.h"
#include "rdf/UXmlDocCache.h"

void TXmlLoader::Load() {
  FElementsRead = 0;
  FTripleCount = 0;
  FDocument = &TXmlDocCache::GetDocument(FFileName);
  FElements.clear();
  FRowEstimate = 0;
  if (!FDocument->Root())
    return;
  FElements = ChildElements(FDocument->Root());
  ReadNamespaces();
  ReadElements(LoadAll);
  if (FElementsRead > 0)
    FRowEstimate = static_cast<int>(
        std::lround(static_cast<double>(ElementCount()) / FElementsRead * FTripleCount));
}

bool TXmlLoader::HasMore() {
  return FElementsRead < ElementCount();
}

void TXmlLoader::LoadNextBatch() {
  Table->Empty();
  ReadElements(false);
}

void TXmlLoader::Reload() {
  FTripleCount = 0;
  FElementsRead = 0;
  LoadNextBatch();
}

int TXmlLoader::ElementCount() const {
  return static_cast<int>(FElements.size());
}

void TXmlLoader::ReadNamespaces() {
  if (!Prefixes)
    return;
  for (const auto& [name, value] : ElementAttributes(FDocument->Root(), true)) {
    const size_t at = name.find("xmlns:");
    const std::string prefix = at == std::string::npos ? name : std::string(name).erase(at, 6);
    Prefixes->SetValue(prefix, value);
  }
}

void TXmlLoader::ReadElements(bool all) {
  int processed = 0;
  while (FElementsRead < ElementCount() && (all || processed < kBatchElements)) {
    ProcessDescription(FElements[static_cast<size_t>(FElementsRead)]);
    ++FElementsRead;
    ++processed;
  }
}

void TXmlLoader::ProcessDescription(xmlNode* element) {
  const auto attributes = ElementAttributes(element);
  if (attributes.empty())
    return;
  const auto attribute = [&](const char* name) -> const std::string* {
    for (const auto& [attributeName, value] : attributes)
      if (attributeName == name)
        return &value;
    return nullptr;
  };
  const std::string* about = attribute("rdf:about");
  const std::string* id = attribute("rdf:ID");
  const std::string subject = about ? *about : id ? *id : attributes.front().second;

  TNameValueList members;
  for (xmlNode* child : ChildElements(element)) {
    const std::string name = ElementName(child);
    std::string value = ElementText(child);
    if (value.empty()) {
      const auto childAttributes = ElementAttributes(child);
      if (!childAttributes.empty())
        value = childAttributes.front().second;
    }
    if (!members.Contains(name)) {
      if (!value.empty())
        members.SetValue(name, value);
    } else {
      members.SetValue(name, members.Value(name) + "," + value);
    }
  }
  for (const auto& member : members)
    AddXmlTriple(subject, member.name, member.value);
}

void TXmlLoader::AddXmlTriple(const std::string& subject, const std::string& name,
                              const std::string& value) {
  if (name == "rdf:type")
    AddType(value);
  AddTriple(subject, ExpandPrefix(name), value, "", "");
  ++FTripleCount;
}
