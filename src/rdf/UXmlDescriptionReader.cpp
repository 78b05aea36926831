// The RDF/XML grammar of a description.
#include "rdf/UXmlDescriptionReader.h"

#include <vector>

#include "platform/Text.h"
#include "rdf/UJoinedRows.h"
#include "rdf/URdfIri.h"
#include "rdf/URdfUtil.h"
#include "rdf/UXmlDescriptionStream.h"
#include "rdf/UXmlLiteral.h"
#include "rdf/UXmlNodes.h"
#include "rdf/UXmlRdfNames.h"

namespace {

// The XML namespace, under which ScopeOf looks up xml:base and xml:lang.
const char* const kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

// True for empty text and for text that trims to nothing, so whitespace between elements raises no
// warning.
bool IsBlank(std::string_view text) {
  return platform::TrimView(text).empty();
}

// How an attribute takes part in the grammar.
enum class TAttributeRole {
  Ignored,     // xml:…, and names XML reserves
  Unqualified, // no namespace: not RDF/XML
  Syntax,      // an RDF name with a meaning of its own (rdf:about, rdf:ID …)
  Property,    // a property of the node
};

// xml attributes are Ignored and attributes without a namespace are Unqualified. An attribute for
// which RdfNameOf gives nothing, or whose RDF name may name a property attribute, is a Property.
// Any other RDF name is Syntax.
TAttributeRole RoleOf(const xmlAttr* attribute) {
  if (IsXmlAttribute(attribute))
    return TAttributeRole::Ignored;
  if (!attribute->ns)
    return TAttributeRole::Unqualified;
  const std::string_view rdfName = RdfNameOf(attribute->ns, attribute->name);
  return rdfName.empty() || CanNamePropertyAttribute(rdfName) ? TAttributeRole::Property
                                                              : TAttributeRole::Syntax;
}

// A property of the element is reified: its node needs a name.
bool HasReifiedProperty(const xmlNode* element) {
  for (const xmlNode* child = element->children; child; child = child->next)
    if (child->type == XML_ELEMENT_NODE && FindAttribute(child, kRdfNamespace.c_str(), "ID"))
      return true;
  return false;
}

std::string Quoted(const xmlNs* ns, const xmlChar* name) {
  return "'" + QualifiedName(ns, name) + "'";
}

} // namespace

// Returns outer unchanged when neither attribute is present. xml:base is resolved against the
// outer base, so nested relative bases chain. xml:lang replaces the outer language; an empty value
// clears it, and then AddRow adds no language suffix.
TXmlScope TXmlDescriptionReader::ScopeOf(const xmlNode* element, const TXmlScope& outer) {
  const xmlAttr* base = FindAttribute(element, kXmlNamespace, "base");
  const xmlAttr* lang = FindAttribute(element, kXmlNamespace, "lang");
  if (!base && !lang)
    return outer;
  TXmlScope scope = outer;
  if (base)
    scope.Base = ResolveIri(outer.Base, AttributeValue(base));
  if (lang)
    scope.Lang = AttributeValue(lang);
  return scope;
}

// FRows points at the caller's rows only for the length of this call. AddRow writes through it, so
// all reading has to start here.
void TXmlDescriptionReader::Read(const xmlNode* element, const TXmlScope& scope,
                                 TJoinedRows& rows) {
  FRows = &rows;
  ReadNodeElement(element, scope, nullptr);
  FRows = nullptr;
}

// Gives the node's term, or nothing when the element is left out or its rows were flattened into
// flattenInto. Naming attributes win: an about, ID or nodeID makes a named node. Otherwise, at the
// top level a fresh label is used, and inside a property the node may be flattened.
std::optional<std::string> TXmlDescriptionReader::ReadNodeElement(const xmlNode* element,
                                                                  const TXmlScope& outer,
                                                                  const TNode* flattenInto) {
  const std::string_view rdfName = RdfNameOf(element->ns, element->name);
  if (!rdfName.empty() && !CanNameNodeElement(rdfName)) {
    Warn(element, Quoted(element->ns, element->name) +
                      " cannot name a description; the element is left out");
    return std::nullopt;
  }
  const TXmlScope scope = ScopeOf(element, outer);
  const int line = TXmlDescriptionStream::LineOf(element);
  std::string term;
  int names = 0;
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    const std::string_view name = RdfNameOf(attribute->ns, attribute->name);
    // The check runs before any row is written, so a description using these attributes adds no
    // rows at all.
    if (name == "aboutEach" || name == "aboutEachPrefix") {
      Warn(element,
           "rdf:" + std::string(name) + " is no longer RDF; the description it names is left out");
      return std::nullopt;
    }
    std::string named;
    if (name == "about")
      named = ResolveIri(scope.Base, AttributeValue(attribute));
    else if (name == "ID")
      named = IdIri(AttributeValue(attribute), scope, line);
    else if (name == "nodeID")
      named = NodeIdLabel(AttributeValue(attribute), line);
    else
      continue;
    // Later naming attributes are still resolved, so an rdf:ID among them is still checked for
    // duplicates and recorded.
    if (++names == 1)
      term = named;
    else
      Warn(element, "only one of rdf:about, rdf:ID and rdf:nodeID may name a description; "
                    "the first is read");
  }

  // Every element whose RDF name is not "Description" counts as typed, including one for which
  // RdfNameOf gives nothing.
  const bool typed = rdfName != "Description";
  if (typed && !element->ns)
    Warn(element, Quoted(element->ns, element->name) +
                      " has no namespace: it gives no type, the element is read as a description");
  // One body serves named, fresh and flattened nodes alike: the type row, then the property
  // attributes, then the property elements, all written onto the node it is given.
  const auto readBody = [&](TNode& node) {
    if (typed && element->ns)
      AddRow(node, kRdfType, ExpandedName(element->ns, element->name));
    ReadPropertyAttributes(element, scope, node);
    ReadPropertyElements(element, scope, node);
  };
  if (names > 0) {
    TNode node{term, ""};
    readBody(node);
    return term;
  }
  // Whether the node would give any row: a type, a property attribute or a child element. A node
  // with none, such as an empty rdf:Description inside a property, is never flattened. It keeps a
  // fresh label, so the property still gets its row.
  bool makesRows = typed && element->ns;
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
    makesRows = makesRows || RoleOf(attribute) == TAttributeRole::Property;
  makesRows = makesRows || HasChildElements(element);
  const bool mayFlatten = makesRows && !HasReifiedProperty(element);
  // At the top level an unnamed description always gets a fresh label, since there is no parent to
  // flatten into.
  if (!flattenInto) {
    TNode node{FNewLabel(), ""};
    readBody(node);
    return node.Subject;
  }
  return ReadBlankNode(*flattenInto, flattenInto->Opener, mayFlatten, readBody);
}

// When flattening, the body writes onto the parent's subject with the predicate as opener, which
// gives row names such as "opener_predicate". It returns nothing, so Link adds no row for the
// property itself. Otherwise the fresh label is returned to be linked as the object.
template <typename Body>
std::optional<std::string>
TXmlDescriptionReader::ReadBlankNode(const TNode& parent, const std::string& predicate,
                                     bool mayFlatten, const Body& readBody) {
  if (mayFlatten) {
    TNode node{parent.Subject, predicate};
    readBody(node);
    return std::nullopt;
  }
  TNode node{FNewLabel(), ""};
  readBody(node);
  return node.Subject;
}

// Unqualified attributes are warned about and skipped, and ignored ones are skipped silently. The
// visitor gets the rest, with a flag for syntax names and the attribute's RDF name.
template <typename Visit>
void TXmlDescriptionReader::ForEachAttribute(const xmlNode* element, const Visit& visit) {
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    const TAttributeRole role = RoleOf(attribute);
    if (role == TAttributeRole::Unqualified)
      Warn(element, "attribute " + Quoted(attribute->ns, attribute->name) +
                        " has no namespace; it is left out");
    else if (role != TAttributeRole::Ignored)
      visit(attribute, role == TAttributeRole::Syntax, RdfNameOf(attribute->ns, attribute->name));
  }
}

void TXmlDescriptionReader::WarnMisplaced(const xmlNode* element, const xmlAttr* attribute,
                                          const char* where) {
  Warn(element, Quoted(attribute->ns, attribute->name) + " does not belong on " + where +
                    "; it is left out");
}

// about, ID and nodeID were already read by ReadNodeElement and pass silently here. Any other
// syntax name is misplaced on a description.
void TXmlDescriptionReader::ReadPropertyAttributes(const xmlNode* element, const TXmlScope& scope,
                                                   TNode& node) {
  ForEachAttribute(element, [&](const xmlAttr* attribute, bool syntax, std::string_view rdfName) {
    if (!syntax)
      AddPropertyAttribute(node, attribute, scope);
    else if (rdfName != "about" && rdfName != "ID" && rdfName != "nodeID")
      WarnMisplaced(element, attribute, "a description");
  });
}

// An rdf:type attribute holds an IRI: it is resolved against the base and stored as a type row
// without a language. Every other attribute is a literal in the scope's language, with no
// datatype.
void TXmlDescriptionReader::AddPropertyAttribute(TNode& node, const xmlAttr* attribute,
                                                 const TXmlScope& scope) {
  if (RdfNameOf(attribute->ns, attribute->name) == "type")
    AddRow(node, kRdfType, ResolveIri(scope.Base, AttributeValue(attribute)));
  else
    AddRow(node, ExpandedName(attribute->ns, attribute->name), AttributeValue(attribute), {},
           scope.Lang);
}

// Only elements are read as properties. Non-blank text is warned about, and other node kinds, such
// as comments, pass silently.
void TXmlDescriptionReader::ReadPropertyElements(const xmlNode* element, const TXmlScope& scope,
                                                 TNode& node) {
  for (const xmlNode* child = element->children; child; child = child->next) {
    if (child->type == XML_ELEMENT_NODE)
      ReadPropertyElement(child, scope, node);
    else if (child->type == XML_TEXT_NODE &&
             !IsBlank(reinterpret_cast<const char*>(child->content)))
      Warn(child, "text in a description, outside its properties, is left out");
  }
}

// Each rdf:li becomes rdf:_n, numbered from node.NextItem, which each li advances, so the items of
// one node count up in document order. An empty result tells the caller to leave the element out.
std::string TXmlDescriptionReader::PropertyOf(const xmlNode* element, TNode& node) {
  const std::string_view rdfName = RdfNameOf(element->ns, element->name);
  if (rdfName == "li")
    return kRdfNamespace + "_" + std::to_string(node.NextItem++);
  if (!rdfName.empty() && !CanNamePropertyElement(rdfName)) {
    Warn(element,
         Quoted(element->ns, element->name) + " cannot name a property; the element is left out");
    return {};
  }
  if (!element->ns)
    Warn(element, Quoted(element->ns, element->name) +
                      " has no namespace; its name is read as the predicate");
  return ExpandedName(element->ns, element->name);
}

// The form is chosen in this order: parseType, then child elements, then a literal, then an empty
// property. For example, <ex:p rdf:resource="x"/> is an empty property, <ex:p>text</ex:p> is a
// literal, and a bare <ex:p/> is a literal with empty text.
void TXmlDescriptionReader::ReadPropertyElement(const xmlNode* element, const TXmlScope& outer,
                                                TNode& node) {
  TProperty property{element, PropertyOf(element, node), ScopeOf(element, outer)};
  if (property.Predicate.empty())
    return;
  ForEachAttribute(element, [&](const xmlAttr* attribute, bool syntax, std::string_view rdfName) {
    if (!syntax)
      property.Properties.push_back(attribute);
    else if (rdfName == "ID")
      property.Id = attribute;
    else if (rdfName == "parseType")
      property.ParseType = attribute;
    else if (rdfName == "resource")
      property.Resource = attribute;
    else if (rdfName == "nodeID")
      property.NodeId = attribute;
    else if (rdfName == "datatype")
      property.Datatype = attribute;
    else
      WarnMisplaced(element, attribute, "a property");
  });
  // The statement IRI is made before the value is read, so that AddValue can reify. IdIri also
  // records the ID for the duplicate check.
  if (property.Id)
    property.Statement =
        IdIri(AttributeValue(property.Id), property.Scope, TXmlDescriptionStream::LineOf(element));
  if (property.ParseType)
    ReadParseTypeProperty(property, node);
  else if (HasChildElements(element))
    ReadNestedNodeProperty(property, node);
  else if (!(property.Resource || property.NodeId || !property.Properties.empty()) ||
           !IsBlank(OwnText(element)))
    ReadLiteralProperty(property, node);
  else
    ReadEmptyProperty(property, node);
}

// Resource reads the element's property elements as a blank node. Collection joins its members.
// Any other value, Literal included, stores the element's content as an rdf:XMLLiteral without a
// language.
void TXmlDescriptionReader::ReadParseTypeProperty(const TProperty& property, TNode& node) {
  LeaveOutBeside(property, "rdf:parseType", true);
  const std::string parseType = AttributeValue(property.ParseType);
  const xmlNode* element = property.Element;
  if (parseType == "Resource") {
    // With rdf:ID the node is not flattened: flattening returns nothing, and Link would then write
    // neither the row nor its reification. Without children nothing would be written either, so
    // such a node keeps its own label.
    const bool mayFlatten =
        !property.Id && HasChildElements(element) && !HasReifiedProperty(element);
    Link(property, node, ReadBlankNode(node, property.Predicate, mayFlatten, [&](TNode& nested) {
           ReadPropertyElements(element, property.Scope, nested);
         }));
  } else if (parseType == "Collection") {
    Link(property, node, ReadCollection(element, property.Scope));
  } else { // "Literal", and any other value
    AddValue(property, node, XmlLiteralOf(element), kRdfXmlLiteral, {});
  }
}

// The first child element is the object, and later ones are warned about. With rdf:ID, no
// flattening target is passed, so the nested node gets a term of its own to reify.
void TXmlDescriptionReader::ReadNestedNodeProperty(const TProperty& property, TNode& node) {
  LeaveOutBeside(property, "a nested description", true);
  const xmlNode* element = property.Element;
  if (!IsBlank(OwnText(element)))
    Warn(element, "text beside a nested description is left out");
  const xmlNode* nested = nullptr;
  for (const xmlNode* child = element->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE)
      continue;
    if (!nested)
      nested = child;
    else
      Warn(child, "a property holds one description; a further one is left out");
  }
  const TNode into{node.Subject, property.Predicate};
  Link(property, node, ReadNodeElement(nested, property.Scope, property.Id ? nullptr : &into));
}

// The datatype is not listed as left out here, since it belongs to a literal. The language is used
// only when there is no datatype, and AddRow then stores it in the datatype's place.
void TXmlDescriptionReader::ReadLiteralProperty(const TProperty& property, TNode& node) {
  LeaveOutBeside(property, "a literal", false);
  const std::string datatype =
      property.Datatype ? ResolveIri(property.Scope.Base, AttributeValue(property.Datatype))
                        : std::string();
  // A literal's own text is its value whole, blanks and line breaks too.
  AddValue(property, node, OwnText(property.Element), datatype,
           datatype.empty() ? property.Scope.Lang : std::string());
}

// This is reached only with blank own text and at least one of rdf:resource, rdf:nodeID or a
// property attribute, since otherwise a literal was chosen. The blank-node branch therefore always
// has attributes, so flattening there still writes rows.
void TXmlDescriptionReader::ReadEmptyProperty(const TProperty& property, TNode& node) {
  // An empty property naming its object, whose properties its attributes are.
  const xmlNode* element = property.Element;
  if (property.Datatype)
    Warn(element, "rdf:datatype on a property without a literal is left out");
  if (property.Resource && property.NodeId)
    Warn(element, "rdf:nodeID beside rdf:resource is left out");
  const auto readAttributes = [&](TNode& object) {
    for (const xmlAttr* attribute : property.Properties)
      AddPropertyAttribute(object, attribute, property.Scope);
  };
  if (!property.Resource && !property.NodeId) {
    Link(property, node, ReadBlankNode(node, property.Predicate, !property.Id, readAttributes));
    return;
  }
  // rdf:resource wins over rdf:nodeID when both are present. The attributes then become rows of
  // that named object before it is linked.
  TNode object{
      property.Resource
          ? ResolveIri(property.Scope.Base, AttributeValue(property.Resource))
          : NodeIdLabel(AttributeValue(property.NodeId), TXmlDescriptionStream::LineOf(element)),
      ""};
  readAttributes(object);
  Link(property, node, object.Subject);
}

// Only warns. The chosen reader simply never reads these attributes.
void TXmlDescriptionReader::LeaveOutBeside(const TProperty& property, const char* what,
                                           bool datatypeToo) {
  std::vector<const xmlAttr*> extra = property.Properties;
  for (const xmlAttr* attribute :
       {property.Resource, property.NodeId, datatypeToo ? property.Datatype : nullptr})
    if (attribute)
      extra.push_back(attribute);
  for (const xmlAttr* attribute : extra)
    Warn(property.Element,
         Quoted(attribute->ns, attribute->name) + " beside " + what + " is left out");
}

// Nothing means the object was left out or flattened into the subject, so no linking row is
// written.
void TXmlDescriptionReader::Link(const TProperty& property, const TNode& node,
                                 const std::optional<std::string>& object) {
  if (object)
    AddValue(property, node, *object, {}, {});
}

// With rdf:ID, four rows describe the statement under its IRI. rdf:object repeats the object's
// datatype and language.
void TXmlDescriptionReader::AddValue(const TProperty& property, const TNode& node,
                                     const std::string& object, const std::string& datatype,
                                     const std::string& lang) {
  AddRow(node, property.Predicate, object, datatype, lang);
  if (!property.Id)
    return;
  const TNode reified{property.Statement, ""};
  AddRow(reified, kRdfType, kRdfNamespace + "Statement");
  AddRow(reified, kRdfNamespace + "subject", node.Subject);
  AddRow(reified, kRdfNamespace + "predicate", property.Predicate);
  AddRow(reified, kRdfNamespace + "object", object, datatype, lang);
}

// Members are read without a flattening target, so an unnamed member gets a fresh label. Left-out
// members are skipped. Two members A and B give "A,B", and a collection with none gives kRdfNil.
std::string TXmlDescriptionReader::ReadCollection(const xmlNode* element, const TXmlScope& scope) {
  std::string members;
  bool empty = true;
  for (const xmlNode* child = element->children; child; child = child->next) {
    if (child->type == XML_TEXT_NODE && !IsBlank(reinterpret_cast<const char*>(child->content)))
      Warn(child, "text in a collection is left out");
    if (child->type != XML_ELEMENT_NODE)
      continue;
    const std::optional<std::string> member = ReadNodeElement(child, scope, nullptr);
    if (!member)
      continue;
    if (!empty)
      members += ',';
    members += *member;
    empty = false;
  }
  return empty ? kRdfNil : members;
}

// A flattened node's rows are named by the short opener and the short predicate joined with "_".
// With a language, the short predicate is used; otherwise the full predicate IRI. A language adds
// "_" and its tag, and takes the datatype's place in the row. The last flag marks rdf:type rows.
void TXmlDescriptionReader::AddRow(const TNode& node, const std::string& predicate,
                                   const std::string& object, const std::string& datatype,
                                   const std::string& lang) {
  std::string name;
  if (!node.Opener.empty())
    name = GetShortName(node.Opener) + "_" + GetShortName(predicate);
  else if (!lang.empty())
    name = GetShortName(predicate);
  else
    name = predicate;
  if (!lang.empty())
    name += "_" + lang;
  FRows->Add(node.Subject, name, object, lang.empty() ? datatype : lang, predicate == kRdfType);
}

// The IRI is "#" plus the ID, resolved against the base, even when the ID is not an XML name. Once
// FIds holds kMaxCheckedIds entries, new IDs are no longer recorded, so repeats among them go
// unwarned.
std::string TXmlDescriptionReader::IdIri(const std::string& id, const TXmlScope& scope, int line) {
  if (!IsXmlNcName(id))
    FWarn(line, "rdf:ID '" + id + "' is not an XML name");
  std::string iri = ResolveIri(scope.Base, "#" + id);
  if (FIds.contains(iri))
    FWarn(line, "rdf:ID '" + id + "' names a second node");
  else if (FIds.size() < kMaxCheckedIds)
    FIds.insert(iri);
  return iri;
}

// The same nodeID always gives the same "_:" label, so descriptions that share it describe one
// node.
std::string TXmlDescriptionReader::NodeIdLabel(const std::string& id, int line) {
  if (!IsXmlNcName(id))
    FWarn(line, "rdf:nodeID '" + id + "' is not an XML name");
  return "_:" + id;
}

// Warnings are reported at the line where the node lies.
void TXmlDescriptionReader::Warn(const xmlNode* node, std::string_view reason) {
  FWarn(TXmlDescriptionStream::LineOf(node), reason);
}
