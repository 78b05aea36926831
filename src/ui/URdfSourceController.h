// The controller of the RDF source page: the file, data mode and class
// type between the page and the RDF source options.
#pragma once

#include <string>

#include "ui/USourceController.h"

class TRdfSourceOptions;
class TRdfSourceView;

class TRdfSourceController : public TSourceController {
public:
  void ViewToOptions() override;
  void OptionsToView() override;
  // The package must be a TRdfSourceUIPackage.
  void CreateView() override;
  // The options must be TRdfSourceOptions.
  void SetOptions(TDataConvertModel* options) override;
  void SetSetType(const std::string& setType) override;

  // A file named from outside the page (the downloaded file of a URL),
  // shown as a loaded session's file is.
  void SetSourceFile(const std::string& fileName);

  TRdfSourceView& View() const;

private:
  void ShowFile(const std::string& fileName);

  TRdfSourceOptions* FRdfOptions = nullptr;
};
