// Summary step with preview.
#include "ui/UPreviewSummaryDlg.h"

#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/UFormControls.h"

TPreviewSummaryDlg::TPreviewSummaryDlg(QWidget* parent) : TSummaryDlg(parent) {
  // The grid is only a preview, so no edit trigger opens a cell editor.
  auto* preview = Named(new QTableView(WorkArea()), "grdPreview");
  preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PrepareGrid(*preview);
  preview->horizontalHeader()->setHighlightSections(false);
  // Clicks select whole columns, with no highlighted title sections, so one destination column is
  // marked down all preview rows.
  preview->setSelectionBehavior(QAbstractItemView::SelectColumns);
  Body()->addSpacing(6);
  Body()->addWidget(NewBuddyLabel("&Preview", "lblPreview", preview, WorkArea()));
  // Stretch factor 1 gives the grid the height the label and spacing leave over.
  Body()->addWidget(preview, 1);
}
