// The controller of a page: moves values between its view and its options
// object, checks the page, and tells its owner when the user changed it.
// A controller may own sub-controllers for the parts of its page.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "convert/URttiUtil.h"
#include "platform/Exception.h"
#include "platform/Object.h"
#include "ui/UDataConvertView.h"
#include "ui/UUIPackage.h"

class QObject;
class TDataConvertModel;

class TDataConvertController : public TObject {
public:
  using TChangeCallback = std::function<void(QObject* sender)>;

  ~TDataConvertController() override;

  // slot 0: the page into the options.
  virtual void ViewToOptions() {}
  // slot 1: the options into the page.
  virtual void OptionsToView() {}
  // slot 2: makes the page's view (FView); none here.
  virtual void CreateView() {}
  // slot 3: hands the package's parts to the sub-controllers; a controller
  // with sub-controllers must say how.
  virtual void InitUIForSubControllers();
  // slot 4
  virtual bool Validate() { return true; }
  // slot 5: keeps the options (not owned).
  virtual void SetOptions(TDataConvertModel* options) { FOptions = options; }

  // Keeps the package (not owned), makes the view and binds the
  // sub-controllers.
  void SetPackage(TUIPackage* package);
  // The owner's change callback.
  void SetOnChange(TChangeCallback callback) { FOnChange = std::move(callback); }

  // The user changed the page: into the options, then tell the owner.
  void ViewChanged(QObject* sender);
  // AfterLoad of the options, then the owner's callback (when one is set).
  void NotifyOwner(QObject* sender);
  // The options into the page, then into each sub-controller's page.
  // Raises "Can not load session" after logging why.
  void LoadSessionOptions();
  // Each sub-controller's page, then this page, into the options. Raises
  // "Can not save session" after logging why.
  void SaveSessionOptions();
  // The view's and the controller's checks, then each sub-controller's.
  bool ValidateAll();
  void SaveAndNotify();

  TDataConvertView* View() const { return FView.get(); }
  TDataConvertModel* Options() const { return FOptions; }
  TUIPackage* Package() const { return FPackage; }
  const std::vector<TDataConvertController*>& SubControllers() const { return FSubControllers; }

protected:
  // The package as the class this controller needs; raises "Cast Error: "
  // … when it is of another class.
  template <typename T>
  T& PackageAs(const char* expectedClassName) const {
    if (auto* typed = dynamic_cast<T*>(FPackage))
      return *typed;
    throw Exception(TRttiUtil::CastErrorMessage(
        "TUIPackage", expectedClassName,
        FPackage ? FPackage->ClassName() : "nil"));
  }

  TChangeCallback FOnChange;
  TUIPackage* FPackage = nullptr;
  TDataConvertModel* FOptions = nullptr;
  std::unique_ptr<TDataConvertView> FView;
  // The list is this class's; the controllers in it belong to the subclass
  // that made them.
  std::vector<TDataConvertController*> FSubControllers;
};
