// N-Triples blank-node folding.
#include "rdf/UBlankNodeFolder.h"

#include <algorithm>
#include <utility>

const std::vector<TRdfToken> TBlankNodeFolder::kNoValues;

TBlankNodeFolder::TNode& TBlankNodeFolder::Node(std::string_view label) {
  if (FLastNode && *FLastLabel == label)
    return *FLastNode;
  auto found = FNodes.find(label);
  if (found == FNodes.end())
    found = FNodes.try_emplace(std::string(label)).first;
  FLastLabel = &found->first;
  FLastNode = &found->second;
  return found->second;
}

TBlankNodeFolder::TDescription TBlankNodeFolder::Describe(std::string_view label,
                                                         const TRdfToken& object) {
  TNode& node = Node(label);
  if (node.Mode == TMode::Unseen)
    node.Mode = node.References.empty() ? TMode::Own : TMode::Folded;
  if (node.Mode == TMode::Own)
    return {nullptr, true};
  const size_t bytes = sizeof(TRdfToken) + object.Text.size() + object.Lang.size() +
                       object.Datatype.size();
  if (node.ValuesDropped || FHeldBytes + bytes > FHeldLimit) {
    node.ValuesDropped = true;
  } else {
    node.Values.push_back(object);
    FHeldBytes += bytes;
  }
  return {&node.References, node.OwnRows};
}

TBlankNodeFolder::TReferral TBlankNodeFolder::Refer(std::string_view subject,
                                                    std::string_view property,
                                                    std::string_view label) {
  TNode& node = Node(label);
  if (node.Mode == TMode::Own)
    return TReferral::Linked;
  std::string key = std::string(subject).append(1, '\0').append(property);
  if (node.Referrers.contains(key)) {
    FValues = &kNoValues; // the same statement again: nothing new to write
    return TReferral::Folded;
  }
  if (node.Mode == TMode::Folded && node.ValuesDropped) {
    node.OwnRows = true;
    node.Referrers.insert(std::move(key));
    return TReferral::Incomplete;
  }
  node.Referrers.insert(std::move(key));
  node.References.push_back({std::string(subject), std::string(property), std::string(label)});
  node.Order.push_back(FReferenceCount++);
  if (node.Mode == TMode::Unseen)
    return TReferral::Waits;
  FValues = &node.Values;
  return TReferral::Folded;
}

std::vector<TBlankNodeFolder::TReference> TBlankNodeFolder::Undescribed() const {
  std::vector<std::pair<size_t, const TReference*>> waiting;
  for (const auto& [label, node] : FNodes)
    if (node.Mode == TMode::Unseen)
      for (size_t i = 0; i < node.References.size(); ++i)
        waiting.emplace_back(node.Order[i], &node.References[i]);
  std::sort(waiting.begin(), waiting.end());
  std::vector<TReference> references;
  references.reserve(waiting.size());
  for (const auto& entry : waiting)
    references.push_back(*entry.second);
  return references;
}

void TBlankNodeFolder::Clear() {
  FNodes.clear();
  FLastLabel = nullptr;
  FLastNode = nullptr;
  FReferenceCount = 0;
  FHeldBytes = 0;
  FValues = &kNoValues;
}
