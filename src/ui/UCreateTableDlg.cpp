// Create Table dialog.
#include "ui/UCreateTableDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "db/UDBDictionary.h"
#include "db/USqlCreator.h"
#include "db/UTableCreator.h"
#include "db/UTableInfo.h"
#include "platform/Text.h"
#include "platform/UserInterface.h"
#include "ui/UComboBoxDelegate.h"
#include "ui/UEditGridModel.h"
#include "ui/UFormControls.h"
#include "ui/UIcons.h"
#include "ui/USqlHighlighter.h"
#include "ui/USqlMessageForm.h"

namespace {

// This is always the first entry of the field type list. LoadProposal and ShowTableInfo select it
// again.
constexpr const char* kAutoDetect = "Auto Detect";

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

std::string S(const QString& text) {
  return text.toStdString();
}

// Each grid allows one selection at a time and edits on any trigger. Its last column stretches,
// and each row is the font height plus 10 pixels tall.
QTableView* NewGrid(QWidget* parent, const char* name, const QString& accessibleName) {
  auto* grid = Named(new QTableView(parent), name);
  grid->setAccessibleName(accessibleName);
  PrepareGrid(*grid);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->horizontalHeader()->setHighlightSections(false);
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 10);
  return grid;
}

QToolButton* NewRowButton(const QString& caption, const QString& hint, const char* name,
                          QWidget* parent) {
  auto* button = Named(new QToolButton(parent), name);
  button->setText(caption);
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  return button;
}

} // namespace

// The column captions matter: ValidateForm finds a cell by comparing its trimmed header with the
// check's cell name, so "Default " matches "Default". The last three columns are check boxes.
// FSchemaLabel starts as null because its label is made in the body, as a buddy of FSchema.
TCreateTableDlg::TCreateTableDlg(QWidget* parent)
    : QDialog(parent), FHelper(std::make_unique<TTableCreateHelper>()),
      FTableName(Named(new QLineEdit(this), "edtTableName")),
      FSchemaLabel(nullptr), FSchema(Named(new QComboBox(this), "cbbSchema")),
      FFieldType(Named(new QComboBox(this), "cbbFieldType")),
      FPages(Named(new QTabWidget(this), "pcPages")),
      FColumnGrid(NewGrid(this, "grdColumns", "Columns")),
      FIndexGrid(NewGrid(this, "grdIndexes", "Indexes")),
      FColumns(new TEditGridModel({{"Field Name"},
                                   {"Data Type"},
                                   {"Default "},
                                   {"Not Null", true},
                                   {"Primary Key", true},
                                   {"Auto Increament", true}},
                                  this)),
      FIndexes(new TEditGridModel({{"Index Name"}, {"Columns"}, {"Index Type"}}, this)),
      FTypeEditor(new TComboBoxDelegate(true, this)),
      FPanels(new QStackedWidget(this)), FSql(Named(new QPlainTextEdit(this), "memSql")),
      FViewButton(Named(new QToolButton(this), "btnViewForm")),
      FMessageForm(std::make_unique<TSqlMessageForm>(this)) {
  setObjectName("CreateTableDlg");
  setWindowTitle("Create Table");
  setWindowIcon(AppIcon());

  // Schema controls stay hidden until SetDictionary finds a dictionary that supports schemas.
  FSchemaLabel = NewBuddyLabel("&Schema", "lblSchema", FSchema, this);
  FSchemaLabel->hide();
  FSchema->hide();
  FColumnGrid->setModel(FColumns);
  FColumnGrid->setItemDelegateForColumn(ccType, FTypeEditor);
  FIndexGrid->setModel(FIndexes);
  auto* kindEditor = new TComboBoxDelegate(false, this);
  kindEditor->SetItems({"UNIQUE", "NON_UNIQUE"});
  FIndexGrid->setItemDelegateForColumn(icKind, kindEditor);
  // Every cell edit passes through ColumnEdited, which keeps the key rule.
  connect(FColumns, &TEditGridModel::cellEdited, this, &TCreateTableDlg::ColumnEdited);
  // activated fires only on a choice by the user. As a result, setCurrentText in LoadProposal and
  // ShowTableInfo does not rewrite the types.
  connect(FFieldType, &QComboBox::activated, this, &TCreateTableDlg::TypeModeChanged);

  // The two pages, each a grid with its insert and delete buttons.
  const auto page = [this](QTableView* grid, const char* insertName, const char* deleteName) {
    // Both pages' buttons call the same slots, which act on whichever tab is current. FRowButtons
    // collects all four buttons for SetViewOnly.
    auto* widget = new QWidget(FPages);
    auto* insert = NewRowButton("Insert", "Insert Column", insertName, widget);
    auto* remove = NewRowButton("Delete", "Delete Column", deleteName, widget);
    // Ctrl+Insert and Ctrl+Delete, as the captions cannot carry them.
    insert->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    remove->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    connect(insert, &QToolButton::clicked, this, &TCreateTableDlg::InsertRow);
    connect(remove, &QToolButton::clicked, this, &TCreateTableDlg::DeleteRow);
    FRowButtons.push_back(insert);
    FRowButtons.push_back(remove);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(insert);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(widget);
    layout->addLayout(buttons);
    layout->addWidget(grid, 1);
    return widget;
  };
  // The columns tab must be index 0 and the indexes tab index 1. CurrentGrid, ValidateForm,
  // LoadProposal and SetTableCreator all use these numbers.
  FPages->addTab(page(FColumnGrid, "btnInsertColumn", "btnDeleteColumn"), "&Columns");
  FPages->addTab(page(FIndexGrid, "btnInsertIndex", "btnDeleteIndex"), "&Indexes");

  // Panel 0 is the form and panel 1 is the SQL text. The view button and its menu switch between
  // them.
  auto* form = new QWidget(FPanels);
  auto* head = new QGridLayout;
  head->setColumnStretch(1, 1);
  head->addWidget(NewBuddyLabel("&Table Name", "lblTableName", FTableName, form), 0, 0);
  head->addWidget(FTableName, 0, 1);
  head->addWidget(FSchemaLabel, 0, 2);
  head->addWidget(FSchema, 0, 3);
  head->addWidget(NewBuddyLabel("&Field Type ", "lblFieldType", FFieldType, form), 1, 0);
  head->addWidget(FFieldType, 1, 1, Qt::AlignLeft);
  auto* formLayout = new QVBoxLayout(form);
  formLayout->setContentsMargins(0, 0, 0, 0);
  formLayout->addLayout(head);
  formLayout->addWidget(FPages, 1);
  FSql->setReadOnly(true);
  FSql->setAccessibleName("SQL");
  FSql->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The highlighter is parented to the document, which owns it.
  new TSqlHighlighter(FSql->document());
  FPanels->addWidget(form);
  FPanels->addWidget(FSql);

  auto* viewMenu = new QMenu(FViewButton);
  viewMenu->addAction("View SQL", this, &TCreateTableDlg::ViewSql);
  viewMenu->addAction("View Form", this, &TCreateTableDlg::ViewForm);
  FViewButton->setMenu(viewMenu);
  FViewButton->setPopupMode(QToolButton::MenuButtonPopup);
  FViewButton->setText("View Form");
  FViewButton->setAccessibleName("View Form");
  FViewButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Clicking the button part toggles panels, and the menu picks one directly.
  connect(FViewButton, &QToolButton::clicked, this, [this] {
    FPanels->currentIndex() == 0 ? ViewSql() : ViewForm();
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // As an action-role button, it does not accept or reject the dialog.
  buttons->addButton(FViewButton, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &TCreateTableDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TCreateTableDlg::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FPanels, 1);
  layout->addWidget(buttons);
  resize(820, 560);
}

TCreateTableDlg::~TCreateTableDlg() = default;

// The row buttons are hidden, and accept then closes without validating or creating.
void TCreateTableDlg::SetViewOnly() {
  FViewOnly = true;
  for (QWidget* button : FRowButtons)
    button->hide();
}

// creator is dereferenced, so it must not be null. Columns it cannot use are hidden, but the
// primary key column never is. The indexes tab is hidden when indexes are unsupported. The field
// type list is rebuilt with Auto Detect first.
void TCreateTableDlg::SetTableCreator(TTableCreator* creator) {
  FCreator = creator;
  FHelper->SetTableCreator(creator);
  QStringList types;
  for (const std::string& type : creator->DataTypes())
    types << Q(type);
  FTypeEditor->SetItems(types);
  FColumnGrid->setColumnHidden(ccAutoIncrement, !creator->SupportsAutoIncrement());
  FColumnGrid->setColumnHidden(ccDefault, !creator->SupportsDefaultValue());
  FColumnGrid->setColumnHidden(ccNotNull, !creator->SupportsNotNull());
  FPages->setTabVisible(1, creator->SupportsIndexes());
  FFieldType->clear();
  FFieldType->addItem(kAutoDetect);
  for (const std::string& mode : creator->TypeModes())
    FFieldType->addItem(Q(mode));
}

// A null dictionary is allowed: the schema controls are hidden and emptied. A default schema
// absent from the list leaves the first entry selected.
void TCreateTableDlg::SetDictionary(TDBDictionary* dictionary) {
  FDictionary = dictionary;
  const bool schemas = dictionary && dictionary->SupportsSchemas();
  FSchemaLabel->setVisible(schemas);
  FSchema->setVisible(schemas);
  FSchema->clear();
  if (!schemas)
    return;
  for (const std::string& schema : dictionary->GetSchemas())
    FSchema->addItem(Q(schema));
  FSchema->setCurrentText(Q(dictionary->GetDefaultSchema()));
}

// A name not in the list keeps the current selection.
void TCreateTableDlg::SelectSchema(const std::string& name) {
  const int index = FSchema->findText(Q(name));
  if (index >= 0)
    FSchema->setCurrentIndex(index);
}

// isVisible is false until the dialog is shown, so the dictionary is asked too. Otherwise a schema
// chosen before exec would be lost.
std::string TCreateTableDlg::Schema() const {
  return FSchema->isVisible() || (FDictionary && FDictionary->SupportsSchemas())
             ? S(FSchema->currentText())
             : std::string();
}

// Without a creator, the name is used as given.
void TCreateTableDlg::SetTableName(const std::string& name) {
  FTableName->setText(Q(FCreator ? FCreator->CleanTableName(name) : name));
}

std::string TCreateTableDlg::GetTableName() const {
  return platform::Trim(S(FTableName->text()));
}

// There is one row per grid row, in grid order. The text is read raw.
std::vector<TCreateColumnRow> TCreateTableDlg::ColumnRows() const {
  std::vector<TCreateColumnRow> rows;
  for (int r = 0; r < FColumns->rowCount(); ++r)
    rows.push_back({S(FColumns->Text(r, ccName)), S(FColumns->Text(r, ccType)),
                    S(FColumns->Text(r, ccDefault)), FColumns->Checked(r, ccNotNull),
                    FColumns->Checked(r, ccPrimaryKey), FColumns->Checked(r, ccAutoIncrement)});
  return rows;
}

// Any kind other than exactly "UNIQUE", empty included, is read as "NON_UNIQUE".
std::vector<TCreateIndexRow> TCreateTableDlg::IndexRows() const {
  std::vector<TCreateIndexRow> rows;
  for (int r = 0; r < FIndexes->rowCount(); ++r)
    rows.push_back({S(FIndexes->Text(r, icName)), S(FIndexes->Text(r, icColumns)),
                    FIndexes->Text(r, icKind) == "UNIQUE" ? "UNIQUE" : "NON_UNIQUE"});
  return rows;
}

// All existing rows are replaced. After fitting to contents, the name column is at least 180
// pixels wide and the type column at least 150.
void TCreateTableDlg::SetColumnRows(const std::vector<TCreateColumnRow>& rows) {
  FColumns->Clear();
  for (const TCreateColumnRow& row : rows) {
    const int r = FColumns->rowCount();
    FColumns->InsertRow(r);
    FColumns->SetText(r, ccName, Q(row.Name));
    FColumns->SetText(r, ccType, Q(row.Type));
    FColumns->SetText(r, ccDefault, Q(row.DefaultValue));
    FColumns->SetChecked(r, ccNotNull, row.NotNull);
    FColumns->SetChecked(r, ccPrimaryKey, row.PrimaryKey);
    FColumns->SetChecked(r, ccAutoIncrement, row.AutoIncrement);
  }
  FColumnGrid->resizeColumnsToContents();
  FColumnGrid->setColumnWidth(ccName, std::max(FColumnGrid->columnWidth(ccName), 180));
  FColumnGrid->setColumnWidth(ccType, std::max(FColumnGrid->columnWidth(ccType), 150));
}

// Both grids are cleared even when the proposal is empty. A proposal fills only columns, never
// indexes.
void TCreateTableDlg::LoadProposal() {
  FColumns->Clear();
  FIndexes->Clear();
  if (FProposal.empty())
    return;
  SetColumnRows(FHelper->LoadProposal(FProposal));
  FFieldType->setCurrentText(kAutoDetect);
  FPages->setCurrentIndex(0);
}

// Names and types go through the helper as a proposal would. Default, not null, primary key and
// auto increment are then taken from info by position. This relies on the helper returning one row
// per column, in order.
void TCreateTableDlg::ShowTableInfo(const TTableInfo& info) {
  SelectSchema(info.SchemaName);
  SetTableName(info.TableName);
  FColumns->Clear();
  FIndexes->Clear();
  if (info.ColumnNames.Count() == 0)
    return;
  TColumnProposal proposal;
  for (int i = 0; i < info.ColumnNames.Count(); ++i)
    proposal.push_back({info.ColumnNames[i], info.ColumnTypes.Value(info.ColumnNames[i])});
  std::vector<TCreateColumnRow> rows = FHelper->LoadProposal(proposal);
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string& column = info.ColumnNames[static_cast<int>(i)];
    rows[i].DefaultValue = info.DefaultValues.Value(column);
    rows[i].NotNull = info.IsNotNull(column);
    rows[i].PrimaryKey = info.IsPrimaryKey(column);
    rows[i].AutoIncrement = info.IsAutoIncrement(column);
  }
  SetColumnRows(rows);
  FFieldType->setCurrentText(kAutoDetect);
  for (const auto& entry : info.IndexColumns) {
    const int r = FIndexes->rowCount();
    FIndexes->InsertRow(r);
    FIndexes->SetText(r, icName, Q(entry.name));
    // Index column lists are adjusted by the creator when there is one.
    FIndexes->SetText(r, icColumns, Q(FCreator ? FCreator->AdjustName(entry.value) : entry.value));
    FIndexes->SetText(r, icKind, Q(info.IndexKinds.Value(entry.name)));
  }
  FPages->setCurrentIndex(0);
}

void TCreateTableDlg::FillTableInfo(TTableInfo& info) const {
  TTableCreateHelper::FillTableInfo(Schema(), GetTableName(), ColumnRows(), IndexRows(), info);
}

// The chosen mode is applied to every row, but only the type column is written back.
void TCreateTableDlg::TypeModeChanged() {
  std::vector<TCreateColumnRow> rows = ColumnRows();
  FHelper->ApplyTypeMode(rows, S(FFieldType->currentText()));
  for (size_t r = 0; r < rows.size(); ++r)
    FColumns->SetText(static_cast<int>(r), ccType, Q(rows[r].Type));
}

// Only unchecking Not Null has an effect. Checking it leaves the key boxes unchanged.
void TCreateTableDlg::ColumnEdited(int row, int column) {
  // A column that may be null is no key.
  if (column == ccNotNull && !FColumns->Checked(row, ccNotNull)) {
    FColumns->SetChecked(row, ccPrimaryKey, false);
    FColumns->SetChecked(row, ccAutoIncrement, false);
  }
}

QTableView& TCreateTableDlg::CurrentGrid() const {
  return FPages->currentIndex() == 0 ? *FColumnGrid : *FIndexGrid;
}

// The new row goes below the current row. For example, with 3 rows and row 1 current, it is
// inserted at 2. With no rows or no current cell, it goes at 0. The min guards against a current
// row past the end.
void TCreateTableDlg::InsertRow() {
  QTableView& grid = CurrentGrid();
  auto& model = static_cast<TEditGridModel&>(*grid.model());
  const QModelIndex current = grid.currentIndex();
  int row = 0;
  if (model.rowCount() > 0 && current.isValid())
    row = std::min(current.row(), model.rowCount() - 1) + 1;
  model.InsertRow(row);
  // A new index is unique until told otherwise: the list's first entry.
  if (&grid == FIndexGrid)
    model.SetText(row, icKind, "UNIQUE");
  grid.setCurrentIndex(model.index(row, 0));
  grid.setFocus();
}

// After removal, the selection moves to the same row number, or to the last row. For example,
// deleting row 2 of 3 selects row 1.
void TCreateTableDlg::DeleteRow() {
  QTableView& grid = CurrentGrid();
  auto& model = static_cast<TEditGridModel&>(*grid.model());
  if (model.rowCount() == 0)
    return;
  const QModelIndex current = grid.currentIndex();
  if (!current.isValid()) {
    platform::CurrentUserInterface().ShowMessage(FPages->currentIndex() == 0
                                                     ? "Please select the COLUMN you want to delete."
                                                     : "Please select the INDEX you want to delete.");
    return;
  }
  const int row = std::min(current.row(), model.rowCount() - 1);
  model.RemoveRow(row);
  if (model.rowCount() > 0)
    grid.setCurrentIndex(model.index(std::min(row, model.rowCount() - 1), 0));
}

// The helper reports where the problem is: a place, a row and a cell caption. The column is the
// last header that matches the caption, or 0 when none does. A negative row focuses the grid
// without choosing a cell.
bool TCreateTableDlg::ValidateForm() {
  const TCreateTableCheck check = FHelper->ValidateForm(S(FTableName->text()), ColumnRows(),
                                                        IndexRows());
  if (check.Valid())
    return true;
  switch (check.Place) {
  case TCreateTableCheck::cpTableName:
    FTableName->setFocus();
    break;
  case TCreateTableCheck::cpColumns:
  case TCreateTableCheck::cpIndexes: {
    const bool columns = check.Place == TCreateTableCheck::cpColumns;
    FPages->setCurrentIndex(columns ? 0 : 1);
    QTableView& grid = columns ? *FColumnGrid : *FIndexGrid;
    const auto& model = static_cast<const TEditGridModel&>(*grid.model());
    int column = 0;
    for (int c = 0; c < model.columnCount(); ++c)
      if (model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed() ==
          Q(check.Cell))
        column = c;
    if (check.Row >= 0)
      grid.setCurrentIndex(model.index(check.Row, column));
    grid.setFocus();
    break;
  }
  case TCreateTableCheck::cpNone:
    break;
  }
  platform::CurrentUserInterface().ShowMessage(check.Message);
  return false;
}

// A thrown error is kept, not propagated. The message form then shows the creator's SQL, with the
// error appended as an SQL comment line.
bool TCreateTableDlg::CreateFromForm() {
  bool created = false;
  std::string error;
  try {
    created = FHelper->CreateFromForm(Schema(), GetTableName(), ColumnRows(), IndexRows());
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  FMessageForm->SetMessage(created ? "Table created." : "Table create failed.", false);
  QString sql = Q(FCreator->GetSql());
  if (!error.empty())
    sql += "\n\n-- " + Q(error);
  FMessageForm->SetSql(sql);
  FMessageForm->exec();
  return created;
}

// The preview is built from the current form without creating anything. CRLF line ends become LF.
void TCreateTableDlg::ViewSql() {
  FViewButton->setText("View SQL");
  FSql->setPlainText(
      Q(FHelper->PreviewSql(Schema(), GetTableName(), ColumnRows(), IndexRows())).replace("\r\n", "\n"));
  FPanels->setCurrentIndex(1);
}

void TCreateTableDlg::ViewForm() {
  FViewButton->setText("View Form");
  FPanels->setCurrentIndex(0);
}

// FCreated is reset on each attempt. The dialog stays open when validation or creation fails, so
// the user can correct the form.
void TCreateTableDlg::accept() {
  if (FViewOnly) {
    QDialog::accept();
    return;
  }
  FCreated = false;
  if (!ValidateForm())
    return;
  FCreated = CreateFromForm();
  if (FCreated)
    QDialog::accept();
}

// A cancel always reports that no table was created.
void TCreateTableDlg::reject() {
  FCreated = false;
  QDialog::reject();
}
