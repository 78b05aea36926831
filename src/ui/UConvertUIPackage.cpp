// Wizard package.
#include "ui/UConvertUIPackage.h"

#include "ui/UConvertMiscUIPackage.h"
#include "ui/UConvertRowsSelectUIPackage.h"
#include "ui/UConvertSessionUIFactory.h"

// Six packages come from the factory for the convert type, and row selection and miscellaneous are
// the same classes for every type. The options and the factory are used only while constructing
// and are not kept.
TConvertUIPackage::TConvertUIPackage(const TConvertTypeOptions& options,
                                     const TConvertSessionUIFactory& factory)
    : FSourceArea(factory.NewSourceAreaUIPackage(options)),
      FDestArea(factory.NewDestAreaUIPackage(options)),
      FItemMap(factory.NewItemMapUIPackage(options)),
      FFieldMap(factory.NewFieldMapUIPackage(options)),
      FPreview(factory.NewPreviewUIPackage(options)),
      FRowsSelect(std::make_unique<TConvertRowsSelectUIPackage>()),
      FExecute(factory.NewExecuteUIPackage(options)),
      FMisc(std::make_unique<TConvertMiscUIPackage>()) {}

TConvertUIPackage::~TConvertUIPackage() = default;

// All eight parts are bound to the one host, in member order. BindSharedSteps in the wizard binds
// the same parts to separate dialogs instead.
void TConvertUIPackage::BindControls(QWidget& host) {
  FSourceArea->BindControls(host);
  FDestArea->BindControls(host);
  FItemMap->BindControls(host);
  FFieldMap->BindControls(host);
  FPreview->BindControls(host);
  FRowsSelect->BindControls(host);
  FExecute->BindControls(host);
  FMisc->BindControls(host);
}
