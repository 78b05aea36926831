// The source area of a one-item session: the page of its one source.
#pragma once

#include <memory>

#include "ui/USourceController.h"

class T1ItemSourceSetController : public TDataConvertController {
public:
  // The page controller of the source (owned).
  explicit T1ItemSourceSetController(std::unique_ptr<TSourceController> source);
  ~T1ItemSourceSetController() override;

  // The set's source options to the page.
  void SetOptions(TDataConvertModel* options) override;
  void InitUIForSubControllers() override;

  TSourceController& Source() const { return *FSource; }

private:
  std::unique_ptr<TSourceController> FSource;
};
