// RDF-to-database application layer.
#include "app/URdfToDB.h"

#include "app/URdfToDBSessionObjectFactory.h"
#include "platform/Desktop.h"
#include "platform/Exception.h"

// The family code makes the destination type "Sqlite"; the source part is replaced by
// InitSourceDBType.
TRdfToDB::TRdfToDB() : TDBConvertApp("RdfToSqlite") {}

void TRdfToDB::InitSourceDBType() {
  // An empty source type means InitDB builds no source database factory, so the source logon
  // option is null and the source info is empty.
  FSourceDBType.clear();
}

std::unique_ptr<TSessionObjectFactory> TRdfToDB::CreateSessionObjectFactory() {
  return std::make_unique<TRdfToDBSessionObjectFactory>();
}

void TRdfToDB::RunGUI() {
  platform::Desktop* desktop = platform::CurrentDesktop();
  // Raised when no desktop is registered; TKestrelmoor::Execute shows this message.
  if (!desktop)
    throw Exception("This build of Kestrelmoor has no desktop program.");
  desktop->Run("Kestrelmoor");
}
