// Table destination controller.
#include "ui/UTableDestController.h"

#include <QApplication>

#include "db/UDBDictionary.h"
#include "db/UDBGlobalStore.h"
#include "db/UDBObjectFactory.h"
#include "db/UTableDestOptions.h"
#include "platform/Exception.h"
#include "ui/UDestSchemaController.h"
#include "ui/UDestTableController.h"
#include "ui/USqlForm.h"
#include "ui/UTableDestUIPackage.h"

namespace {

// Throws "There is no destination database." when the global factory is null. Because the default
// constructor delegates through this, it fails before any member is built.
TDBDictionary& DestDictionary() {
  if (!DestDBObjectFactory)
    throw Exception("There is no destination database.");
  return DestDBObjectFactory->GetDictionary();
}

} // namespace

TTableDestController::TTableDestController() : TTableDestController(DestDictionary()) {}

// Both sub-controllers work over the same dictionary, and FSubControllers lists the schema before
// the table. On a schema change, the table is told the new schema first, then ViewToOptions writes
// its page back into the options, and only then is the owner notified. So the owner sees options
// that already match the new schema.
TTableDestController::TTableDestController(TDBDictionary& dictionary)
    : FDictionary(dictionary), FSchema(std::make_unique<TDestSchemaController>(dictionary)),
      FTable(std::make_unique<TDestTableController>(dictionary)) {
  FSubControllers = {FSchema.get(), FTable.get()};
  FSchema->SetOnChange([this](QObject* sender) {
    FTable->SchemaChanged(FSchema->Schema());
    FTable->ViewToOptions();
    NotifyOwner(sender);
  });
  FTable->SetOnChange([this](QObject* sender) { NotifyOwner(sender); });
}

TTableDestController::~TTableDestController() = default;

// dynamic_cast yields null for options that are not table destination options. In that case both
// sub-controllers receive null as well.
void TTableDestController::SetOptions(TDataConvertModel* options) {
  TDestController::SetOptions(options);
  FTableDestOptions = dynamic_cast<TTableDestOptions*>(options);
  FSchema->SetOptions(FTableDestOptions ? &FTableDestOptions->SchemaOptions : nullptr);
  FTable->SetOptions(FTableDestOptions ? &FTableDestOptions->TableOptions : nullptr);
}

// Hands the schema and table parts of the package to their sub-controllers. After its package is
// set, the table is given the source options kept by the base.
void TTableDestController::InitUIForSubControllers() {
  auto& package = PackageAs<TTableDestUIPackage>("TTableDestUIPackage");
  FSchema->SetPackage(&package.Schema);
  FTable->SetPackage(&package.Table);
  FTable->SetSourceOptions(FSourceOptions);
}

void TTableDestController::SetSourceOptions(TSourceOptions* options) {
  TDestController::SetSourceOptions(options);
  FTable->SetSourceOptions(options);
}

void TTableDestController::SourceChanged() {
  FTable->SourceChanged();
}

// Does nothing without table options or a destination database. Otherwise the dictionary builds
// the SELECT for the configured schema and table, and that SQL is run modally over whichever
// window is active.
void TTableDestController::ShowDestData() {
  if (!FTableDestOptions || !DestDBObjectFactory)
    return;
  const TDestTableOptions& table = FTableDestOptions->TableOptions;
  TSqlForm::RunModal(*DestDBObjectFactory,
                     QString::fromStdString(FDictionary.GetSelectSql(table.SchemaName,
                                                                    table.TableName)),
                     QApplication::activeWindow());
}
