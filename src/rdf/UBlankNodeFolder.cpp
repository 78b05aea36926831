// N-Triples blank-node folding.
#include "rdf/UBlankNodeFolder.h"

#include <algorithm>
#include <utility>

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

const std::vector<TBlankNodeFolder::TReference>&
TBlankNodeFolder::Describe(std::string_view label) {
  TNode& node = Node(label);
  node.Described = true;
  return node.References;
}

bool TBlankNodeFolder::Refer(std::string_view subject, std::string_view property,
                             std::string_view label) {
  TNode& node = Node(label);
  if (node.Described)
    return false;
  node.References.push_back({std::string(subject), std::string(property), std::string(label)});
  node.Order.push_back(FReferenceCount++);
  return true;
}

std::vector<TBlankNodeFolder::TReference> TBlankNodeFolder::Undescribed() const {
  std::vector<std::pair<size_t, const TReference*>> waiting;
  for (const auto& [label, node] : FNodes)
    if (!node.Described)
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
}
