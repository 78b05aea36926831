// One-item source area.
#include "ui/U1ItemSourceSetController.h"

#include "convert/USourceSetOptions.h"

// Registers the source page as the only sub-controller and passes its change notices on to the
// owner.
T1ItemSourceSetController::T1ItemSourceSetController(std::unique_ptr<TSourceController> source)
    : FSource(std::move(source)) {
  FSubControllers.push_back(FSource.get());
  FSource->SetOnChange([this](QObject* sender) { NotifyOwner(sender); });
}

T1ItemSourceSetController::~T1ItemSourceSetController() = default;

void T1ItemSourceSetController::SetOptions(TDataConvertModel* options) {
  TDataConvertController::SetOptions(options);
  // Options that are not a source set give the page nullptr.
  auto* set = dynamic_cast<TSourceSetOptions*>(options);
  FSource->SetOptions(set ? &set->SourceOptions() : nullptr);
}

// The page shares this area's package.
void T1ItemSourceSetController::InitUIForSubControllers() {
  FSource->SetPackage(FPackage);
}
