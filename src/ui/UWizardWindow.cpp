// The wizard's window.
#include "ui/UWizardWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/UIcons.h"
#include "ui/UWizardDlg.h"

// The window is application-modal with a size grip. The heading uses the default font enlarged
// 1.35 times and bold, over a stack that holds the steps.
TWizardWindow::TWizardWindow(QWidget* parent)
    : QDialog(parent), FHeading(new QLabel(this)), FPages(new QStackedWidget(this)) {
  setObjectName("WizardWindow");
  setWindowIcon(AppIcon());
  setWindowModality(Qt::ApplicationModal);
  setSizeGripEnabled(true);
  FHeading->setObjectName("lblStepHeading");
  FHeading->setAccessibleName("Step");
  QFont font = FHeading->font();
  font.setPointSizeF(font.pointSizeF() * 1.35);
  font.setBold(true);
  FHeading->setFont(font);
  FHeading->setStyleSheet("QLabel#lblStepHeading { padding: 10px 16px 8px 16px;"
                          " border-bottom: 1px solid palette(mid); }");
  FPages->setObjectName("stkSteps");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(FHeading);
  layout->addWidget(FPages, 1);
  resize(980, 700);
}

void TWizardWindow::AddStep(TWizardDlg& step) {
  // The Qt::Widget flag turns the step dialog into a plain child widget, so it shows inside the
  // stack instead of as a window of its own.
  step.setParent(FPages, Qt::Widget);
  FPages->addWidget(&step);
}

// Null while the window is hidden, when the current page is not a TWizardDlg, or when that page is
// hidden.
TWizardDlg* TWizardWindow::CurrentStep() const {
  if (!isVisible())
    return nullptr;
  auto* step = qobject_cast<TWizardDlg*>(FPages->currentWidget());
  return step && !step->isHidden() ? step : nullptr;
}

// The window's title comes from the step's title, set by SetSteps from the step key, and the
// heading from the step's caption. The window is shown if needed, then raised and activated.
void TWizardWindow::ShowStep(TWizardDlg& step) {
  FPages->setCurrentWidget(&step);
  step.show();
  setWindowTitle(step.windowTitle());
  FHeading->setText(step.StepCaption());
  if (!isVisible())
    show();
  raise();
  activateWindow();
  // The focus starts on the step's first field, not on a button.
  for (QWidget* widget = step.WorkArea()->nextInFocusChain(); widget && widget != &step;
       widget = widget->nextInFocusChain()) {
    if (step.WorkArea()->isAncestorOf(widget) && widget->isVisibleTo(&step) &&
        widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
      widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  step.setFocus();
}

// Close rather than hide, so the shown step's close query decides.
void TWizardWindow::reject() {
  close();
}

// Asks the current step to close. close() returns false when the step's close query refused, and
// then the window stays open too. With no visible step, the window closes normally.
void TWizardWindow::closeEvent(QCloseEvent* event) {
  TWizardDlg* step = CurrentStep();
  if (step && !step->close()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}
