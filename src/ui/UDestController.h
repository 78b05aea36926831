// The base of destination page controllers: a destination page knows the
// source options of its item, and follows a change of the source.
#pragma once

#include "ui/UDataConvertController.h"

class TSourceOptions;

class TDestController : public TDataConvertController {
public:
  // The item's source options (not owned).
  virtual void SetSourceOptions(TSourceOptions* options) { FSourceOptions = options; }
  // slot 6
  virtual void SourceChanged() {}
  // slot 7: shows the destination's data.
  virtual void ShowDestData() {}

protected:
  TSourceOptions* FSourceOptions = nullptr;
};
