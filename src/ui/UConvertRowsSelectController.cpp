// Row selection controller.
#include "ui/UConvertRowsSelectController.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "convert/UConvertRowsSelectOptions.h"
#include "platform/Text.h"
#include "ui/UConvertRowsSelectUIPackage.h"

TConvertRowsSelectUIPackage& TConvertRowsSelectController::Package() const {
  return PackageAs<TConvertRowsSelectUIPackage>("TConvertRowsSelectUIPackage");
}

void TConvertRowsSelectController::CreateView() {
  TConvertRowsSelectUIPackage& package = Package();
  FView = std::make_unique<TDataConvertView>();
  // Index 0 is taken to be "All": any other entry shows the count and skip controls.
  FView->RegisterEvent(package.ConvertRows, SIGNAL(currentIndexChanged(int)), [this, &package] {
    ShowCounts(package.ConvertRows->currentIndex() != 0);
    FView->ReportChange(package.ConvertRows);
  });
  FView->RegisterEvent(package.ConvertRowCount, SIGNAL(valueChanged(int)));
  FView->RegisterEvent(package.SkipRows, SIGNAL(valueChanged(int)));
}

void TConvertRowsSelectController::SetOptions(TDataConvertModel* options) {
  // A model of another class leaves FRowsOptions null, which makes both copy methods do nothing.
  FRowsOptions = dynamic_cast<TConvertRowsSelectOptions*>(options);
  TDataConvertController::SetOptions(options);
}

void TConvertRowsSelectController::ShowCounts(bool visible) {
  TConvertRowsSelectUIPackage& package = Package();
  package.ConvertRowCount->setVisible(visible);
  package.SkipRows->setVisible(visible);
  package.SkipRowsLabel->setVisible(visible);
}

void TConvertRowsSelectController::ViewToOptions() {
  if (!FRowsOptions || !FView)
    return;
  const TConvertRowsSelectUIPackage& package = Package();
  // The combo's displayed text is saved as the type, so its entries are the stored values.
  FRowsOptions->LoadRowsType = package.ConvertRows->currentText().toStdString();
  // Example: "All" stores 0 rows whatever the spin box shows; "Part" with 500 in the box stores
  // 500. SkipRows is saved either way.
  FRowsOptions->LoadRows =
      FRowsOptions->LoadRowsType != "All" ? package.ConvertRowCount->value() : 0;
  FRowsOptions->SkipRows = package.SkipRows->value();
}

void TConvertRowsSelectController::OptionsToView() {
  if (!FRowsOptions || !FView)
    return;
  const TConvertRowsSelectUIPackage& package = Package();
  FView->HoldEvents();
  // findText matches exactly; a stored type that is not in the combo leaves its selection
  // unchanged.
  const int index = package.ConvertRows->findText(QString::fromStdString(FRowsOptions->LoadRowsType));
  if (index >= 0)
    package.ConvertRows->setCurrentIndex(index);
  // Visibility follows the stored text compared in lowercase, not the combo's index as in the
  // change handler.
  ShowCounts(platform::LowerCase(FRowsOptions->LoadRowsType) == "part");
  package.ConvertRowCount->setValue(FRowsOptions->LoadRows);
  package.SkipRows->setValue(FRowsOptions->SkipRows);
  FView->ReleaseEvents();
}
