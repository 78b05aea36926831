// The source area of a many-files session: the choice of the files (the
// folder page), and the source page of one of them, on which the format
// of all of them is configured.
#pragma once

#include <memory>
#include <string>

#include "ui/USourceController.h"

class TNItemSourceSetOptions;

class TNItemSourceSetController : public TDataConvertController {
public:
  // Both controllers are owned; the source page shows items of setType.
  TNItemSourceSetController(std::unique_ptr<TDataConvertController> choice,
                            std::unique_ptr<TSourceController> source, const std::string& setType);
  ~TNItemSourceSetController() override;

  void SetOptions(TDataConvertModel* options) override;
  // The package must be a TNItemSourceSetUIPackage.
  void InitUIForSubControllers() override;

  // "Next" of the folder page: the choice into the set, the files found
  // again, and the first of them shown on the source page. False (with
  // the page's message) when the choice is incomplete.
  bool AcceptChoice();

  TDataConvertController& Choice() const { return *FChoice; }
  TSourceController& Source() const { return *FSource; }

private:
  TNItemSourceSetOptions* FSetOptions = nullptr;
  std::unique_ptr<TDataConvertController> FChoice;
  std::unique_ptr<TSourceController> FSource;
};
