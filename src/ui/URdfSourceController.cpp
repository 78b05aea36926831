// RDF source page controller.
#include "ui/URdfSourceController.h"

#include <filesystem>

#include "convert/URttiUtil.h"
#include "rdf/URdfFileStruct.h"
#include "rdf/URdfSourceOptions.h"
#include "ui/URdfSourceUIPackage.h"
#include "ui/URdfSourceView.h"

void TRdfSourceController::CreateView() {
  // The set type goes into the package before the view is built, because the package's binding
  // uses it to decide whether the file box is required.
  auto& package = PackageAs<TRdfSourceUIPackage>("TRdfSourceUIPackage");
  package.SetType = FSetType;
  FView = std::make_unique<TRdfSourceView>(package);
}

TRdfSourceView& TRdfSourceController::View() const {
  return static_cast<TRdfSourceView&>(*FView);
}

void TRdfSourceController::SetOptions(TDataConvertModel* options) {
  FRdfOptions = dynamic_cast<TRdfSourceOptions*>(options);
  // A null pointer is accepted and clears FRdfOptions; options of any other kind raise the cast
  // error naming the class received.
  if (options && !FRdfOptions)
    throw Exception(TRttiUtil::CastErrorMessage("TDataConvertModel", "TRdfSourceOptions",
                                                options->ClassName()));
  TSourceController::SetOptions(options);
}

void TRdfSourceController::SetSetType(const std::string& setType) {
  TSourceController::SetSetType(setType);
  // A package that already exists and is of the RDF kind takes the new set type at once.
  if (auto* package = dynamic_cast<TRdfSourceUIPackage*>(FPackage))
    package->SetType = setType;
}

void TRdfSourceController::ViewToOptions() {
  if (!FRdfOptions || !FView)
    return;
  TRdfSourceView& view = View();
  const std::string file = view.FileName();
  // SetDataFile is called only when the name differs from the one the options hold.
  if (file != FRdfOptions->DataFile)
    FRdfOptions->SetDataFile(file);
  FRdfOptions->RdfDataMode = view.Mode();
  FRdfOptions->SetClassType(view.ClassType());
  // The pages that follow the source need its columns and first rows.
  std::error_code error;
  // The structure is read only when the page has loaded a file and the name is an existing regular
  // file; an error from that check counts as no file.
  if (view.FileStruct() && std::filesystem::is_regular_file(file, error))
    FRdfOptions->ReadStructure();
}

void TRdfSourceController::OptionsToView() {
  if (!FRdfOptions || !FView)
    return;
  TRdfSourceView& view = View();
  // Holding events stops FileChosen from running ModeChanged itself; the saved mode and class type
  // are then selected explicitly.
  view.HoldEvents();
  try {
    ShowFile(FRdfOptions->GetDataFile());
    if (view.FileStruct()) {
      view.SelectMode(FRdfOptions->RdfDataMode);
      // Class types exist only in the relational mode, so only then is the saved one selected.
      if (IsRelationalMode(FRdfOptions->RdfDataMode))
        view.SelectClassType(FRdfOptions->RdfClassType);
    }
  } catch (...) {
    // Events are released on failure too, before the exception goes on, so the page is not left
    // holding them.
    view.ReleaseEvents();
    throw;
  }
  view.ReleaseEvents();
}

void TRdfSourceController::ShowFile(const std::string& fileName) {
  TRdfSourceView& view = View();
  // The format is set before the file is loaded, so FileChosen reads it with the syntax from the
  // options.
  view.SetFormat(FRdfOptions->RdfFormat);
  view.SetFileName(fileName);
  // The page is reset before loading, as the file box's own event does.
  view.ClearPage();
  view.FileChosen(fileName);
}

void TRdfSourceController::SetSourceFile(const std::string& fileName) {
  if (!FRdfOptions || !FView)
    return;
  TRdfSourceView& view = View();
  view.HoldEvents();
  ShowFile(fileName);
  view.ReleaseEvents();
  // The file is the user's choice: the page goes on as after a choice.
  view.ModeChanged();
}
