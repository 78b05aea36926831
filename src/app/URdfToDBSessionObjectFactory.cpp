// RDF-to-database session object factory.
#include "app/URdfToDBSessionObjectFactory.h"

#include "convert/UFolderChoiceOptions.h"
#include "convert/URttiUtil.h"
#include "db/UTableDestOptions.h"
#include "rdf/URdfSourceOptions.h"

TRdfToDBSessionObjectFactory::TRdfToDBSessionObjectFactory() {
  // Initialize runs in this constructor body; virtual calls made from it reach this class's
  // overrides, never those of a subclass.
  Initialize();
}

void TRdfToDBSessionObjectFactory::RegisterExtensions() {
  // Keys include the leading dot and map a session file's extension to its session kind.
  FExtensions.SetValue(".rif", "RdfToTable");
  FExtensions.SetValue(".rin", "RdfSetToTable");
}

void TRdfToDBSessionObjectFactory::RegisterSessionFileSettings() {
  // Each entry holds a list name, a dialog filter in "description|pattern" form, the extension
  // without its dot, and "Load", the section that SessionHints also reads.
  FSessionFileSettings["RdfToTable"] = {"1To1SessionList",
                                        "1 To 1 Rdf Import Session (*.rif)|*.rif", "rif", "Load"};
  FSessionFileSettings["RdfSetToTable"] = {
      "NTo1SessionList", "N To 1 Rdf Import Session (*.rin)|*.rin", "rin", "Load"};
}

void TRdfToDBSessionObjectFactory::RegisterClasses() {
  // Source roles are registered under "Rdf" and destination roles under "Table". The set-choice
  // roles use the folder-choice classes.
  RegisterSourceClass("Rdf", "SourceUIPackage", "RdfSourceUIPackage");
  RegisterSourceClass("Rdf", "SourceOptions", "RdfSourceOptions");
  RegisterSourceClass("Rdf", "SourceController", "RdfSourceController");
  RegisterSourceClass("Rdf", "SourceSetChoiceUIPackage", "FolderChoiceUIPackage");
  RegisterSourceClass("Rdf", "SourceSetChoiceOptions", "FolderChoiceOptions");
  RegisterSourceClass("Rdf", "SourceSetChoiceController", "FolderChoiceController");
  RegisterDestClass("Table", "DestUIPackage", "TableDestUIPackage");
  RegisterDestClass("Table", "DestOptions", "TableDestOptions");
  RegisterDestClass("Table", "DestController", "TableDestController");
  // Only these three options classes are made known by name here.
  TRttiUtil::MakeKnown<TRdfSourceOptions>();
  TRttiUtil::MakeKnown<TFolderChoiceOptions>();
  TRttiUtil::MakeKnown<TTableDestOptions>();
}
