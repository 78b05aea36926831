// Folder choice controller.
#include "ui/UFolderChoiceController.h"

#include <QCheckBox>
#include <QComboBox>
#include <filesystem>

#include "convert/UFolderChoiceOptions.h"
#include "convert/URttiUtil.h"
#include "platform/Text.h"
#include "platform/UserInterface.h"
#include "ui/UFileNameEdit.h"
#include "ui/UFolderChoiceUIPackage.h"
#include "ui/UFolderChoiceView.h"

// The view gets RefreshFiles as its callback, so the view can ask for the file list to be rebuilt.
void TFolderChoiceController::CreateView() {
  auto& package = PackageAs<TFolderChoiceUIPackage>("TFolderChoiceUIPackage");
  FView = std::make_unique<TFolderChoiceView>(package, [this] { RefreshFiles(); });
}

TFolderChoiceView& TFolderChoiceController::View() const {
  return static_cast<TFolderChoiceView&>(*FView);
}

// Null options clear FFolderOptions and are passed on. Options of any other type throw before the
// base SetOptions runs, so the base keeps its earlier options.
void TFolderChoiceController::SetOptions(TDataConvertModel* options) {
  FFolderOptions = dynamic_cast<TFolderChoiceOptions*>(options);
  if (options && !FFolderOptions)
    throw Exception(TRttiUtil::CastErrorMessage("TDataConvertModel", "TFolderChoiceOptions",
                                                options->ClassName()));
  TDataConvertController::SetOptions(options);
}

// The texts are trimmed, and a blank filter is stored as "*.*".
void TFolderChoiceController::ViewToOptions() {
  if (!FFolderOptions || !FView)
    return;
  const TFolderChoiceUIPackage& page = View().Package();
  FFolderOptions->DataFolder = platform::Trim(page.DataFolder->text().toStdString());
  FFolderOptions->Filter = platform::Trim(page.Filter->currentText().toStdString());
  if (FFolderOptions->Filter.empty())
    FFolderOptions->Filter = "*.*";
  FFolderOptions->Recursive = page.Recursive->isChecked();
  FFolderOptions->AddFileNameColumn = page.AddFileNameColumn->isChecked();
  FFolderOptions->FileNameColumnWithoutExt = page.FileNameWithoutExt->isChecked();
  FFolderOptions->MoveFiles = page.MoveFiles->isChecked();
  FFolderOptions->MoveToFolder = platform::Trim(page.MoveToFolder->text().toStdString());
}

// The move controls are updated only after every check box is set, and the file list is shown from
// GetItems as the options hold it, without reloading.
void TFolderChoiceController::OptionsToView() {
  if (!FFolderOptions || !FView)
    return;
  TFolderChoiceView& view = View();
  const TFolderChoiceUIPackage& page = view.Package();
  view.HoldEvents();
  page.DataFolder->setText(QString::fromStdString(FFolderOptions->DataFolder));
  page.Filter->setCurrentText(QString::fromStdString(FFolderOptions->Filter));
  page.Recursive->setChecked(FFolderOptions->Recursive);
  page.AddFileNameColumn->setChecked(FFolderOptions->AddFileNameColumn);
  page.FileNameWithoutExt->setChecked(FFolderOptions->FileNameColumnWithoutExt);
  page.MoveFiles->setChecked(FFolderOptions->MoveFiles);
  page.MoveToFolder->setText(QString::fromStdString(FFolderOptions->MoveToFolder));
  view.UpdateMoveControls();
  view.ShowFiles(FFolderOptions->GetItems());
  view.ReleaseEvents();
}

// The controls are written into the options first, so AfterLoad works from the folder and filter
// now shown. The owner is then notified with nullptr.
void TFolderChoiceController::RefreshFiles() {
  ViewToOptions();
  FFolderOptions->AfterLoad();
  View().ShowFiles(FFolderOptions->GetItems());
  NotifyOwner(nullptr);
}

// Missing options pass. If CheckSet throws, its message is shown, and the focus goes to the
// move-to folder when the data folder exists on disk, otherwise to the data folder. A filesystem
// error counts as not found. A folder with no matching file fails next, naming the filter and
// focusing it.
bool TFolderChoiceController::Validate() {
  if (!FFolderOptions)
    return true;
  const TFolderChoiceUIPackage& page = View().Package();
  try {
    FFolderOptions->CheckSet();
  } catch (const std::exception& error) {
    platform::CurrentUserInterface().ShowMessage(error.what());
    std::error_code ignored;
    const bool folderFound = std::filesystem::is_directory(FFolderOptions->DataFolder, ignored);
    (folderFound ? page.MoveToFolder : page.DataFolder)->setFocus();
    return false;
  }
  if (FFolderOptions->GetItemCount() == 0) {
    platform::CurrentUserInterface().ShowMessage("No file matches \"" + FFolderOptions->Filter +
                                                 "\" in the folder " + FFolderOptions->DataFolder +
                                                 ".");
    page.Filter->setFocus();
    return false;
  }
  return true;
}
