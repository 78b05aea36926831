// Destination table controller.
#include "ui/UDestTableController.h"

#include <QAbstractButton>
#include <QComboBox>

#include "convert/USourceOptions.h"
#include "db/UDBDictionary.h"
#include "db/UDestTableOptions.h"
#include "platform/Text.h"
#include "platform/UserInterface.h"
#include "ui/UDestTableCreator.h"
#include "ui/UDestTableUIPackage.h"
#include "ui/UDestTableView.h"

namespace {

// Messages go through the platform's current user interface, not a dialog of this page.
void Tell(const std::string& text) {
  platform::CurrentUserInterface().ShowMessage(text);
}

} // namespace

// The schema starts as the default one, or empty without schema support; SchemaChanged compares
// later schemas against it.
TDestTableController::TDestTableController(TDBDictionary& dictionary)
    : FDictionary(dictionary), FSchema(dictionary.SupportsSchemas() ? dictionary.GetDefaultSchema()
                                                                    : std::string()),
      FCreator(std::make_unique<TDestTableCreator>()) {}

TDestTableController::~TDestTableController() = default;

TDestTableView& TDestTableController::View() const {
  // Valid only after CreateView, which sets FView to a TDestTableView.
  return static_cast<TDestTableView&>(*FView);
}

void TDestTableController::CreateView() {
  auto& package = PackageAs<TDestTableUIPackage>("TDestTableUIPackage");
  auto view = std::make_unique<TDestTableView>(package);
  view->RegisterEvent(package.NewTable, SIGNAL(clicked()), [this] { CreateNewTable(); });
  view->RegisterEvent(package.RefreshTables, SIGNAL(clicked()), [this] { RefreshTables(); });
  // Update keys are refilled before the change is reported, so the owner sees keys that belong to
  // the new table.
  view->RegisterEvent(package.Table, SIGNAL(activated(int)), [this, &package] {
    FillUpdateKeys();
    View().ReportChange(package.Table);
  });
  // The update key is shown or hidden before the report, because it matters only for some load
  // types.
  view->RegisterEvent(package.LoadType, SIGNAL(activated(int)), [this, &package] {
    View().ShowUpdateKeyFor(View().LoadType());
    View().ReportChange(package.LoadType);
  });
  // No handler, so a key choice is a plain ReportChange.
  view->RegisterEvent(package.UpdateKey, SIGNAL(activated(int)));
  // "Append" is preselected while the view has no change callback yet (SetPackage sets it after
  // CreateView), so this is never reported.
  view->SelectLoadType("Append");
  FView = std::move(view);
  // Filled only after FView is set, because View() dereferences it.
  FillTables();
}

void TDestTableController::SetOptions(TDataConvertModel* options) {
  FTableOptions = dynamic_cast<TDestTableOptions*>(options);
  TDestController::SetOptions(options);
}

void TDestTableController::SetSourceOptions(TSourceOptions* options) {
  TDestController::SetSourceOptions(options);
  // The creator gets the same source options, so its column proposal follows the item's source.
  FCreator->SetSourceOptions(options);
}

void TDestTableController::FillTables() {
  View().FillTables(FDictionary.GetTables(FSchema));
}

void TDestTableController::SelectTable(const std::string& name) {
  View().SelectTable(name);
  FillUpdateKeys();
}

void TDestTableController::FillUpdateKeys() {
  const std::string table = View().Table();
  std::vector<std::string> fields;
  // With no table selected, the key list is emptied.
  if (!table.empty()) {
    // Unique-index fields come first, then the other fields without repeats: a unique index on
    // code with fields id, name, code gives code, id, name.
    fields = FDictionary.GetUniqueIndexFields(FSchema, table);
    for (const std::string& field : FDictionary.GetFieldNames(FSchema, table))
      if (std::find(fields.begin(), fields.end(), field) == fields.end())
        fields.push_back(field);
  }
  View().FillUpdateKeys(fields);
}

void TDestTableController::SchemaChanged(const std::string& schema) {
  // The same schema keeps both the list and the selection.
  if (schema == FSchema)
    return;
  // The table is read before the refill, because FillTables clears the selection.
  const std::string shown = View().Table();
  FSchema = schema;
  FillTables();
  // A table missing from the new schema leaves nothing selected.
  SelectTable(shown);
}

void TDestTableController::SourceChanged() {
  // Before the view exists or without source options, there is nothing to propose.
  if (!FSourceOptions || !FView)
    return;
  SelectTable(FSourceOptions->DefaultDestName);
  // Reported only when the default name matched a listed table.
  if (!View().Table().empty())
    View().ReportChange(View().Package().Table);
}

void TDestTableController::CreateNewTable() {
  FCreator->SetSchema(FSchema);
  // A cancelled dialog leaves the list as it was; the dialog is parented to the page's window.
  if (!FCreator->Execute(View().Package().Table->window()))
    return;
  FillTables();
  // The new table is selected and reported like a user edit.
  SelectTable(FCreator->TableName());
  View().ReportChange(View().Package().Table);
}

void TDestTableController::RefreshTables() {
  const std::string shown = View().Table();
  FillTables();
  SelectTable(shown);
}

void TDestTableController::ViewToOptions() {
  if (!FTableOptions || !FView)
    return;
  FTableOptions->SchemaName = FSchema;
  // The table name is stored trimmed; the key is kept only for load types that use it and cleared
  // otherwise.
  FTableOptions->TableName = platform::Trim(View().Table());
  FTableOptions->LoadType = View().LoadType();
  FTableOptions->UpdateKey = NeedsUpdateKey(FTableOptions->LoadType) ? View().UpdateKey()
                                                                     : std::string();
}

void TDestTableController::OptionsToView() {
  if (!FTableOptions || !FView)
    return;
  TDestTableView& view = View();
  // Events are held so that the schema, table and key selections below are not reported as edits.
  view.HoldEvents();
  // The schema comes first, because the table list depends on it.
  SchemaChanged(FTableOptions->SchemaName);
  SelectTable(FTableOptions->TableName);
  // An empty stored load type falls back to "Append".
  view.SelectLoadType(FTableOptions->LoadType.empty() ? "Append" : FTableOptions->LoadType);
  // Set after SelectTable, because that call refilled the key list.
  view.SelectUpdateKey(FTableOptions->UpdateKey);
  view.ReleaseEvents();
}

bool TDestTableController::Validate() {
  TDestTableView& view = View();
  // A name of only blanks counts as empty; each check focuses the offending control and stops at
  // the first failure.
  if (platform::Trim(view.Table()).empty()) {
    Tell("select table name");
    view.Package().Table->setFocus();
    return false;
  }
  if (view.LoadType().empty()) {
    Tell("select load type");
    view.Package().LoadType->setFocus();
    return false;
  }
  if (NeedsUpdateKey(view.LoadType()) && view.UpdateKey().empty()) {
    Tell("select update key");
    view.Package().UpdateKey->setFocus();
    return false;
  }
  return true;
}
