// The session object factory of the RDF-to-database program: sessions
// "RdfToTable" (.rif, one file to one table) and "RdfSetToTable" (.rin,
// the files of a folder to one table), RDF sources, table destinations.
#pragma once

#include "convert/UConvertSessionObjectFactory.h"

class TRdfToDBSessionObjectFactory : public TConvertSessionObjectFactory {
public:
  TRdfToDBSessionObjectFactory();

  void RegisterExtensions() override;
  void RegisterSessionFileSettings() override;
  void RegisterForms() override {}
  // Registers the class names of each role and makes the core classes
  // among them known by name (the desktop program adds its own).
  void RegisterClasses() override;
};
