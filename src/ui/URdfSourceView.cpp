// RDF source page view.
#include "ui/URdfSourceView.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <filesystem>

#include "platform/Text.h"
#include "platform/UserInterface.h"
#include "rdf/UFileLineCountCache.h"
#include "rdf/UFilePreview.h"
#include "rdf/URdfFileStruct.h"
#include "rdf/URdfFileStructCache.h"
#include "ui/UDataGridRender.h"
#include "ui/UFileNameEdit.h"
#include "ui/URdfSourceUIPackage.h"
#include "ui/URadioGroup.h"
#include "ui/UStringGridModel.h"

namespace {

void Tell(const std::string& text) {
  platform::CurrentUserInterface().ShowMessage(text);
}

// An error from the check, such as denied access, counts as "not a file" instead of throwing.
bool FileExists(const std::string& fileName) {
  std::error_code error;
  return std::filesystem::is_regular_file(fileName, error);
}

// A wait cursor for the life of the object.
class TWaitCursor {
public:
  // Override cursors stack: each object pushes one and its destructor pops it, even when an
  // exception leaves the scope.
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

} // namespace

TRdfSourceView::TRdfSourceView(TRdfSourceUIPackage& package) : FPackage(package) {
  // Without a file box there is no file-chosen signal, and files reach the page only through
  // direct calls of FileChosen.
  if (FPackage.DataFile)
    RegisterEvent(FPackage.DataFile, SIGNAL(fileChosen(QString)), [this] {
      const std::string name = FileName();
      // A blank name leaves the page as it is instead of clearing it.
      if (platform::Trim(name).empty())
        return;
      ClearPage();
      FileChosen(name);
    });
  RegisterEvent(FPackage.DataViewAs, SIGNAL(clicked()), [this] {
    // Mode clicks before any file is named do nothing.
    if (!platform::Trim(FileName()).empty())
      ModeChanged();
  });
  RegisterEvent(FPackage.ClassType, SIGNAL(activated(int)), [this] { TypeChanged(); });
}

std::string TRdfSourceView::FileName() const {
  // Without a file box, the name comes from the loaded structure; with neither, it is empty.
  return FPackage.DataFile ? FPackage.DataFile->text().toStdString()
                           : (FFileStruct ? FFileStruct->FileName() : std::string());
}

void TRdfSourceView::SetFileName(const std::string& fileName) {
  if (FPackage.DataFile)
    FPackage.DataFile->setText(QString::fromStdString(fileName));
}

std::string TRdfSourceView::Mode() const {
  return FPackage.DataViewAs->ItemText().toStdString();
}

std::string TRdfSourceView::ClassType() const {
  return FPackage.ClassType->currentText().toStdString();
}

bool TRdfSourceView::Validate() {
  // A missing or disabled box means the user does not give the file here, so the check passes.
  if (!FPackage.DataFile || !FPackage.DataFile->isEnabled())
    return true;
  const std::string name = platform::Trim(FileName());
  if (name.empty()) {
    Tell("Please select data file.");
    FPackage.DataFile->setFocus();
    return false;
  }
  // The trimmed name is checked, while the box keeps its text as typed.
  if (!FileExists(name)) {
    Tell("Rdf File: \"" + name + "\" not exists.");
    FPackage.DataFile->setFocus();
    return false;
  }
  return true;
}

void TRdfSourceView::ShowWarnings() {
  QLabel* label = FPackage.Warnings;
  if (!label)
    return;
  // With no structure loaded the count is 0, so the label is hidden and emptied.
  const int count = FFileStruct ? FFileStruct->WarningCount() : 0;
  label->setVisible(count > 0);
  if (count == 0) {
    label->clear();
    return;
  }
  // Example: one warning in a small file gives "1 statement of the file could not be read as
  // written and was skipped or repaired:".
  QString text = QString("%1 %2 of %3 could not be read as written and %4 skipped or repaired:")
                     .arg(count)
                     .arg(count == 1 ? "statement" : "statements")
                     .arg(FFileStruct->SmallFile() ? "the file" : "the part of the file read")
                     .arg(count == 1 ? "was" : "were");
  const std::vector<std::string> first = FFileStruct->FirstWarnings();
  for (const std::string& warning : first)
    text += "\n" + QString::fromStdString(warning);
  // Example: 7 warnings with 5 of them listed adds a line saying "… and 2 more".
  if (count > static_cast<int>(first.size()))
    text += QString("\n… and %1 more (Help › Show Log lists them)").arg(count - static_cast<int>(first.size()));
  label->setText(text);
}

void TRdfSourceView::ClearPage() {
  if (FPackage.Warnings) {
    FPackage.Warnings->clear();
    FPackage.Warnings->hide();
  }
  // Index 0 resets the group to its first item.
  FPackage.DataViewAs->SetItemIndex(0);
  FPackage.ClassType->clear();
  ShowClassTypeControls(false);
  GridModel(*FPackage.Data).Clear();
}

void TRdfSourceView::FileChosen(const std::string& fileName) {
  const std::string name = platform::Trim(fileName);
  if (name.empty())
    return;
  if (!FileExists(name)) {
    Tell("Rdf File: \"" + name + "\" not exists.");
    return;
  }
  // The error is kept and shown only after the wait cursor's scope ends, so the dialog appears
  // with the normal cursor.
  std::string failure;
  {
    TWaitCursor wait;
    // The old structure, text and class types are cleared first, so a load that fails leaves the
    // page empty.
    FFileStruct = nullptr;
    FPackage.FileData->clear();
    FPackage.ClassType->clear();
    try {
      FFileStruct = TRdfFileStructCache::GetFileStruct(name, FFormat);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    if (FFileStruct) {
      // JSON-LD files preview 20 rows and other formats 100; the same limit bounds both loading
      // and rendering.
      FPreviewLimit = FFileStruct->Format() == "jsonld" ? 20 : 100;
      ShowFileText(name);
      for (int i = 0; i < FFileStruct->Types().Count(); ++i)
        FPackage.ClassType->addItem(QString::fromStdString(FFileStruct->Types()[i]));
      FPackage.DataViewAs->SetItemIndex(0);
      // A file that is not small keeps the mode group disabled at its first item.
      FPackage.DataViewAs->setEnabled(FFileStruct->SmallFile());
      ShowWarnings();
    }
  }
  if (!failure.empty()) {
    platform::CurrentUserInterface().ShowError(failure);
    return;
  }
  // While events are held, the caller selects the mode itself, as OptionsToView does; otherwise
  // the preview is built at once.
  if (!EventsHeld())
    ModeChanged();
}

void TRdfSourceView::ShowFileText(const std::string& fileName) {
  const int lineCount = TFileLineCountCache::GetLineCount(fileName);
  FPackage.FileData->setPlainText(QString::fromStdString(FilePreviewText(fileName, lineCount)));
}

void TRdfSourceView::ShowClassTypeControls(bool visible) {
  FPackage.ClassTypeLabel->setVisible(visible);
  FPackage.ClassType->setVisible(visible);
}

void TRdfSourceView::ModeChanged() {
  if (!FFileStruct)
    return;
  FFileStruct->SetDataMode(Mode());
  // In the relational mode the first class type is chosen and TypeChanged fills the grid and
  // reports the change on the combo box, so the early return skips the report on the group.
  if (IsRelationalMode(Mode())) {
    ShowClassTypeControls(true);
    if (FPackage.ClassType->count() > 0)
      FPackage.ClassType->setCurrentIndex(0);
    TypeChanged();
    return;
  }
  ShowClassTypeControls(false);
  ShowPreview();
  ReportChange(FPackage.DataViewAs);
}

void TRdfSourceView::TypeChanged() {
  if (!FFileStruct)
    return;
  // The old rows are removed before the filter changes.
  GridModel(*FPackage.Data).Clear();
  {
    TWaitCursor wait;
    FFileStruct->SetTypeFilter(ClassType());
    ShowPreview();
  }
  ReportChange(FPackage.ClassType);
}

void TRdfSourceView::ShowPreview() {
  // The structure loads at most FPreviewLimit rows, and its display names become the grid's column
  // titles.
  FFileStruct->LoadPreview(FPreviewLimit);
  const THashedStringList& names = FFileStruct->DisplayNames();
  std::vector<std::string> titles;
  for (int i = 0; i < names.Count(); ++i)
    titles.push_back(names[i]);
  RenderPreviewGrid(*FPackage.Data, titles, FFileStruct->PreviewRows(), FPreviewLimit);
  ShowWarnings();
}

void TRdfSourceView::SelectMode(const std::string& mode) {
  const int index =
      static_cast<int>(FPackage.DataViewAs->Items().indexOf(QString::fromStdString(mode)));
  // An unknown mode is reported and focus moves to the group; the page keeps its current mode and
  // preview.
  if (index < 0) {
    Tell("DataMode: \"" + mode + "\" not exists.");
    FPackage.DataViewAs->setFocus();
    return;
  }
  FPackage.DataViewAs->SetItemIndex(index);
  ModeChanged();
}

void TRdfSourceView::SelectClassType(const std::string& type) {
  const int index = FPackage.ClassType->findText(QString::fromStdString(type));
  // An unknown class type is reported and focus moves to the combo box; the grid keeps its rows.
  if (index < 0) {
    Tell("RdfClassType: \"" + type + "\" not exists.");
    FPackage.ClassType->setFocus();
    return;
  }
  // Setting the index from code does not emit activated, so TypeChanged is called explicitly.
  FPackage.ClassType->setCurrentIndex(index);
  TypeChanged();
}
