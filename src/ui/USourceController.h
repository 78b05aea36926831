// The base of source page controllers: a source page shows one source of
// a one-item session, or one item of a set ("SetTypeNTo1").
#pragma once

#include <string>

#include "ui/UDataConvertController.h"

class TSourceController : public TDataConvertController {
public:
  // slot 6
  virtual void SetSetType(const std::string& setType) { FSetType = setType; }
  const std::string& SetType() const { return FSetType; }

protected:
  std::string FSetType = "SetType1To1";
};
