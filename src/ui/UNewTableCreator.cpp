// Browser's table creator.
#include "ui/UNewTableCreator.h"

#include "ui/UCreateTableCommand.h"

bool TNewTableCreator::Execute(const std::string& schema, QWidget* parent) {
  TCreateTableCommand command(FDBFactory);
  // Passes empty values for the first two arguments and returns the command's result unchanged.
  return command.Execute({}, {}, schema, parent);
}
