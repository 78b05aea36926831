// Wizard step dialogs.
#include "ui/UWizardDlg.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/UIcons.h"

namespace {

// With autoDefault off, a focused button does not become the default. Only "Next", made default
// below, answers Enter.
QPushButton* NewButton(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

} // namespace

// Lays out the step panel on the left, and the work area, a separator line and the button bar on
// the right. Back and Next only call their handlers when one is set. Cancel goes through reject(),
// so it reaches the close query like Esc and the close box.
TWizardDlg::TWizardDlg(QWidget* parent)
    : QDialog(parent), FSteps(new QListWidget(this)), FWorkArea(new QWidget(this)),
      FButtonBar(new QHBoxLayout), FBack(NewButton("< &Back", "btnBack", this)),
      FNext(NewButton("&Next >", "btnNext", this)), FCancel(NewButton("Cancel", "btnCancel", this)) {
  setWindowIcon(AppIcon());

  // The panel shows where the user is; it takes no part in the tab order.
  FSteps->setObjectName("lstSteps");
  FSteps->setAccessibleName("Steps");
  FSteps->setFocusPolicy(Qt::NoFocus);
  FSteps->setSelectionMode(QAbstractItemView::NoSelection);
  // A fixed width of 170 keeps the panel from resizing with the window.
  FSteps->setFixedWidth(170);
  FSteps->setFrameShape(QFrame::NoFrame);
  FSteps->setStyleSheet("QListWidget { background: palette(alternate-base); padding: 8px; }"
                        "QListWidget::item { padding: 6px 4px; }");

  FWorkArea->setObjectName("pnlWork");
  FBack->setAccessibleName("Back");
  FNext->setAccessibleName("Next");
  FCancel->setAccessibleName("Cancel");
  // Enter means "Next".
  FNext->setDefault(true);
  connect(FBack, &QPushButton::clicked, this, [this] {
    if (FOnBack)
      FOnBack(*this);
  });
  connect(FNext, &QPushButton::clicked, this, [this] {
    if (FOnNext)
      FOnNext(*this);
  });
  connect(FCancel, &QPushButton::clicked, this, &TWizardDlg::reject);

  FButtonBar->addStretch(1);
  FButtonBar->addWidget(FBack);
  FButtonBar->addWidget(FNext);
  FButtonBar->addSpacing(12);
  FButtonBar->addWidget(FCancel);

  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  auto* right = new QVBoxLayout;
  right->addWidget(FWorkArea, 1);
  right->addWidget(line);
  right->addLayout(FButtonBar);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 12, 12);
  layout->addWidget(FSteps);
  layout->addLayout(right, 1);
}

// Items are only enabled, never selectable, and each keeps its step key in Qt::UserRole. The
// current item's caption is stored before the "▸ " marker is prefixed, so StepCaption has no
// marker. An index outside the list still sets FStepIndex, but the bold mark, caption and title
// stay unchanged.
void TWizardDlg::SetSteps(const std::vector<TWizardStep>& steps, int index) {
  FSteps->clear();
  for (const TWizardStep& step : steps) {
    auto* item = new QListWidgetItem(step.Caption, FSteps);
    item->setData(Qt::UserRole, step.Key);
    item->setFlags(Qt::ItemIsEnabled);
  }
  FStepIndex = index;
  if (QListWidgetItem* current = FSteps->item(index)) {
    QFont font = current->font();
    font.setBold(true);
    current->setFont(font);
    FStepCaption = current->text();
    current->setText(QStringLiteral("▸ ") + current->text());
    setWindowTitle(current->data(Qt::UserRole).toString());
  }
}

// Closing instead of hiding routes Esc and Cancel through closeEvent and its close query.
void TWizardDlg::reject() {
  close();
}

// A close query that returns false ignores the event, so the dialog stays and close() reports
// false. Otherwise QDialog::reject sets the Rejected result and hides the dialog, and FOnClose
// runs only after that.
void TWizardDlg::closeEvent(QCloseEvent* event) {
  if (FOnCloseQuery && !FOnCloseQuery(*this)) {
    event->ignore();
    return;
  }
  event->accept();
  QDialog::reject(); // hides the step
  if (FOnClose)
    FOnClose(*this);
}
