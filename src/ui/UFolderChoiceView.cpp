// Folder choice view.
#include "ui/UFolderChoiceView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "ui/UFileNameEdit.h"
#include "ui/UFolderChoiceUIPackage.h"

// The folder, the mask list, the sub-folder box and the optional refresh button run refresh; the
// other boxes register no action of their own.
TFolderChoiceView::TFolderChoiceView(TFolderChoiceUIPackage& package,
                                     std::function<void()> refresh)
    : FPackage(package) {
  RegisterEvent(FPackage.DataFolder, SIGNAL(fileChosen(QString)), refresh);
  // A typed mask counts when the page is left; a chosen one at once.
  RegisterEvent(FPackage.Filter, SIGNAL(currentIndexChanged(int)), refresh);
  RegisterEvent(FPackage.Recursive, SIGNAL(toggled(bool)), refresh);
  RegisterEvent(FPackage.AddFileNameColumn, SIGNAL(toggled(bool)));
  RegisterEvent(FPackage.FileNameWithoutExt, SIGNAL(toggled(bool)));
  // This lambda updates the enabled states of the controls before it reports the change itself.
  RegisterEvent(FPackage.MoveFiles, SIGNAL(toggled(bool)), [this] {
    UpdateMoveControls();
    ReportChange(FPackage.MoveFiles);
  });
  RegisterEvent(FPackage.MoveToFolder, SIGNAL(fileChosen(QString)));
  if (FPackage.RefreshFiles)
    RegisterEvent(FPackage.RefreshFiles, SIGNAL(clicked()), refresh);
  // Starting enabled states, set before any toggle fires.
  UpdateMoveControls();
}

// Clears first, so each call replaces the list; the label reads "1 file" for one name, else for
// example "0 files" or "3 files".
void TFolderChoiceView::ShowFiles(const std::vector<std::string>& names) {
  FPackage.Files->clear();
  for (const std::string& name : names)
    FPackage.Files->addItem(QString::fromStdString(name));
  if (FPackage.FileCount)
    FPackage.FileCount->setText(names.size() == 1 ? QStringLiteral("1 file")
                                                  : QString("%1 files").arg(names.size()));
}

void TFolderChoiceView::UpdateMoveControls() {
  FPackage.MoveToFolder->setEnabled(FPackage.MoveFiles->isChecked());
  // The without-extension box follows the state of the file-name column box at the time of this
  // call.
  FPackage.FileNameWithoutExt->setEnabled(FPackage.AddFileNameColumn->isChecked());
}
