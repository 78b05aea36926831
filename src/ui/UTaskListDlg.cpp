// Scheduled tasks dialog.
#include "ui/UTaskListDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The controls of a new task.
class TTaskEditDlg::TFields {
public:
  // Path of the batch file as typed; Task() trims it.
  QLineEdit* File = nullptr;
  QTimeEdit* Time = nullptr;
  // Seven check boxes, Sunday first, so a box's index is the day number Task() reports.
  std::vector<QCheckBox*> Days;
};

// The browse button opens the file dialog at the current text, filtered to *.sh files. A cancelled
// dialog returns an empty name and leaves the field unchanged. A new task defaults to 02:00 on
// every day.
TTaskEditDlg::TTaskEditDlg(const QString& batchFile, QWidget* parent)
    : QDialog(parent), FFields(std::make_unique<TFields>()) {
  setObjectName("TaskEditDlg");
  setWindowTitle("New Scheduled Task");
  FFields->File = new QLineEdit(batchFile, this);
  FFields->File->setObjectName("edtBatchFile");
  auto* browse = new QToolButton(this);
  browse->setText("...");
  browse->setAccessibleName("Choose the batch file");
  connect(browse, &QToolButton::clicked, this, [this] {
    const QString file = QFileDialog::getOpenFileName(this, "Batch File", FFields->File->text(),
                                                      "Batch File (*.sh)");
    if (!file.isEmpty())
      FFields->File->setText(file);
  });
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(FFields->File, 1);
  fileRow->addWidget(browse);
  FFields->Time = new QTimeEdit(QTime(2, 0), this);
  FFields->Time->setDisplayFormat("HH:mm");
  auto* days = new QHBoxLayout;
  // This order fixes the day numbers: Sun is 0, Mon is 1, and so on to Sat at 6.
  for (const char* day : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}) {
    auto* box = new QCheckBox(day, this);
    box->setChecked(true);
    FFields->Days.push_back(box);
    days->addWidget(box);
  }
  auto* form = new QFormLayout;
  auto* fileLabel = new QLabel("&Batch File", this);
  fileLabel->setBuddy(FFields->File);
  form->addRow(fileLabel, fileRow);
  form->addRow("&Time", FFields->Time);
  form->addRow("Days", days);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  setMinimumWidth(480);
}

TTaskEditDlg::~TTaskEditDlg() = default;

// Builds the task from the controls at the moment of the call.
TScheduledTask TTaskEditDlg::Task() const {
  TScheduledTask task;
  task.BatchFile = FFields->File->text().trimmed().toStdString();
  task.Hour = FFields->Time->time().hour();
  task.Minute = FFields->Time->time().minute();
  // Collects the indices of ticked boxes. For example, Mon and Fri ticked give {1, 5}, while all
  // seven ticked give seven entries, which the check below turns into an empty list.
  for (size_t day = 0; day < FFields->Days.size(); ++day)
    if (FFields->Days[day]->isChecked())
      task.Days.push_back(static_cast<int>(day));
  // Every day or none ticked: every day.
  if (task.Days.size() == FFields->Days.size())
    task.Days.clear();
  return task;
}

// The task list is built over the given store. Refresh runs at the end so the list is filled as
// soon as the dialog opens. The Close button's rejected signal closes the dialog.
TTaskListDlg::TTaskListDlg(TCrontabStore& store, QWidget* parent)
    : QDialog(parent), FTasks(store), FList(new QTreeWidget(this)), FMessage(new QLabel(this)) {
  setObjectName("TaskListDlg");
  setWindowTitle("Scheduled Tasks");
  FList->setObjectName("lvTasks");
  FList->setAccessibleName("Scheduled tasks");
  FList->setHeaderLabels({"Batch File", "Runs"});
  FList->setRootIsDecorated(false);
  // Without the last-section stretch, column 0 takes all spare width and the "Runs" column stays
  // sized to its text.
  FList->header()->setStretchLastSection(false);
  FList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  FList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  FMessage->setWordWrap(true);
  FMessage->setStyleSheet("color: #a02020;");

  auto* add = new QPushButton("&Add...", this);
  auto* remove = new QPushButton("&Delete", this);
  // A lambda is used so AddTask runs with its default empty preset rather than with the clicked
  // signal's argument.
  connect(add, &QPushButton::clicked, this, [this] { AddTask(); });
  connect(remove, &QPushButton::clicked, this, &TTaskListDlg::DeleteSelected);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->addButton(add, QDialogButtonBox::ActionRole);
  buttons->addButton(remove, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Batch files run by this user's crontab:", this));
  layout->addWidget(FList);
  layout->addWidget(FMessage);
  layout->addWidget(buttons);
  resize(640, 360);
  Refresh();
}

// Clearing the message first removes an earlier error. If listing throws, the rows added before
// the throw stay, and the error text is shown under them.
void TTaskListDlg::Refresh() {
  FList->clear();
  FMessage->clear();
  try {
    for (const TScheduledTask& task : FTasks.List())
      FList->addTopLevelItem(new QTreeWidgetItem(
          {QString::fromStdString(task.BatchFile), QString::fromStdString(task.ScheduleText())}));
  } catch (const std::exception& error) {
    FMessage->setText(QString::fromStdString(error.what()));
  }
}

// Runs the edit dialog modally; Cancel adds nothing. On a failed add, Refresh comes before the
// message because Refresh clears it, so the list shows the store as it is and the error stays
// visible.
void TTaskListDlg::AddTask(const QString& presetBatchFile) {
  TTaskEditDlg edit(presetBatchFile, this);
  if (edit.exec() != QDialog::Accepted)
    return;
  try {
    FTasks.Add(edit.Task());
  } catch (const std::exception& error) {
    Refresh();
    FMessage->setText(QString::fromStdString(error.what()));
    return;
  }
  Refresh();
}

void TTaskListDlg::DeleteSelected() {
  // indexOfTopLevelItem gives -1 when there is no current item. The row index is passed to Remove
  // as the task's position, so this relies on the list rows following the order of FTasks.List(),
  // as Refresh lays them out.
  const int index = FList->indexOfTopLevelItem(FList->currentItem());
  if (index < 0)
    return;
  try {
    // A failed removal keeps the list as it was and shows the error instead of refreshing.
    FTasks.Remove(index);
  } catch (const std::exception& error) {
    FMessage->setText(QString::fromStdString(error.what()));
    return;
  }
  Refresh();
}
