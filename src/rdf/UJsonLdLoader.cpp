// JSON-LD loader.
#include "rdf/UJsonLdLoader.h"

#include <algorithm>
#include <cctype>

#include "platform/Exception.h"
#include "rdf/UJsonFormatDetector.h"
#include "rdf/UJsonNodeCache.h"
#include "rdf/UMemTable.h"
#include "rdf/URdfUtil.h"

TJsonLdLoader::TJsonLdLoader(std::string fileName) : TRdfLoader(std::move(fileName)) {}

TJsonLdLoader::~TJsonLdLoader() = default;

void TJsonLdLoader::Load() {
  FRowEstimate = 0;
  FBlankNodeCounter = 0;
  FObjectReader = TJsonNodeCache::GetObjectReader(FFileName);
  FObjectReader->Reset();
  FTexts = 0;
  FOffset = std::string::npos;
  FInputEnded = false;
  const int walked = WalkDocuments(LoadAll ? -1 : kBatchDocuments);
  if (!FInputEnded && walked > 0)
    FRowEstimate = static_cast<int>(static_cast<int64_t>(FRowEstimate) *
                                    std::max(FObjectReader->ObjectCount(), walked) / walked);
}

void TJsonLdLoader::LoadNextBatch() {
  Table->Empty();
  WalkDocuments(kBatchDocuments);
}

void TJsonLdLoader::Reload() {
  FRowEstimate = 0;
  FObjectReader->Reset();
  FTexts = 0;
  FOffset = std::string::npos;
  FInputEnded = false;
  FWarnings.Restart();
  LoadNextBatch();
}

int TJsonLdLoader::WalkDocuments(int count) {
  int walked = 0;
  for (; count < 0 || walked < count; ++walked) {
    const TJsonValue* document = NextDocument();
    if (!document) {
      FInputEnded = true;
      FWarnings.InputEnded();
      break;
    }
    FDepth = 0;
    Walk("", "", document);
  }
  return walked;
}

const TJsonValue* TJsonLdLoader::NextDocument() {
  while (true) {
    if (FOffset != std::string::npos) {
      SkipSeparators();
      const std::string& text = FObjectReader->ObjectText();
      if (FOffset < text.size()) {
        const std::string_view rest = std::string_view(text).substr(FOffset);
        if (FParsed.Parse(rest)) {
          FOffset += FParsed.BytesConsumed();
          return FParsed.Root();
        }
        const int line = FObjectReader->ObjectFirstLine() +
                         static_cast<int>(std::count(text.begin(),
                                                     text.begin() + static_cast<std::ptrdiff_t>(FOffset),
                                                     '\n')) +
                         FParsed.ErrorLine() - 1;
        Warn(line, FParsed.ErrorColumn(),
             "JSON error: " + FParsed.ErrorText() + " The rest of the object is left out.");
        FOffset = std::string::npos;
        continue;
      }
    }
    if (!FObjectReader->ReadNextObject())
      return nullptr;
    // Lines between the objects may be empty or comments.
    if (TJsonFormatDetector::IsCommentLine(FObjectReader->ObjectText()))
      continue;
    if (++FTexts == 1) { // the reader parsed the first document already
      FOffset = FObjectReader->ParsedDocument().BytesConsumed();
      return FObjectReader->Document();
    }
    FOffset = 0;
  }
}

void TJsonLdLoader::SkipSeparators() {
  const std::string& text = FObjectReader->ObjectText();
  while (FOffset < text.size() &&
         (std::isspace(static_cast<unsigned char>(text[FOffset])) || text[FOffset] == ','))
    ++FOffset;
}

void TJsonLdLoader::Walk(const std::string& subject, const std::string& predicate,
                         const TJsonValue* value) {
  if (FDepth >= kMaxDepth)
    throw Exception("JSON values nested deeper than " + std::to_string(kMaxDepth) + " levels in " +
                    FFileName);
  struct TDepth {
    int& depth;
    explicit TDepth(int& d) : depth(++d) {}
    ~TDepth() { --depth; }
  } depth(FDepth);
  switch (JsonKind(value)) {
  case TJsonKind::Array:
    WalkArray(subject, predicate, value);
    break;
  case TJsonKind::Object:
    WalkObject(subject, predicate, value);
    break;
  default:
    WalkValue(subject, predicate, value);
  }
}

void TJsonLdLoader::WalkValue(const std::string& subject, const std::string& predicate,
                              const TJsonValue* value) {
  // Strings come decoded, without their quotation marks: a value that
  // itself starts with one keeps it.
  AddRow(subject, predicate, JsonText(value));
}

void TJsonLdLoader::WalkArray(const std::string& subject, const std::string& predicate,
                              const TJsonValue* value) {
  if (predicate == "@graph") {
    WalkGraph(value);
    return;
  }
  for (size_t i = 0; i < JsonCount(value); ++i)
    Walk(subject, predicate, JsonElement(value, i));
}

void TJsonLdLoader::WalkGraph(const TJsonValue* value) {
  for (size_t i = 0; i < JsonCount(value); ++i) {
    const TJsonValue* node = JsonElement(value, i);
    DetermineSubject(node);
    const std::string subject = FCurrentSubject; // nested nodes change CurrentSubject
    WalkMembers(subject, node);
  }
}

void TJsonLdLoader::WalkObject(const std::string& subject, const std::string& predicate,
                               const TJsonValue* value) {
  if (AllMembersAreObjects(value)) {
    WalkNested(subject, predicate, value);
    return;
  }
  ReadContext(value);
  DetermineSubject(value);
  std::string node = FCurrentSubject;
  WalkMembers(node, value);
  std::string nestedId = NestedId(value);
  if (!nestedId.empty())
    node = std::move(nestedId);
  if (!subject.empty() && !predicate.empty())
    AddRow(subject, predicate, node);
}

void TJsonLdLoader::WalkNested(const std::string& subject, const std::string& predicate,
                               const TJsonValue* value) {
  for (size_t i = 0; i < JsonCount(value); ++i) {
    std::string name = JsonMemberName(value, i);
    if (name != "@graph")
      name = predicate + "_" + GetShortName(name);
    Walk(subject, name, JsonMemberValue(value, i));
  }
}

void TJsonLdLoader::WalkMembers(const std::string& subject, const TJsonValue* value) {
  for (size_t i = 0; i < JsonCount(value); ++i) {
    const std::string name = JsonMemberName(value, i);
    if (name != "@context")
      Walk(subject, name, JsonMemberValue(value, i));
  }
}

void TJsonLdLoader::ReadContext(const TJsonValue* value) {
  FIdAlias.clear();
  FValueAlias.clear();
  FTypeAlias.clear();
  const TJsonValue* context = JsonMember(value, "@context");
  for (size_t i = 0; i < JsonCount(context) && JsonKind(context) == TJsonKind::Object; ++i) {
    const TJsonValue* term = JsonMemberValue(context, i);
    const TJsonKind kind = JsonKind(term);
    if (kind == TJsonKind::Object || kind == TJsonKind::Array)
      continue; // an expanded term definition
    const std::string name = JsonMemberName(context, i);
    const std::string text = JsonText(term);
    if (Prefixes)
      Prefixes->SetValue(name, text);
    if (text == "@id")
      FIdAlias = name;
    else if (text == "@value")
      FValueAlias = name;
    else if (text == "@type")
      FTypeAlias = name;
  }
}

void TJsonLdLoader::DetermineSubject(const TJsonValue* value) {
  const TJsonValue* id = JsonMember(value, "@id");
  if (!id)
    id = JsonMember(value, "id");
  if (!id && !FIdAlias.empty())
    id = JsonMember(value, FIdAlias);
  if (!id)
    id = JsonMember(value, "@value");
  if (!id)
    id = JsonMember(value, "value");
  if (!id && !FValueAlias.empty())
    id = JsonMember(value, FValueAlias);
  if (id)
    FCurrentSubject = JsonText(id);
  else
    FCurrentSubject = "_:b" + std::to_string(FBlankNodeCounter++);
}

std::string TJsonLdLoader::NestedId(const TJsonValue* value) {
  if (JsonCount(value) != 1)
    return {};
  const TJsonValue* only = JsonMemberValue(value, 0);
  if (JsonKind(only) != TJsonKind::Array || JsonCount(only) != 1)
    return {};
  const TJsonValue* element = JsonElement(only, 0);
  const TJsonValue* id =
      JsonKind(element) == TJsonKind::Object ? JsonMember(element, "@id") : nullptr;
  return id ? JsonText(id) : std::string();
}

bool TJsonLdLoader::AllMembersAreObjects(const TJsonValue* value) {
  for (size_t i = 0; i < JsonCount(value); ++i)
    if (JsonKind(JsonMemberValue(value, i)) != TJsonKind::Object)
      return false;
  return true;
}

void TJsonLdLoader::AddRow(const std::string& subject, const std::string& predicate,
                           std::string object) {
  // Empty aliases take part in the tests too: a member without a name
  // writes no row.
  if (predicate == "@id" || predicate == "id" || predicate == FIdAlias || predicate == "@value" ||
      predicate == "value" || predicate == FValueAlias)
    return;
  if (predicate == "@type" || predicate == "type" || predicate == FTypeAlias) {
    object = GetIriFileName(object);
    AddType(object);
  } else if (predicate.starts_with("@")) {
    return;
  }
  AddTriple(subject, predicate.starts_with("@") ? predicate.substr(1) : predicate, object, "", "");
  ++FRowEstimate;
}
