// The miscellaneous options of the summary step: the errors to allow and
// the conversion log file, which must be writable.
#pragma once

#include <string>

#include "ui/UDataConvertController.h"

class TConvertMiscOptions;
class TConvertMiscUIPackage;

class TConvertMiscController : public TDataConvertController {
public:
  void ViewToOptions() override;
  void OptionsToView() override;
  // The package must be a TConvertMiscUIPackage. The log file is chosen
  // with its button only, and proposed in the program's data folder.
  void CreateView() override;
  void SetOptions(TDataConvertModel* options) override;

  // Shows the name; one that cannot be written is refused with a message
  // and the box is emptied.
  void SetLogFile(const std::string& name);

private:
  TConvertMiscUIPackage& Package() const;

  TConvertMiscOptions* FMiscOptions = nullptr;
};

// The log file proposed for a run today: the program's data folder,
// "yyyymmdd.log".
std::string DefaultLogFileName();
