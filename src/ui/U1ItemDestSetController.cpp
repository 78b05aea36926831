// One-destination area.
#include "ui/U1ItemDestSetController.h"

#include "convert/UDestSetOptions.h"

// Registers the page as the only sub-controller and passes its change notices on to this
// controller's owner.
T1ItemDestSetController::T1ItemDestSetController(std::unique_ptr<TDestController> dest)
    : FDest(std::move(dest)) {
  FSubControllers.push_back(FDest.get());
  FDest->SetOnChange([this](QObject* sender) { NotifyOwner(sender); });
}

T1ItemDestSetController::~T1ItemDestSetController() = default;

void T1ItemDestSetController::SetOptions(TDataConvertModel* options) {
  TDestController::SetOptions(options);
  // Options that are not a destination set give the page nullptr.
  auto* set = dynamic_cast<TDestSetOptions*>(options);
  FDest->SetOptions(set ? &set->DestOptions() : nullptr);
}

// The page shares this area's package.
void T1ItemDestSetController::InitUIForSubControllers() {
  FDest->SetPackage(FPackage);
}

void T1ItemDestSetController::SetSourceOptions(TSourceOptions* options) {
  TDestController::SetSourceOptions(options);
  FDest->SetSourceOptions(options);
}
