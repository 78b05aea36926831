// The command-line processor of database conversions: logon, then a
// session, a workspace or an SQL script.
#pragma once

#include "cmdline/UCmdLineProcessor.h"

class TDBObjectFactory;

class TDBConvertCmdLineProcessor : public TCmdLineProcessor {
public:
  bool Execute() override;

  // The two sides' database object factories (not owned; each may be absent).
  void SetSourceDBFactory(TDBObjectFactory* factory) { FSourceDBFactory = factory; }
  void SetTargetDBFactory(TDBObjectFactory* factory) { FTargetDBFactory = factory; }

private:
  TDBObjectFactory* FSourceDBFactory = nullptr;
  TDBObjectFactory* FTargetDBFactory = nullptr;
};
