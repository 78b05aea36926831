// Page controllers.
#include "ui/UDataConvertController.h"

#include "log/ULog.h"
#include "convert/UDataConvertModel.h"
#include "ui/UUIPackage.h"

TDataConvertController::~TDataConvertController() = default;

// A controller that fills FSubControllers but does not override this throws, because the base
// cannot know which parts of the package each sub-controller needs; a controller with no
// sub-controllers passes through.
void TDataConvertController::InitUIForSubControllers() {
  if (!FSubControllers.empty())
    throw Exception("Should inherited InitUIForSubControllers for " + ClassName());
}

void TDataConvertController::SetPackage(TUIPackage* package) {
  // The package is kept before CreateView, because overrides reach it through PackageAs, which
  // throws a cast error while it is still null.
  FPackage = package;
  CreateView();
  // Only a view made by CreateView is wired: its reported edits go through ViewChanged, so they
  // reach the options before the owner hears of them.
  if (FView)
    FView->SetOnChange([this](QObject* sender) { ViewChanged(sender); });
  InitUIForSubControllers();
}

void TDataConvertController::ViewChanged(QObject* sender) {
  ViewToOptions();
  NotifyOwner(sender);
}

void TDataConvertController::NotifyOwner(QObject* sender) {
  if (!FOnChange)
    return;
  if (FOptions)
    FOptions->AfterLoad();
  FOnChange(sender);
}

void TDataConvertController::LoadSessionOptions() {
  // Loading goes from this page down to the sub-controllers, while saving goes the other way:
  // sub-controllers first, then this page.
  try {
    OptionsToView();
    for (TDataConvertController* controller : FSubControllers)
      controller->LoadSessionOptions();
  } catch (const std::exception& error) {
    // Any std::exception is logged with its own message and replaced by a generic one, so the
    // caller sees only "Can not load session".
    TLog::Global().Error("Class: " + ClassName() + ".LoadSessionOptions, " + error.what());
    throw Exception("Can not load session");
  }
}

void TDataConvertController::SaveSessionOptions() {
  try {
    for (TDataConvertController* controller : FSubControllers)
      controller->SaveSessionOptions();
    ViewToOptions();
  } catch (const std::exception& error) {
    TLog::Global().Error("Class: " + ClassName() + ".SaveSessionOptions, " + error.what());
    throw Exception("Can not save session");
  }
}

bool TDataConvertController::ValidateAll() {
  // The view's check runs before the controller's, and the first failure stops everything, so
  // later sub-controllers are not checked.
  if ((FView && !FView->Validate()) || !Validate())
    return false;
  for (TDataConvertController* controller : FSubControllers)
    if (!controller->ValidateAll())
      return false;
  return true;
}

void TDataConvertController::SaveAndNotify() {
  SaveSessionOptions();
  // No control caused this change, so no sender is passed.
  NotifyOwner(nullptr);
}
