// Destination schema.
#include "ui/UDestSchemaController.h"

#include <QComboBox>
#include <QLabel>

#include "db/UDBDictionary.h"
#include "db/UDestSchemaOptions.h"
#include "ui/UDestSchemaUIPackage.h"

void TDestSchemaController::CreateView() {
  TDestSchemaUIPackage& package = PackageAs<TDestSchemaUIPackage>("TDestSchemaUIPackage");
  FView = std::make_unique<TDataConvertView>();
  // The label and list are shown only when the dictionary supports schemas; otherwise they stay
  // hidden and the list stays empty.
  const bool schemas = FDictionary.SupportsSchemas();
  package.SchemaLabel->setVisible(schemas);
  package.Schema->setVisible(schemas);
  if (schemas) {
    // The default schema is selected only after the list is filled.
    for (const std::string& schema : FDictionary.GetSchemas())
      package.Schema->addItem(QString::fromStdString(schema));
    package.Schema->setCurrentText(QString::fromStdString(FDictionary.GetDefaultSchema()));
  }
  // Registered after filling, with no handler, so only the user's later choices are reported,
  // through ReportChange.
  FView->RegisterEvent(package.Schema, SIGNAL(currentIndexChanged(int)));
}

TDestSchemaUIPackage& TDestSchemaController::Package() const {
  return PackageAs<TDestSchemaUIPackage>("TDestSchemaUIPackage");
}

void TDestSchemaController::SetOptions(TDataConvertModel* options) {
  // Options of another class leave FSchemaOptions null, so both transfer methods do nothing, while
  // the base still keeps the options.
  FSchemaOptions = dynamic_cast<TDestSchemaOptions*>(options);
  TDataConvertController::SetOptions(options);
}

std::string TDestSchemaController::Schema() const {
  // Without schema support this is empty, whatever the hidden list holds.
  return FDictionary.SupportsSchemas() ? Package().Schema->currentText().toStdString()
                                       : std::string();
}

void TDestSchemaController::ViewToOptions() {
  if (FSchemaOptions && FView)
    FSchemaOptions->SchemaName = Schema();
}

void TDestSchemaController::OptionsToView() {
  // Nothing is held or selected when there is nothing to show or schemas are unsupported.
  if (!FSchemaOptions || !FView || !FDictionary.SupportsSchemas())
    return;
  // Held so that the program's own selection is not reported back as the user's edit.
  FView->HoldEvents();
  Package().Schema->setCurrentText(QString::fromStdString(FSchemaOptions->SchemaName));
  FView->ReleaseEvents();
}
