// The rows of one description, with the objects of a repeated property
// joined into one value with ",": a row per subject, predicate and
// datatype, in the order each was first met.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

struct TJoinedRow {
  std::string Subject;
  std::string Predicate;
  std::string Object;
  std::string Datatype;
  bool IsType = false; // its objects are types of the subject
};

class TJoinedRows {
public:
  void Add(const std::string& subject, const std::string& predicate, const std::string& object,
           const std::string& datatype, bool isType);
  const std::vector<TJoinedRow>& Rows() const { return FRows; }
  bool Empty() const { return FRows.empty(); }
  void Clear();

private:
  std::vector<TJoinedRow> FRows;
  std::unordered_map<std::string, size_t> FIndex; // subject, predicate, datatype → row
  std::string FKey;
};
