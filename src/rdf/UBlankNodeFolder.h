// Folds the blank nodes of an N-Triples file into the statements that refer
// to them: the statements of a blank node become further values of the
// referring property, for every subject that referred to the node before
// its first statement was read. The references wait, by label, until then.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TBlankNodeFolder {
public:
  struct TReference {
    std::string Subject;
    std::string Property;
    std::string Label;
  };

  // A statement of the blank node label is read: the references to it so
  // far, in file order (valid until Clear). From now on the node counts as
  // described.
  const std::vector<TReference>& Describe(std::string_view label);
  // Keeps a reference to a blank node back until the node is described;
  // false when it was described already (the reference then stays an
  // ordinary statement).
  bool Refer(std::string_view subject, std::string_view property, std::string_view label);
  // The references to nodes that were never described, in file order.
  std::vector<TReference> Undescribed() const;
  // Forgets every node (reading starts again at the beginning).
  void Clear();

private:
  struct TNode {
    bool Described = false;
    std::vector<TReference> References;
    std::vector<size_t> Order; // of each reference among all references
  };
  // Looks labels up by view, without a string made for each.
  struct THash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  TNode& Node(std::string_view label);

  std::unordered_map<std::string, TNode, THash, std::equal_to<>> FNodes;
  // The node looked up last: a node's statements mostly follow one another.
  // (The map's elements never move.)
  const std::string* FLastLabel = nullptr;
  TNode* FLastNode = nullptr;
  size_t FReferenceCount = 0;
};
