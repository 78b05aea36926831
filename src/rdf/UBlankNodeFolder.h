// Folds the blank nodes of an N-Triples file into the statements that refer
// to them: the statements of a blank node become further values of the
// referring property, for every subject that referred to the node before
// its first statement was read. The references wait in t_create_id
// (subject, property, create_id) until then; t_described holds the labels
// of the nodes whose statements have begun.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rdf/UMemDatabase.h"
#include "rdf/UMemQuery.h"

class TMemTable;

class TBlankNodeFolder {
public:
  struct TReference {
    std::string Subject;
    std::string Property;
    std::string Label;
  };

  TBlankNodeFolder();
  ~TBlankNodeFolder();

  // A statement of the blank node label is read: the references to it so
  // far, in file order. From now on the node counts as described.
  std::vector<TReference> Describe(const std::string& label);
  // Keeps a reference to a blank node back until the node is described;
  // false when it was described already (the reference then stays an
  // ordinary statement).
  bool Refer(const std::string& subject, const std::string& property, const std::string& label);
  // The references to nodes that were never described, in file order.
  std::vector<TReference> Undescribed();
  // Forgets every node (reading starts again at the beginning).
  void Clear();

private:
  std::vector<TReference> ReadReferences(TMemQuery& query);

  TMemDatabase FDatabase;
  std::unique_ptr<TMemTable> FReferences; // t_create_id
  TMemQuery FFindReferences{FDatabase};
  TMemQuery FMarkDescribed{FDatabase};
  TMemQuery FIsDescribed{FDatabase};
};
