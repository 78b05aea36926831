// Many-files source area.
#include "ui/UNItemSourceSetController.h"

#include "convert/UNItemSourceSetOptions.h"
#include "ui/UNItemSourceSetUIPackage.h"

TNItemSourceSetController::TNItemSourceSetController(
    std::unique_ptr<TDataConvertController> choice, std::unique_ptr<TSourceController> source,
    const std::string& setType)
    : FChoice(std::move(choice)), FSource(std::move(source)) {
  // The set type goes to the source controller before anything else uses it.
  FSource->SetSetType(setType);
  // The sub-controller list holds raw pointers; FChoice and FSource own the objects.
  FSubControllers.push_back(FChoice.get());
  FSubControllers.push_back(FSource.get());
  // A change in either part is passed on to this controller's owner, together with its sender.
  FChoice->SetOnChange([this](QObject* sender) { NotifyOwner(sender); });
  FSource->SetOnChange([this](QObject* sender) { NotifyOwner(sender); });
}

TNItemSourceSetController::~TNItemSourceSetController() = default;

void TNItemSourceSetController::SetOptions(TDataConvertModel* options) {
  TDataConvertController::SetOptions(options);
  // A model that is not a TNItemSourceSetOptions leaves FSetOptions null, and both parts then get
  // null options.
  FSetOptions = dynamic_cast<TNItemSourceSetOptions*>(options);
  FChoice->SetOptions(FSetOptions ? &FSetOptions->Choice() : nullptr);
  FSource->SetOptions(FSetOptions ? &FSetOptions->SourceOptions() : nullptr);
}

void TNItemSourceSetController::InitUIForSubControllers() {
  auto& package = PackageAs<TNItemSourceSetUIPackage>("TNItemSourceSetUIPackage");
  FChoice->SetPackage(&package.Choice());
  FSource->SetPackage(&package.Source());
}

bool TNItemSourceSetController::AcceptChoice() {
  // The files found now, on the page and in the set.
  FChoice->ViewToOptions();
  FSetOptions->Refresh();
  FChoice->OptionsToView();
  // A failed validation returns false before the source loads anything.
  if (!FChoice->ValidateAll())
    return false;
  // Only after a successful validation does the source load its session options and the owner get
  // notified.
  FSource->LoadSessionOptions();
  NotifyOwner(nullptr);
  return true;
}
