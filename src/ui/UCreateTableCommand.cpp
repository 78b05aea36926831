// Create Table command.
#include "ui/UCreateTableCommand.h"

#include "db/UDBObjectFactory.h"
#include "db/UTableCreator.h"
#include "ui/UCreateTableDlg.h"

// FTableName is cleared first, so a cancelled or failed dialog leaves it empty. The creator lives
// only for this call, and the dialog keeps a raw pointer to it. The creator must be set before
// SetTableName, which cleans the name through it. The dictionary must fill the schema list before
// SelectSchema searches it.
bool TCreateTableCommand::Execute(const std::string& proposedName,
                                  const TColumnProposal& proposal, const std::string& schema,
                                  QWidget* parent) {
  FTableName.clear();
  const std::unique_ptr<TTableCreator> creator =
      TTableCreator::NewTableCreator(FDBFactory.GetDBType());
  creator->SetExecutor(&FDBFactory.GetSqlExecutor());
  TCreateTableDlg dialog(parent);
  dialog.SetTableCreator(creator.get());
  dialog.SetDictionary(&FDBFactory.GetDictionary());
  dialog.SelectSchema(schema);
  dialog.SetTableName(proposedName);
  dialog.SetProposedColumns(proposal);
  dialog.LoadProposal();
  dialog.exec();
  if (dialog.Created())
    FTableName = dialog.GetTableName();
  return dialog.Created();
}
