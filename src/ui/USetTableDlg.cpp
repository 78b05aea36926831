// Destination step.
#include "ui/USetTableDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "ui/UFormControls.h"
#include "ui/UIcons.h"

namespace {

// The hint serves as the tooltip and as the accessible name, because these icon-only buttons carry
// no text of their own.
QToolButton* NewToolButton(const QString& hint, const char* name, const QIcon& icon,
                           QWidget* parent) {
  auto* button = Named(new QToolButton(parent), name);
  button->setIcon(icon);
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  return button;
}

} // namespace

// The constructor only builds and lays out controls: no signal is connected and no member keeps a
// pointer to them, so their object names are what is left for finding them.
TSetTableDlg::TSetTableDlg(QWidget* parent) : TWizardDlg(parent) {
  setObjectName("SetTableDlg");
  QWidget* area = WorkArea();
  auto* schema = Named(new QComboBox(area), "cbbDestSchema");
  auto* table = Named(new QComboBox(area), "cbbDestTable");
  // With this policy the box is sized for 28 characters, so it keeps one width however long the
  // table names in it are.
  table->setMinimumContentsLength(28);
  table->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  auto* newTable =
      NewToolButton("Create New Table", "btnNewTable", ThemeIcon("document-new", "table"), area);
  auto* refresh =
      NewToolButton("Refresh Tables", "btnRefreshTables", ThemeIcon("view-refresh", "view"), area);
  auto* loadType = Named(new QComboBox(area), "cbbLoadType");
  // The order fixes the indexes: Append is 0, Replace 1, Update 2 and Upsert 3.
  loadType->addItems({"Append", "Replace", "Update", "Upsert"});
  auto* updateKey = Named(new QComboBox(area), "cbbUpdateKey");
  updateKey->setMinimumContentsLength(20);
  updateKey->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  auto* updateKeyLabel = NewBuddyLabel("Update &Key", "lblUpdateKey", updateKey, area);
  // The update key's label and box start hidden, and nothing in this constructor shows them again.
  updateKeyLabel->hide();
  updateKey->hide();

  auto* tableRow = new QHBoxLayout;
  // Stretch 1 gives the table box all the spare width, so the two tool buttons keep their own
  // size.
  tableRow->addWidget(table, 1);
  tableRow->addWidget(newTable);
  tableRow->addWidget(refresh);
  auto* loadRow = new QHBoxLayout;
  loadRow->addWidget(loadType);
  loadRow->addSpacing(16);
  loadRow->addWidget(updateKeyLabel);
  loadRow->addWidget(updateKey);
  loadRow->addStretch(1);
  auto* form = new QGridLayout;
  // Column 1 takes the spare width, so the fields widen while the label column stays as narrow as
  // its longest label.
  form->setColumnStretch(1, 1);
  form->addWidget(NewBuddyLabel("Sc&hema", "lblDestSchema", schema, area), 0, 0);
  form->addWidget(schema, 0, 1);
  form->addWidget(NewBuddyLabel("&Table", "lblDestTable", table, area), 1, 0);
  form->addLayout(tableRow, 1, 1);
  form->addWidget(NewBuddyLabel("&Load Type ", "lblLoadType", loadType, area), 2, 0);
  form->addLayout(loadRow, 2, 1);

  auto* map = new QGroupBox("Columns Map", area);
  map->setObjectName("gbColumnsMap");
  auto* fields = Named(new QTableView(map), "grdFields");
  fields->setAccessibleName("Columns Map");
  PrepareGrid(*fields);
  fields->horizontalHeader()->setStretchLastSection(true);
  fields->horizontalHeader()->setHighlightSections(false);
  fields->setSelectionBehavior(QAbstractItemView::SelectRows);
  fields->setSelectionMode(QAbstractItemView::SingleSelection);
  // Any trigger opens an editor, so a click or a typed key on a cell starts editing at once; only
  // one whole row can be selected at a time.
  fields->setEditTriggers(QAbstractItemView::AllEditTriggers);
  auto* selectAll = Named(new QPushButton("Select &All", map), "btnSelectAll");
  auto* selectNone = Named(new QPushButton("Select N&one", map), "btnSelectNone");
  // With autoDefault off, pressing Enter in the grid does not press Select All or Select None.
  selectAll->setAutoDefault(false);
  selectNone->setAutoDefault(false);
  auto* mapButtons = new QHBoxLayout;
  mapButtons->addWidget(selectAll);
  mapButtons->addWidget(selectNone);
  mapButtons->addStretch(1);
  auto* mapLayout = new QVBoxLayout(map);
  mapLayout->addWidget(fields, 1);
  mapLayout->addLayout(mapButtons);

  auto* layout = new QVBoxLayout(area);
  // The margins are 12 pixels on the left and top and none on the right and bottom.
  layout->setContentsMargins(12, 12, 0, 0);
  layout->addLayout(form);
  // Stretch 1 gives all the height left over to the columns map; the form rows above keep their
  // natural height.
  layout->addWidget(map, 1);
}
