// The RDF-to-database product: its session object factory and main window,
// and no source database.
#pragma once

#include "app/UDBConvertApp.h"

class TRdfToDB : public TDBConvertApp {
public:
  void RunGUI() override;
  std::unique_ptr<TSessionObjectFactory> CreateSessionObjectFactory() override;
  // RDF files are the source: no source database.
  void InitSourceDBType() override;

protected:
  TRdfToDB();
};
