// JSON documents of a file.
#include "rdf/UJsonDocumentStream.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "rdf/UJsonFormatDetector.h"
#include "rdf/UJsonObjectReader.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The offsets of the member names of text[start, end) whose ordinals (in
// the order of the text, from 0) are wanted, in that order; a name not
// found keeps npos.
std::vector<size_t> NameOffsets(std::string_view text, size_t start, size_t end,
                                const std::vector<size_t>& ordinals) {
  // Every slot starts as npos, so a wanted ordinal past the last name in the range stays npos, and
  // the caller gives that value the document's own place.
  std::vector<size_t> offsets(ordinals.size(), std::string_view::npos);
  end = std::min(end, text.size());
  size_t ordinal = 0;
  size_t next = 0;
  // The ordinals must be ascending, because next only moves forward; the scan stops once all are
  // found. Example: ordinals {0, 2} over {"a":1,"b":{"c":2}} record the quotes of "a" and "c".
  for (size_t i = start; i < end && next < ordinals.size(); ++i) {
    if (text[i] != '"')
      continue;
    const size_t quote = i;
    // A backslash skips the character after it, so an escaped quote does not end the string. An
    // unterminated string leaves i at end, and the checks below then reject it.
    for (++i; i < end && text[i] != '"'; ++i)
      if (text[i] == '\\')
        ++i;
    size_t after = i + 1;
    while (after < end && IsBlank(text[after]))
      ++after;
    // Only a string followed, after blanks, by a colon counts as a name and takes an ordinal.
    if (after >= end || text[after] != ':')
      continue; // a string value
    if (ordinal == ordinals[next])
      offsets[next++] = quote;
    ++ordinal;
  }
  return offsets;
}

} // namespace

void TJsonDocumentStream::Open(std::shared_ptr<TJsonObjectReader> reader) {
  FReader = std::move(reader);
  Restart();
}

// FOffset npos makes the next Next fetch a new text from the reader. FReader must be set, since
// Reset is called on it.
void TJsonDocumentStream::Restart() {
  FReader->Reset();
  FTexts = 0;
  FOffset = std::string::npos;
  FDocument = nullptr;
  FDocumentStart = FDocumentEnd = 0;
}

// Both TTextPlaces are reset so that neither keeps a view into text the reader held.
void TJsonDocumentStream::Close() {
  FReader.reset();
  FParsed.Clear();
  FTexts = 0;
  FOffset = std::string::npos;
  FDocument = nullptr;
  FDocumentStart = FDocumentEnd = 0;
  FPlaces = FNamePlaces = TTextPlaces();
}

int TJsonDocumentStream::ObjectCount() const {
  return FReader->ObjectCount();
}

const TJsonValue* TJsonDocumentStream::Next(const TWarn& warn) {
  FDocument = nullptr;
  if (!FReader)
    return nullptr; // closed
  while (true) {
    // While FOffset is not npos, the current text may hold more documents after the last one
    // handed out.
    if (FOffset != std::string::npos) {
      SkipSeparators();
      const std::string& text = FReader->ObjectText();
      if (FOffset < text.size()) {
        const size_t start = FOffset;
        // Parse sees only the substring, so BytesConsumed and ErrorOffset count from start and are
        // added back to it.
        if (FParsed.Parse(std::string_view(text).substr(start))) {
          FDocumentStart = start;
          // PlaceAt only moves forward: start lies past the previous document's end, and the
          // faults and the error come after start.
          FDocumentPlace = PlaceAt(start);
          FDocumentEnd = FOffset = start + FParsed.BytesConsumed();
          WarnFaults(FParsed, start, warn);
          return FDocument = FParsed.Root();
        }
        const TPlace place = PlaceAt(start + FParsed.ErrorOffset());
        warn(place.Line, place.Column,
             "JSON error: " + FParsed.ErrorText() + " The rest of the object is left out.");
        // A failed parse drops the rest of this text, and the loop goes on to the reader's next
        // text.
        FOffset = std::string::npos;
        continue;
      }
    }
    if (!FReader->ReadNextObject())
      return nullptr;
    // Lines between the objects may be empty or comments.
    if (TJsonFormatDetector::IsCommentLine(FReader->ObjectText()))
      continue;
    // Fresh counters for each text, since the old positions belong to the previous text.
    FPlaces = FNamePlaces = TTextPlaces(FReader->ObjectText());
    for (const TJsonObjectReader::TPlace& place : FReader->Recoded())
      warn(place.Line, place.Column, "bytes that are not UTF-8 read as Windows-1252");
    FDocumentStart = 0;
    FDocumentPlace = PlaceAt(0);
    // Later texts are not taken from the reader's document; with FOffset 0, the next turn parses
    // them into FParsed from their start.
    if (++FTexts == 1) { // the reader parsed the first document already
      const TJsonDocument& first = FReader->ParsedDocument();
      FDocumentEnd = FOffset = first.BytesConsumed();
      WarnFaults(first, 0, warn);
      return FDocument = FReader->Document();
    }
    FOffset = 0;
  }
}

// Blanks and commas are skipped, so documents written as {...},{...} or on separate lines split
// apart. The cast to unsigned char keeps isspace defined for bytes above 127.
void TJsonDocumentStream::SkipSeparators() {
  const std::string& text = FReader->ObjectText();
  while (FOffset < text.size() &&
         (std::isspace(static_cast<unsigned char>(text[FOffset])) || text[FOffset] == ','))
    ++FOffset;
}

TJsonDocumentStream::TPlace TJsonDocumentStream::PlaceAt(size_t offset) {
  TPlace place;
  FPlaces.At(offset, place.Line, place.Column);
  place.Line += FReader->ObjectFirstLine() - 1;
  return place;
}

void TJsonDocumentStream::WarnFaults(const TJsonDocument& document, size_t start,
                                     const TWarn& warn) {
  for (const TJsonDocument::TFault& fault : document.Faults()) {
    const TPlace place = PlaceAt(start + fault.Offset);
    warn(place.Line, place.Column, fault.Reason);
  }
}

// A depth-first walk numbers object members in pre-order, which is the order their names appear in
// the text. An array element takes the ordinal of the member that holds its array. One scan of the
// text then finds the quotes of just the wanted ordinals.
std::vector<TJsonDocumentStream::TPlace>
TJsonDocumentStream::PlacesOf(const std::vector<const TJsonValue*>& values) {
  constexpr size_t kNone = static_cast<size_t>(-1);
  // Each value's member, by the ordinal of its name among the document's.
  std::unordered_map<const TJsonValue*, size_t> ordinalOf;
  for (const TJsonValue* value : values)
    ordinalOf.emplace(value, kNone);
  size_t left = ordinalOf.size();
  // Records only a value's first ordinal and ignores kNone, which marks the root and elements of a
  // top-level array. left counts values still unplaced, so the walk stops early when it reaches 0.
  const auto found = [&](const TJsonValue* value, size_t ordinal) {
    const auto entry = ordinalOf.find(value);
    if (entry != ordinalOf.end() && entry->second == kNone && ordinal != kNone) {
      entry->second = ordinal;
      --left;
    }
  };
  struct TFrame {
    const TJsonValue* Container;
    size_t Index;
    size_t Member; // the ordinal of the name of the member that holds the container
  };
  std::vector<TFrame> stack;
  // A root that is an immediate, empty or null has nothing to walk, so every value then gets the
  // document's place.
  if (JsonCount(FDocument) > 0)
    stack.push_back({FDocument, 0, kNone});
  size_t ordinals = 0;
  while (!stack.empty() && left > 0) {
    TFrame& frame = stack.back();
    if (frame.Index >= JsonCount(frame.Container)) {
      stack.pop_back();
      continue;
    }
    // Index and kind are read from frame before push_back, which may reallocate the stack.
    const size_t index = frame.Index++;
    const bool object = JsonKind(frame.Container) == TJsonKind::Object;
    const TJsonValue* value =
        object ? JsonMemberValue(frame.Container, index) : JsonElement(frame.Container, index);
    // Example: {"a":[{"b":1}]} gives "a" ordinal 0, the array's object element 0 as well, and "b"
    // 1.
    const size_t member = object ? ordinals++ : frame.Member;
    found(value, member);
    if (JsonCount(value) > 0)
      stack.push_back({value, 0, member}); // frame is no longer valid
  }
  // Their names' places, in one pass over the text.
  std::vector<size_t> wanted;
  for (const auto& [value, ordinal] : ordinalOf)
    if (ordinal != kNone)
      wanted.push_back(ordinal);
  // NameOffsets needs ascending ordinals. Duplicates, which several elements of one array share,
  // are removed.
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  const std::vector<size_t> offsets =
      NameOffsets(FReader->ObjectText(), FDocumentStart, FDocumentEnd, wanted);
  std::unordered_map<size_t, TPlace> placeOf;
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (offsets[i] == std::string_view::npos)
      continue;
    TPlace place;
    // The offsets ascend with wanted, so FNamePlaces is asked forward only within this call.
    FNamePlaces.At(offsets[i], place.Line, place.Column);
    place.Line += FReader->ObjectFirstLine() - 1;
    placeOf[wanted[i]] = place;
  }
  const TPlace start = DocumentPlace();
  std::vector<TPlace> places;
  places.reserve(values.size());
  for (const TJsonValue* value : values) {
    // Every value was entered in ordinalOf; kNone is never a key of placeOf, so unplaced values
    // fall back to start.
    const auto ordinal = placeOf.find(ordinalOf[value]);
    places.push_back(ordinal == placeOf.end() ? start : ordinal->second);
  }
  return places;
}
