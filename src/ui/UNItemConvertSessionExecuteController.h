// The execution page of a many-files session: the progress over the files
// on a second bar, besides the progress of the current file.
#pragma once

#include <memory>
#include <string>

#include "ui/UConvertSessionExecuteController.h"

class TProgressBatchOutputer;

class TNItemConvertSessionExecuteController : public TConvertSessionExecuteController {
public:
  // unitText names the items ("files").
  TNItemConvertSessionExecuteController(TConvertSessionObjectFactory& factory,
                                        std::string unitText);
  ~TNItemConvertSessionExecuteController() override;

  // The package must be a TNItemConvertExecuteUIPackage; the batch
  // outputer is bound to its file bar and labels.
  void CreateView() override;

  TProgressBatchOutputer& BatchOutputer() const { return *FBatchOutputer; }

private:
  std::unique_ptr<TProgressBatchOutputer> FBatchOutputer;
  std::unique_ptr<TQtProgressView> FBatchView;
  std::string FUnitText;
};
