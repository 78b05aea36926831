// RDF file step.
#include "ui/UOpenRdfDlg.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>

#include "ui/UFileNameEdit.h"
#include "ui/UFormControls.h"
#include "ui/URadioGroup.h"

namespace {

// The local file of a drop, or empty.
QString DroppedFile(const QMimeData* data) {
  // Only a drop of exactly one URL counts; a drop of several files, or of no URLs, gives an empty
  // result.
  if (!data || !data->hasUrls() || data->urls().size() != 1)
    return {};
  const QUrl url = data->urls().first();
  // A URL that is not a local file gives an empty result as well, so only files on disk can be
  // dropped.
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

// FDataFile is built in the initializer list on WorkArea(), which the TWizardDlg base already
// provides by then. setAcceptDrops makes the whole step a drop target, not only the edit.
TOpenRdfDlg::TOpenRdfDlg(QWidget* parent)
    : TWizardDlg(parent), FDataFile(Named(new TFileNameEdit(WorkArea()), "edtDataFile")) {
  setObjectName("OpenRdfDlg");
  setAcceptDrops(true);
  QWidget* area = WorkArea();
  FDataFile->SetFilter(FileDialogFilter(kFileFilter));
  auto* viewAs = Named(new TRadioGroup({"S-P-O", "Relational"}, area), "rgDataViewAs");
  // "S-P-O" is the initial choice.
  viewAs->SetItemIndex(0);
  auto* classType = Named(new QComboBox(area), "cbbRdfClassType");
  classType->setMinimumContentsLength(30);
  // The combo box keeps room for at least 30 characters, whatever items it holds.
  classType->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  auto* fileData = Named(new QPlainTextEdit(area), "edtFileData");
  fileData->setReadOnly(true);
  fileData->setLineWrapMode(QPlainTextEdit::NoWrap);
  fileData->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  fileData->setAccessibleName("File Text");
  auto* grid = Named(new QTableView(area), "grdData");
  grid->setAccessibleName("Preview Rows");
  PrepareGrid(*grid);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->horizontalHeader()->setHighlightSections(false);
  grid->setMinimumHeight(150);

  auto* classTypeLabel = NewBuddyLabel("RDF &Class Type", "lblRdfClassType", classType, area);
  // The class type row starts hidden, and this constructor never shows it.
  classTypeLabel->hide();
  classType->hide();
  // What the loader could not read, before the user goes on.
  auto* warnings = Named(new QLabel(area), "lblWarnings");
  // The warnings use plain text so loader messages are never read as markup. They can be selected,
  // and reached with Tab, so they can be read and copied from the keyboard. The label starts
  // hidden.
  warnings->setAccessibleName("Warnings");
  warnings->setWordWrap(true);
  warnings->setTextFormat(Qt::PlainText);
  warnings->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  warnings->setFocusPolicy(Qt::TabFocus);
  warnings->setStyleSheet("QLabel { color: #8a4b00; background: #fff4d6; border: 1px solid #e0c070;"
                          " padding: 4px; }");
  warnings->hide();

  auto* form = new QGridLayout;
  form->setColumnStretch(1, 1);
  form->addWidget(NewBuddyLabel("&Open an RDF file", "lblDataFile", FDataFile, area), 0, 0);
  form->addWidget(FDataFile, 0, 1);
  form->addWidget(NewBuddyLabel("Data &View As", "lblDataViewAs", viewAs, area), 1, 0);
  form->addWidget(viewAs, 1, 1);
  form->addWidget(classTypeLabel, 2, 0);
  form->addWidget(classType, 2, 1, Qt::AlignLeft);
  // The warnings span both columns of row 3.
  form->addWidget(warnings, 3, 0, 1, 2);

  auto* split = new QSplitter(Qt::Vertical, area);
  // Neither pane can be dragged down to nothing.
  split->setChildrenCollapsible(false);
  split->addWidget(fileData);
  split->addWidget(grid);
  // Extra height is shared 2 to 3 between the text and the grid; for example, 500 spare pixels
  // give about 200 to the text and 300 to the grid.
  split->setStretchFactor(0, 2);
  split->setStretchFactor(1, 3);

  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(12, 12, 0, 0);
  layout->addLayout(form);
  layout->addWidget(split, 1);
  // The tab order follows the layout from top to bottom, and it includes the focusable warnings
  // label.
  setTabOrder(FDataFile, viewAs);
  setTabOrder(viewAs, classType);
  setTabOrder(classType, warnings);
  setTabOrder(warnings, fileData);
  setTabOrder(fileData, grid);
}

// A drag is accepted only while the file edit is enabled and the data holds exactly one local
// file; otherwise the drop is shown as refused.
void TOpenRdfDlg::dragEnterEvent(QDragEnterEvent* event) {
  if (FDataFile->isEnabled() && !DroppedFile(event->mimeData()).isEmpty())
    event->acceptProposedAction();
}

void TOpenRdfDlg::dropEvent(QDropEvent* event) {
  // Both conditions are checked again at drop time. ChooseFile then handles the path as if the
  // user had chosen it.
  const QString file = DroppedFile(event->mimeData());
  if (file.isEmpty() || !FDataFile->isEnabled())
    return;
  event->acceptProposedAction();
  FDataFile->ChooseFile(file);
}
