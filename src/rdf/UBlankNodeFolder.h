// Folds the blank nodes of an N-Triples file into the statements that refer
// to them: the statements of a blank node become further values of the
// referring property, for every subject that refers to the node, before or
// after its statements are read. A node whose first statement comes before
// any reference to it keeps rows of its own, and its referrers link to its
// label.
//
// References wait, by label, until the node is described; the values of a
// folded node are held, so that a subject that refers to it later still
// gets them. The folder holds at most kHeldBytes in all, its nodes, their
// references and values counted: a later referrer of a node whose values
// were no longer held cannot be folded (Refer says so), and the node then
// keeps rows of its own from there on; a node first met when the folder is
// full is not folded at all (its statements keep rows of their own, its
// references name its label), and a further reference to a node held
// names its label, too, the node keeping rows of its own from there on:
// memory stays bounded whatever the size of the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "rdf/URdfTokenizer.h"

class TBlankNodeFolder {
public:
  // The bytes held at most (nodes, references and values), unless the
  // constructor says otherwise.
  static constexpr size_t kHeldBytes = 48 * 1024 * 1024;

  explicit TBlankNodeFolder(size_t heldBytes = kHeldBytes) : FHeldLimit(heldBytes) {}

  // What a node, a reference and a value count as held.
  static size_t NodeCost(std::string_view label) { return kNodeCost + label.size(); }
  static size_t ReferenceCost(std::string_view subject, std::string_view property,
                              std::string_view label) {
    return 2 * (subject.size() + 1 + property.size()) + label.size() + sizeof(TReference) +
           2 * sizeof(size_t);
  }
  static size_t ValueCost(const TRdfToken& value) {
    return sizeof(TValueHeader) + value.Text.size() + value.Lang.size() + value.Datatype.size();
  }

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
    Untracked,  // as Linked: the folder is full (the node keeps rows of its own)
  };
  // A subject refers to the blank node label with property. A repeated
  // reference changes nothing: it reports Folded with no values.
  TReferral Refer(std::string_view subject, std::string_view property, std::string_view label);
  // After Refer answered Folded: the node's values to write for the new
  // referrer, valid until the next EndStatement.
  const std::vector<const TRdfToken*>& Values() const { return FValues; }
  // The statement being written is done: the values handed out go.
  void EndStatement();

  // The references to nodes that were never described, in file order.
  std::vector<TReference> Undescribed() const;
  // Forgets every node (reading starts again at the beginning).
  void Clear();
  // Whether nodes first met from now on are no longer folded.
  bool Full() const { return FFull; }

private:
  // A node's map element and lists, beside its label.
  static constexpr size_t kNodeCost = 160;
  // A value as a node holds it: this, then its text, language and datatype.
  struct TValueHeader {
    TRdfTokenKind Kind;
    TWordKind WordKind;
    char Quote;
    bool DatatypeIsIri, Long, Unclosed, EndsLine;
    int Line, Column;
    const char* Fault;
    uint32_t TextLength, LangLength, DatatypeLength;
  };
  static void Encode(const TRdfToken& value, std::string& into);

  enum class TMode { Unseen, Folded, Own };
  struct TNode {
    TMode Mode = TMode::Unseen;
    bool ValuesDropped = false; // some values of the folded node are not held
    bool OwnRows = false;       // a folded node that keeps rows of its own too
    std::vector<TReference> References;
    std::vector<size_t> Order; // of each reference among all references
    // Subject and property of each reference: in a list while they are few,
    // in a set once they are many.
    std::vector<std::string> FewReferrers;
    std::unique_ptr<std::unordered_set<std::string>> ManyReferrers;
    // The values, one after the other (Encode).
    std::string Values;

    bool HasReferrer(const std::string& key) const;
    void AddReferrer(std::string key);
  };
  // Looks labels up by view, without a string made for each.
  struct THash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  // The node of the label; a new one unless the folder is full (then
  // nullptr).
  TNode* Node(std::string_view label);
  // Counts bytes as held.
  void Hold(size_t bytes) { FHeldBytes += bytes; }

  std::unordered_map<std::string, TNode, THash, std::equal_to<>> FNodes;
  // The node looked up last: a node's statements mostly follow one another.
  // (The map's elements never move.)
  const std::string* FLastLabel = nullptr;
  TNode* FLastNode = nullptr;
  size_t FReferenceCount = 0;
  size_t FHeldLimit;
  size_t FHeldBytes = 0;
  bool FFull = false;
  // The values handed out for the statement being written: they stay put
  // while more are added.
  std::deque<TRdfToken> FDecoded;
  std::vector<const TRdfToken*> FValues;
};
