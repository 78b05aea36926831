// Session form mapper.
#include "ui/UConvertSessionFormMapper.h"

#include "ui/UDataConvertController.h"

void TConvertSessionFormMapper::ShowSession() {
  for (TDataConvertController* controller : FControllers)
    controller->LoadSessionOptions();
}

// Each controller saves its own part of the options without checking it, so callers validate first
// when that matters.
void TConvertSessionFormMapper::UpdateSession() {
  for (TDataConvertController* controller : FControllers)
    controller->SaveSessionOptions();
}

bool TConvertSessionFormMapper::ValidateAll() {
  // Pages after the first refusing one are not checked at all.
  for (TDataConvertController* controller : FControllers)
    if (!controller->ValidateAll())
      return false;
  return true;
}
