// Destination table creator.
#include "ui/UDestTableCreator.h"

#include "convert/USourceOptions.h"
#include "convert/UTableStruct.h"
#include "db/UDBGlobalStore.h"
#include "db/UDBObjectFactory.h"
#include "platform/Exception.h"
#include "ui/UCreateTableCommand.h"

bool TDestTableCreator::Execute(QWidget* parent) {
  // Throws when no destination factory has been set.
  if (!DestDBObjectFactory)
    throw Exception("There is no destination database.");
  TColumnProposal proposal;
  std::string name;
  // Without source options, the dialog opens with no proposed columns and no name.
  if (FSourceOptions) {
    // The structure is read again first, so the proposal reflects the current source, with types
    // mapped for the destination database type.
    FSourceOptions->RefreshTableStruct();
    proposal = TTableCreateHelper::ProposeColumns(FSourceOptions->TableStruct().GetFieldTypeTexts(),
                                                  DestDBObjectFactory->GetDBType());
    name = FSourceOptions->DefaultDestName;
  }
  TCreateTableCommand command(*DestDBObjectFactory);
  const bool created = command.Execute(name, proposal, FSchema, parent);
  // The name is taken even when nothing was created; the caller reads it only after a true result.
  FTableName = command.TableName();
  return created;
}
