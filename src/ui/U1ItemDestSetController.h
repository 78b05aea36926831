// The destination area of a session with one destination: the page of
// that destination.
#pragma once

#include <memory>

#include "ui/UDestController.h"

class T1ItemDestSetController : public TDestController {
public:
  // The page controller of the destination (owned).
  explicit T1ItemDestSetController(std::unique_ptr<TDestController> dest);
  ~T1ItemDestSetController() override;

  // The set's destination options to the page.
  void SetOptions(TDataConvertModel* options) override;
  void InitUIForSubControllers() override;
  void SetSourceOptions(TSourceOptions* options) override;
  void SourceChanged() override { FDest->SourceChanged(); }
  void ShowDestData() override { FDest->ShowDestData(); }

  TDestController& Dest() const { return *FDest; }

private:
  std::unique_ptr<TDestController> FDest;
};
