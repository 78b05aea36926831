// N-Triples blank-node folding.
#include "rdf/UBlankNodeFolder.h"

#include <algorithm>
#include <cstring>
#include <utility>

// Appends the value as a raw copy of its fixed header followed by its text, language and datatype
// bytes; the header's three lengths let Refer cut the strings apart again when it reads them back.
void TBlankNodeFolder::Encode(const TRdfToken& value, std::string& into) {
  const TValueHeader header{value.Kind,
                            value.WordKind,
                            value.Quote,
                            value.DatatypeIsIri,
                            value.Long,
                            value.Unclosed,
                            value.EndsLine,
                            value.Line,
                            value.Column,
                            value.Fault,
                            static_cast<uint32_t>(value.Text.size()),
                            static_cast<uint32_t>(value.Lang.size()),
                            static_cast<uint32_t>(value.Datatype.size())};
  into.append(reinterpret_cast<const char*>(&header), sizeof header);
  into += value.Text;
  into += value.Lang;
  into += value.Datatype;
}

void TBlankNodeFolder::EndStatement() {
  FDecoded.clear();
  FValues.clear();
}

namespace {

// A node's referrer keys stay in a vector searched linearly up to this many; the next one moves
// them all into a hash set.
constexpr size_t kFewReferrers = 8;

} // namespace

bool TBlankNodeFolder::TNode::HasReferrer(const std::string& key) const {
  if (ManyReferrers)
    return ManyReferrers->contains(key);
  return std::find(FewReferrers.begin(), FewReferrers.end(), key) != FewReferrers.end();
}

void TBlankNodeFolder::TNode::AddReferrer(std::string key) {
  if (!ManyReferrers && FewReferrers.size() < kFewReferrers) {
    FewReferrers.push_back(std::move(key));
    return;
  }
  if (!ManyReferrers) {
    ManyReferrers = std::make_unique<std::unordered_set<std::string>>(
        std::make_move_iterator(FewReferrers.begin()), std::make_move_iterator(FewReferrers.end()));
    FewReferrers.clear();
    FewReferrers.shrink_to_fit();
  }
  ManyReferrers->insert(std::move(key));
}

TBlankNodeFolder::TNode* TBlankNodeFolder::Node(std::string_view label) {
  // FLastLabel points at the map's own key, which stays put across rehashing, so the cached
  // pointers are valid until Clear.
  if (FLastNode && *FLastLabel == label)
    return FLastNode;
  auto found = FNodes.find(label);
  if (found == FNodes.end()) {
    const size_t cost = NodeCost(label);
    // Once full, the folder creates no node again until Clear, even after a cheaper label would
    // fit: with limit 1000 and 900 held, label "b0" costs 162, giving 1062, so the folder turns
    // full.
    if (FFull || FHeldBytes + cost > FHeldLimit) {
      FFull = true;
      return nullptr;
    }
    Hold(cost);
    found = FNodes.try_emplace(std::string(label)).first;
  }
  FLastLabel = &found->first;
  FLastNode = &found->second;
  return &found->second;
}

TBlankNodeFolder::TDescription TBlankNodeFolder::Describe(std::string_view label,
                                                         const TRdfToken& object) {
  TNode* found = Node(label);
  if (!found)
    return {nullptr, true};
  TNode& node = *found;
  // The first statement decides the mode for good: references already waiting mean the node is
  // folded, none mean it keeps rows of its own.
  if (node.Mode == TMode::Unseen)
    node.Mode = node.References.empty() ? TMode::Own : TMode::Folded;
  if (node.Mode == TMode::Own)
    return {nullptr, true};
  const size_t bytes = ValueCost(object);
  // After one value is dropped every later one is dropped too, so the held values stay a leading
  // run of the node's values.
  if (node.ValuesDropped || FHeldBytes + bytes > FHeldLimit) {
    node.ValuesDropped = true;
  } else {
    Encode(object, node.Values);
    FHeldBytes += bytes;
  }
  return {&node.References, node.OwnRows};
}

TBlankNodeFolder::TReferral TBlankNodeFolder::Refer(std::string_view subject,
                                                    std::string_view property,
                                                    std::string_view label) {
  TNode* found = Node(label);
  if (!found)
    return TReferral::Untracked;
  TNode& node = *found;
  if (node.Mode == TMode::Own)
    return TReferral::Linked;
  // The NUL keeps pairs apart: subject "ab" with property "c" and subject "a" with property "bc"
  // give different keys.
  std::string key = std::string(subject).append(1, '\0').append(property);
  // FDecoded is left alone, since tokens handed out earlier in this statement may still be in use.
  if (node.HasReferrer(key)) {
    FValues.clear(); // the same statement again: nothing new to write
    return TReferral::Folded;
  }
  // A full folder takes no further reference: the node keeps rows of its
  // own from here on, and the referrer names its label.
  const size_t cost = ReferenceCost(subject, property, label);
  if (FFull || FHeldBytes + cost > FHeldLimit) {
    FFull = true;
    node.OwnRows = true;
    return TReferral::Untracked;
  }
  Hold(cost);
  // The held values are not all of the node's values, so this referrer cannot be folded; its key
  // is still recorded so that a repeat reports Folded.
  if (node.Mode == TMode::Folded && node.ValuesDropped) {
    node.OwnRows = true;
    node.AddReferrer(std::move(key));
    return TReferral::Incomplete;
  }
  node.AddReferrer(std::move(key));
  node.References.push_back({std::string(subject), std::string(property), std::string(label)});
  // A running count over all nodes, so that Undescribed can restore file order across nodes.
  node.Order.push_back(FReferenceCount++);
  // No values are held yet: they reach this referrer through its waiting reference.
  if (node.Mode == TMode::Unseen)
    return TReferral::Waits;
  // The held values, as tokens that stay put until the statement is done.
  FValues.clear();
  // FDecoded is a deque, so adding tokens never moves those already pointed to by FValues; memcpy
  // reads the header because it sits at any byte offset in the string.
  for (size_t at = 0; at < node.Values.size();) {
    TValueHeader header;
    std::memcpy(&header, node.Values.data() + at, sizeof header);
    at += sizeof header;
    TRdfToken& value = FDecoded.emplace_back();
    value.Kind = header.Kind;
    value.WordKind = header.WordKind;
    value.Quote = header.Quote;
    value.DatatypeIsIri = header.DatatypeIsIri;
    value.Long = header.Long;
    value.Unclosed = header.Unclosed;
    value.EndsLine = header.EndsLine;
    value.Line = header.Line;
    value.Column = header.Column;
    value.Fault = header.Fault;
    value.Text.assign(node.Values, at, header.TextLength);
    at += header.TextLength;
    value.Lang.assign(node.Values, at, header.LangLength);
    at += header.LangLength;
    value.Datatype.assign(node.Values, at, header.DatatypeLength);
    at += header.DatatypeLength;
    FValues.push_back(&value);
  }
  return TReferral::Folded;
}

std::vector<TBlankNodeFolder::TReference> TBlankNodeFolder::Undescribed() const {
  std::vector<std::pair<size_t, const TReference*>> waiting;
  for (const auto& [label, node] : FNodes)
    if (node.Mode == TMode::Unseen)
      for (size_t i = 0; i < node.References.size(); ++i)
        waiting.emplace_back(node.Order[i], &node.References[i]);
  // Pairs sort by order first, and each order is unique, so the references come out in the
  // sequence Refer saw them.
  std::sort(waiting.begin(), waiting.end());
  std::vector<TReference> references;
  references.reserve(waiting.size());
  for (const auto& entry : waiting)
    references.push_back(*entry.second);
  return references;
}

// Also drops the cached node pointers, which would otherwise point into the freed map.
void TBlankNodeFolder::Clear() {
  FNodes.clear();
  FLastLabel = nullptr;
  FLastNode = nullptr;
  FReferenceCount = 0;
  FHeldBytes = 0;
  FFull = false;
  EndStatement();
}
