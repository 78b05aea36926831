// Moves a whole session between its options and the pages of a window:
// every page controller, in the order it was added.
#pragma once

#include <vector>

class TDataConvertController;

class TConvertSessionFormMapper {
public:
  // The controller is not owned.
  void AddController(TDataConvertController& controller) { FControllers.push_back(&controller); }
  // Every page shows the session's options.
  void ShowSession();
  // Every page into the session's options.
  void UpdateSession();
  // Every page's checks, stopping at the first refusal.
  bool ValidateAll();

  const std::vector<TDataConvertController*>& Controllers() const { return FControllers; }

private:
  std::vector<TDataConvertController*> FControllers;
};
