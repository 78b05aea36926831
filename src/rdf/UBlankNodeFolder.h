// Folds the blank nodes of an N-Triples file into the statements that refer
// to them: the statements of a blank node become further values of the
// referring property, for every subject that refers to the node, before or
// after its statements are read. A node whose first statement comes before
// any reference to it keeps rows of its own, and its referrers link to its
// label.
//
// References wait, by label, until the node is described; the values of a
// folded node are held, so that a subject that refers to it later still
// gets them. They are held up to kHeldBytes in all: a later referrer of a
// node whose values were no longer held cannot be folded (Refer says so),
// and the node then keeps rows of its own from there on.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "rdf/URdfTokenizer.h"

class TBlankNodeFolder {
public:
  // The values of folded nodes held at most, in bytes, unless the
  // constructor says otherwise.
  static constexpr size_t kHeldBytes = 16 * 1024 * 1024;

  explicit TBlankNodeFolder(size_t heldBytes = kHeldBytes) : FHeldLimit(heldBytes) {}

  struct TReference {
    std::string Subject;
    std::string Property;
    std::string Label;
  };

  // What a statement of a blank node is written to.
  struct TDescription {
    // The subjects (and properties) that fold the node in; valid until the
    // next call.
    const std::vector<TReference>* References = nullptr;
    // The statement is written under the node's own label too.
    bool OwnRow = false;
  };
  // A statement of the blank node label is read, with its object.
  TDescription Describe(std::string_view label, const TRdfToken& object);

  enum class TReferral {
    Waits,      // the node is not described yet: the reference waits for it
    Folded,     // the node's values so far are in Values (write them as values of the referrer)
    Linked,     // the node keeps rows of its own: the reference is an ordinary statement
    Incomplete, // as Linked, but the node's values so far reach no referrer by its label
  };
  // A subject refers to the blank node label with property. A repeated
  // reference changes nothing: it reports Folded with no values.
  TReferral Refer(std::string_view subject, std::string_view property, std::string_view label);
  // After Refer answered Folded: the node's values to write for the new
  // referrer (valid until the next Describe).
  const std::vector<TRdfToken>& Values() const { return *FValues; }

  // The references to nodes that were never described, in file order.
  std::vector<TReference> Undescribed() const;
  // Forgets every node (reading starts again at the beginning).
  void Clear();

private:
  enum class TMode { Unseen, Folded, Own };
  struct TNode {
    TMode Mode = TMode::Unseen;
    bool ValuesDropped = false; // some values of the folded node are not held
    bool OwnRows = false;       // a folded node that keeps rows of its own too
    std::vector<TReference> References;
    std::vector<size_t> Order; // of each reference among all references
    std::unordered_set<std::string> Referrers; // subject and property of each reference
    std::vector<TRdfToken> Values;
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
  size_t FHeldLimit;
  size_t FHeldBytes = 0;
  const std::vector<TRdfToken>* FValues = nullptr;
  static const std::vector<TRdfToken> kNoValues;
};
