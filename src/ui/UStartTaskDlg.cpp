// Start dialog.
#include "ui/UStartTaskDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "cmdline/ULaunchSetting.h"
#include "platform/RecentList.h"
#include "ui/UIcons.h"

namespace {

// A list's name is appended to form its key, for example kProgramKey + "1To1SessionList".
const std::string kProgramKey = "Software\\Tarnwick\\Kestrelmoor\\";

} // namespace

TStartTaskDlg::TStartTaskDlg(QWidget* parent)
    : QDialog(parent), FNotShow(new QCheckBox("&Do not show on start", this)) {
  setObjectName("StartTaskDlg");
  setWindowTitle("Start a task - Kestrelmoor");

  auto* wizards = new QGroupBox("Wizard Import", this);
  auto* wizardRows = new QVBoxLayout(wizards);
  wizardRows->addWidget(TaskButton("Wizard - 1 File To 1 Table", TTask::Import1To1));
  // The trailing space in this caption is removed by TaskButton, which trims both the text and the
  // accessible name.
  wizardRows->addWidget(TaskButton("Wizard - N Files To 1 Table ", TTask::ImportNTo1));

  auto* sessions = new QGroupBox("Open Saved Session", this);
  auto* sessionRows = new QVBoxLayout(sessions);
  // Each session row has the task button stretched to the width, with its recent-list button at
  // its own size on the right.
  const auto sessionRow = [&](const QString& caption, TTask task, const std::string& list) {
    auto* row = new QHBoxLayout;
    row->addWidget(TaskButton(caption, task), 1);
    row->addWidget(RecentButton(list, task));
    sessionRows->addLayout(row);
  };
  sessionRow("Session - 1 File To 1 Table", TTask::Open1To1, "1To1SessionList");
  sessionRow("Session - N Files To 1 Table", TTask::OpenNTo1, "NTo1SessionList");

  FNotShow->setObjectName("chkNotShow");
  // The box is the inverse of ShowLaunch: checked means the dialog is not shown on start.
  FNotShow->setChecked(!ShowLaunch);
  // The setting is written at once, whatever the dialog's end.
  connect(FNotShow, &QCheckBox::toggled, this, [](bool checked) {
    ShowLaunch = !checked;
    SaveLaunchSetting();
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so closing leaves FTask as None and SessionFile empty.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(FNotShow);
  bottom->addStretch();
  bottom->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(wizards);
  layout->addWidget(sessions);
  layout->addLayout(bottom);
  setMinimumWidth(420);
}

QWidget* TStartTaskDlg::TaskButton(const QString& caption, TTask task) {
  auto* button = new QPushButton(caption.trimmed(), this);
  button->setAccessibleName(caption.trimmed());
  // The two import tasks get the import icon; every other task gets the session icon.
  button->setIcon(task == TTask::Import1To1 || task == TTask::ImportNTo1
                      ? ThemeIcon("document-import", "import")
                      : ThemeIcon("document-open", "session"));
  button->setStyleSheet("text-align: left; padding: 6px 10px;");
  connect(button, &QPushButton::clicked, this, [this, task] { Choose(task); });
  return button;
}

QToolButton* TStartTaskDlg::RecentButton(const std::string& listName, TTask task) {
  auto* button = new QToolButton(this);
  button->setText("...");
  button->setAccessibleName("Recent sessions");
  button->setToolTip("Recent sessions");
  button->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(button);
  // The list is read once, when the dialog is built, so sessions saved later appear only in a new
  // dialog.
  const std::vector<std::string> files = platform::RecentList(kProgramKey + listName).Items();
  for (const std::string& file : files) {
    const QString path = QString::fromStdString(file);
    // Each entry captures its own path, which Choose passes on as the session file.
    menu->addAction(path, this, [this, task, path] { Choose(task, path); });
  }
  // An empty list gets one disabled entry, so the popup never opens empty.
  if (files.empty())
    menu->addAction("(no recent session)")->setEnabled(false);
  button->setMenu(menu);
  return button;
}

void TStartTaskDlg::Choose(TTask task, const QString& file) {
  // Task and file are stored before accept, so they are ready when exec returns; the task buttons
  // pass an empty file.
  FTask = task;
  FSessionFile = file;
  accept();
}
