// Table column map controller.
#include "ui/UTableFieldMapController.h"

#include <QTableView>

#include "convert/USourceOptions.h"
#include "db/UDBTableStruct.h"
#include "db/UTableDestOptions.h"
#include "format/UDateFormatMatcher.h"
#include "platform/UserInterface.h"
#include "ui/UFieldMapModel.h"
#include "ui/UFieldMapUIPackage.h"
#include "ui/UFieldMapView.h"

// FTableDestOptions is null when the options are not table destination options. Then
// DestFieldNames returns nothing and Validate skips the update-key check.
void TTableFieldMapController::SetDestOptions(TDestOptions* options) {
  TFieldMapController::SetDestOptions(options);
  FTableDestOptions = dynamic_cast<TTableDestOptions*>(options);
}

// Copies the table structure's OriginFieldNames in their stored order; empty without table
// options.
std::vector<std::string> TTableFieldMapController::DestFieldNames() const {
  std::vector<std::string> names;
  if (!FTableDestOptions)
    return names;
  const THashedStringList& fields = FTableDestOptions->TableStruct().OriginFieldNames;
  for (int i = 0; i < fields.Count(); ++i)
    names.push_back(fields[i]);
  return names;
}

// Returns an empty format when the destination options, the source options or the date format
// matcher is missing. The matcher reads the source's sample rows for the given field and row.
std::string TTableFieldMapController::DetectFieldFormat(const std::string& fieldName, int row) {
  if (!FDestOptions || !FSourceOptions || !FDestOptions->DateFormatMatcher())
    return {};
  try {
    return FDestOptions->DateFormatMatcher()->Match(fieldName, row, FSourceOptions->SampleRows());
  } catch (const std::exception&) {
    return {}; // a field the table does not (or no longer) hold
  }
}

// Empty list when there is no date format matcher; otherwise the matcher's choices in its own
// order.
QStringList TTableFieldMapController::FormatChoices() {
  QStringList choices;
  if (FDestOptions && FDestOptions->DateFormatMatcher())
    for (const std::string& choice : FDestOptions->DateFormatMatcher()->GetFormatChoices())
      choices << QString::fromStdString(choice);
  return choices;
}

// The base checks run first and their failure stands. With table options and a non-empty update
// key, some included row must name that key as its table field, compared without case. For
// example, key "ID" is satisfied by an included row mapped to "id", but not by one whose Include
// is off. On failure the message is shown, focus moves to the fields control and false is
// returned.
bool TTableFieldMapController::Validate() {
  if (!TFieldMapController::Validate())
    return false;
  if (!FTableDestOptions)
    return true;
  const std::string& key = FTableDestOptions->TableOptions.UpdateKey;
  if (key.empty())
    return true;
  const QString wanted = QString::fromStdString(key);
  for (const TFieldMapRow& row : View().Model().Rows())
    if (row.Include && row.TableField.compare(wanted, Qt::CaseInsensitive) == 0)
      return true;
  platform::CurrentUserInterface().ShowMessage("Please check Update Key: " + key);
  View().Package().Fields->setFocus();
  return false;
}
