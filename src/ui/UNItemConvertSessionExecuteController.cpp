// Many-files execution page controller.
#include "ui/UNItemConvertSessionExecuteController.h"

#include "convert/UConvertSessionExecutor.h"
#include "convert/UProgressBatchOutputer.h"
#include "ui/UNItemConvertExecuteUIPackage.h"
#include "ui/UQtProgressView.h"

TNItemConvertSessionExecuteController::TNItemConvertSessionExecuteController(
    TConvertSessionObjectFactory& factory, std::string unitText)
    : TConvertSessionExecuteController(factory),
      FBatchOutputer(std::make_unique<TProgressBatchOutputer>()), FUnitText(std::move(unitText)) {}

TNItemConvertSessionExecuteController::~TNItemConvertSessionExecuteController() = default;

void TNItemConvertSessionExecuteController::CreateView() {
  auto& package = PackageAs<TNItemConvertExecuteUIPackage>("TNItemConvertExecuteUIPackage");
  TConvertSessionExecuteController::CreateView();
  // The batch view wraps the package's file bar and its three labels; the controller owns both
  // this view and the outputer.
  FBatchView = std::make_unique<TQtProgressView>(*package.BatchProgress, package.BatchMessage,
                                                 package.BatchNotify, package.BatchPercent);
  FBatchOutputer->Bind(FBatchView.get(), FUnitText);
  // The executor receives a raw pointer to the outputer, which stays valid as long as this
  // controller lives.
  Executor().SetBatchOutputer(FBatchOutputer.get());
}
