// Folder step.
#include "ui/UOpenFolderDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

#include "ui/UFileNameEdit.h"
#include "ui/UFormControls.h"

// Object names such as "edtDataFolder" are how bound packages find these controls, in the way
// TOutputUIPackage uses Find, so a renamed control is no longer found.
TOpenFolderDlg::TOpenFolderDlg(const QString& fileMasks, QWidget* parent) : TWizardDlg(parent) {
  setObjectName("OpenFolderDlg");
  QWidget* area = WorkArea();
  auto* folder = Named(new TFileNameEdit(area), "edtDataFolder");
  folder->SetForFolder(true);
  auto* filter = Named(new QComboBox(area), "cbbFileFilter");
  // The combo box is editable so a mask outside the list can be typed; the list is fileMasks split
  // at ';' with empty parts dropped, so "*.ttl;;*.nt" offers two entries.
  filter->setEditable(true);
  // One mask at a time: the files of one syntax.
  for (const QString& mask : fileMasks.split(';', Qt::SkipEmptyParts))
    filter->addItem(mask);
  auto* recursive = Named(new QCheckBox("Include &Sub Folders", area), "cbRecursive");
  auto* fileNameColumn =
      Named(new QCheckBox("Add &File Name Column", area), "cbAddFileNameColumn");
  auto* withoutExt =
      Named(new QCheckBox("File Name &Without Extension", area), "cbFileNameWithoutExt");
  auto* moveFiles = Named(new QCheckBox("&Move Files After Import to", area), "cbMoveFiles");
  auto* moveTo = Named(new TFileNameEdit(area), "edtMoveToFolder");
  moveTo->SetForFolder(true);
  moveTo->setAccessibleName("Move To Folder");
  auto* files = Named(new QListWidget(area), "lstFiles");
  // The list only shows the files that were found; nothing in it can be selected.
  files->setSelectionMode(QAbstractItemView::NoSelection);
  auto* refresh = Named(new QPushButton("&Refresh", area), "btnRefreshFiles");
  // With auto-default off, the Refresh button does not become the button that Enter presses when
  // it has focus.
  refresh->setAutoDefault(false);
  refresh->setToolTip("Find the files again");
  auto* count = Named(new QLabel(area), "lblFileCount");

  auto* form = new QGridLayout;
  // Column 1 takes all extra width, so the label column keeps its natural size.
  form->setColumnStretch(1, 1);
  form->addWidget(NewBuddyLabel("Data F&older", "lblDataFolder", folder, area), 0, 0);
  form->addWidget(folder, 0, 1);
  form->addWidget(NewBuddyLabel("File Fil&ter", "lblFileFilter", filter, area), 1, 0);
  form->addWidget(filter, 1, 1);
  // The check box goes in the field column, leaving the label cell of row 2 empty.
  form->addWidget(recursive, 2, 1);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(fileNameColumn);
  nameRow->addWidget(withoutExt);
  nameRow->addStretch(1);
  form->addLayout(nameRow, 3, 1);
  // This check box stands in the label column, where it acts as the label of the folder it
  // enables.
  form->addWidget(moveFiles, 4, 0);
  form->addWidget(moveTo, 4, 1);
  auto* listHead = new QHBoxLayout;
  listHead->addWidget(NewBuddyLabel("Files", "lblFiles", files, area));
  // The count label takes the stretch between the "Files" label and the Refresh button.
  listHead->addWidget(count, 1);
  listHead->addWidget(refresh);

  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(12, 12, 0, 0);
  layout->addLayout(form);
  layout->addSpacing(8);
  layout->addLayout(listHead);
  // The file list gets all height left over, through its stretch of 1.
  layout->addWidget(files, 1);
}
