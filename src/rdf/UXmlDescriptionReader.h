// The RDF/XML grammar over one top-level description, turned into rows in
// the loader's style: predicates as full IRIs; a typed node element gives
// an rdf:type row; property attributes are properties of their node; a
// nested description without a name of its own, an rdf:parseType="Resource"
// property and an empty property with property attributes are flattened
// into their parent, their predicates prefixed with the short name of the
// property that holds them ('address_city'), as Turtle flattens "[ … ]";
// rdf:parseType="Collection" joins its members with ","; rdf:li counts as
// rdf:_1, rdf:_2 …; a property with rdf:ID is reified. IRIs are resolved
// against xml:base or the document's own IRI. A literal keeps its
// datatype, or its xml:lang, which also extends the predicate's short name
// ('label_en'), as N-Triples does.
//
// What breaks the grammar is reported with a warning and read as far as
// it makes sense; what cannot be read is left out with a warning.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <libxml/tree.h>

class TJoinedRows;

// What an element inherits: the base IRI and the language of literals.
struct TXmlScope {
  std::string Base;
  std::string Lang;
};

class TXmlDescriptionReader {
public:
  using TWarn = std::function<void(int line, std::string_view reason)>;
  using TNewLabel = std::function<std::string()>;

  // rdf:ID values are checked for repeats up to this many.
  static constexpr size_t kMaxCheckedIds = 100'000;

  TXmlDescriptionReader(TWarn warn, TNewLabel newLabel)
      : FWarn(std::move(warn)), FNewLabel(std::move(newLabel)) {}

  // The scope of an element: outer with its own xml:base and xml:lang.
  static TXmlScope ScopeOf(const xmlNode* element, const TXmlScope& outer);

  // Adds the rows of a node element of the document's top level to rows;
  // scope is the scope of the element's parent.
  void Read(const xmlNode* element, const TXmlScope& scope, TJoinedRows& rows);
  // The document is read again from its start: no rdf:ID is known.
  void Restart() { FIds.clear(); }

private:
  // Where the rows of a node go: to the node itself (Opener empty), or, for
  // a node flattened into its parent, to the parent's subject under
  // predicates prefixed with the property that opened the node.
  struct TNode {
    std::string Subject;
    std::string Opener;
    int NextItem = 1; // the number rdf:li stands for next
  };

  // A property element being read: its predicate, scope and attributes.
  struct TProperty {
    const xmlNode* Element;
    std::string Predicate;
    TXmlScope Scope;
    const xmlAttr* Id = nullptr;
    const xmlAttr* ParseType = nullptr;
    const xmlAttr* Resource = nullptr;
    const xmlAttr* NodeId = nullptr;
    const xmlAttr* Datatype = nullptr;
    std::vector<const xmlAttr*> Properties{}; // property attributes
    std::string Statement{};                  // the IRI of its reification (rdf:ID)
  };

  // Reads a node element; its term (IRI or blank node label), or nothing
  // when it was flattened into flattenInto or left out.
  std::optional<std::string> ReadNodeElement(const xmlNode* element, const TXmlScope& outer,
                                             const TNode* flattenInto);
  // A blank node whose properties readBody adds: flattened into parent
  // under predicate when it may be, else labelled; its label, if any.
  template <typename Body>
  std::optional<std::string> ReadBlankNode(const TNode& parent, const std::string& predicate,
                                           bool mayFlatten, const Body& readBody);
  // Calls visit(attribute, isSyntaxName, rdfName) for each attribute that
  // takes part in the grammar; warns about those without a namespace.
  template <typename Visit>
  void ForEachAttribute(const xmlNode* element, const Visit& visit);
  // An attribute the grammar does not allow where it stands.
  void WarnMisplaced(const xmlNode* element, const xmlAttr* attribute, const char* where);
  void ReadPropertyAttributes(const xmlNode* element, const TXmlScope& scope, TNode& node);
  // A property attribute's row: rdf:type names a type, any other a literal.
  void AddPropertyAttribute(TNode& node, const xmlAttr* attribute, const TXmlScope& scope);
  void ReadPropertyElements(const xmlNode* element, const TXmlScope& scope, TNode& node);
  void ReadPropertyElement(const xmlNode* element, const TXmlScope& outer, TNode& node);
  // rdf:parseType "Resource", "Collection" or "Literal" (and any other).
  void ReadParseTypeProperty(const TProperty& property, TNode& node);
  void ReadNestedNodeProperty(const TProperty& property, TNode& node);
  void ReadLiteralProperty(const TProperty& property, TNode& node);
  // An empty element: a literal "" or, with rdf:resource, rdf:nodeID or
  // property attributes, a node.
  void ReadEmptyProperty(const TProperty& property, TNode& node);
  // Warns about the attributes that cannot stand beside what the property holds.
  void LeaveOutBeside(const TProperty& property, const char* what, bool datatypeToo);
  // The row of a node the property names; nothing for one flattened or left out.
  void Link(const TProperty& property, const TNode& node, const std::optional<std::string>& object);
  // The property's row, and the rows of its reification when it has rdf:ID.
  void AddValue(const TProperty& property, const TNode& node, const std::string& object,
                const std::string& datatype, const std::string& lang);
  // The predicate IRI of a property element; empty when it is left out.
  std::string PropertyOf(const xmlNode* element, TNode& node);
  // The members of an rdf:parseType="Collection" property, joined.
  std::string ReadCollection(const xmlNode* element, const TXmlScope& scope);

  // A row of node; lang extends the predicate and is its datatype.
  void AddRow(const TNode& node, const std::string& predicate, const std::string& object,
              const std::string& datatype = {}, const std::string& lang = {});
  // The IRI an rdf:ID names; warns when it is no XML name or repeated.
  std::string IdIri(const std::string& id, const TXmlScope& scope, int line);
  // The label of an rdf:nodeID; warns when it is no XML name.
  std::string NodeIdLabel(const std::string& id, int line);
  void Warn(const xmlNode* node, std::string_view reason);

  TWarn FWarn;
  TNewLabel FNewLabel;
  TJoinedRows* FRows = nullptr;
  std::unordered_set<std::string> FIds; // the rdf:ID IRIs used so far
};
