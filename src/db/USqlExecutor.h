// Runs SQL text against a database: the table creator's statements, SQL
// script files of the command line.
#pragma once

#include <string>

#include "platform/Object.h"

class TSqlExecutor : public TObject {
public:
  // slot 0: true on success; a failure raises its message.
  virtual bool Execute(const std::string& sql) = 0;
};
