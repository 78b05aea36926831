// Tab strip over the work area.
#include "ui/UMDIPager.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>

#include "ui/UTabRenameDlg.h"

namespace {

// The child a tab stands for, kept in the tab's data as the object it is;
// compared by address also once it is being destroyed.
QObject* ObjectOf(const QTabBar& tabs, int index) {
  return static_cast<QObject*>(tabs.tabData(index).value<void*>());
}

QMdiSubWindow* WindowOf(const QTabBar& tabs, int index) {
  return static_cast<QMdiSubWindow*>(ObjectOf(tabs, index));
}

} // namespace

TMDIPager::TMDIPager(QMdiArea& area, QTabBar& tabs, QWidget& mainWindow)
    : QObject(&mainWindow), FArea(area), FTabs(tabs), FMenu(new QMenu(&mainWindow)),
      FRenameDlg(new TTabRenameDlg(&mainWindow)) {
  FTabs.setVisible(false);
  FTabs.setExpanding(false);
  FTabs.setDocumentMode(true);
  FTabs.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&FTabs, &QObject::destroyed, this, [this] { FTabsAlive = false; });
  FMenu->addAction("Close", this, [this] { ClosePage(FPopupPage); });
  FMenu->addAction("Rename", this, [this] { RenamePageWithDialog(FPopupPage); });
  connect(&FTabs, &QTabBar::tabBarClicked, this, &TMDIPager::ActivatePage);
  connect(&FTabs, &QTabBar::currentChanged, this, [this](int index) {
    if (index >= 0 && WindowOf(FTabs, index) != FArea.activeSubWindow())
      ActivatePage(index);
  });
  connect(&FTabs, &QTabBar::customContextMenuRequested, this, &TMDIPager::ShowPopup);
  // A child chosen elsewhere (the Window menu) selects its tab.
  connect(&FArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
    if (const int index = IndexOf(window); index >= 0 && index != FTabs.currentIndex())
      FTabs.setCurrentIndex(index);
  });
}

TMDIPager::~TMDIPager() = default;

QMdiSubWindow* TMDIPager::AddForm(QWidget* content, const QString& caption) {
  QMdiSubWindow* window = FArea.addSubWindow(content);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(caption);
  connect(window, &QObject::destroyed, this, &TMDIPager::ChildClosed);
  const int index = FTabs.addTab(caption);
  FTabs.setTabData(index, QVariant::fromValue<void*>(static_cast<QObject*>(window)));
  FTabs.setTabToolTip(index, caption);
  FTabs.setVisible(true);
  window->showMaximized();
  ActivatePage(index);
  return window;
}

int TMDIPager::IndexOf(const QObject* window) const {
  for (int i = 0; i < FTabs.count(); ++i)
    if (ObjectOf(FTabs, i) == window)
      return i;
  return -1;
}

void TMDIPager::ActivatePage(int index) {
  if (index < 0 || index >= FTabs.count())
    return;
  FTabs.setCurrentIndex(index);
  QMdiSubWindow* window = WindowOf(FTabs, index);
  FArea.setActiveSubWindow(window);
  window->showMaximized();
  window->raise();
}

void TMDIPager::ClosePage(int index) {
  if (index < 0 || index >= FTabs.count())
    return;
  // The child is deleted later; its tab goes now. A child that refuses to
  // close keeps it.
  QMdiSubWindow* window = WindowOf(FTabs, index);
  if (window->close())
    ChildClosed(window);
}

void TMDIPager::CloseAll() {
  for (int i = FTabs.count() - 1; i >= 0; --i)
    ClosePage(i);
}

int TMDIPager::PageCount() const {
  return FTabs.count();
}

int TMDIPager::ActivePage() const {
  return FTabs.currentIndex();
}

QMdiSubWindow* TMDIPager::Page(int index) const {
  return index >= 0 && index < FTabs.count() ? WindowOf(FTabs, index) : nullptr;
}

void TMDIPager::ChildClosed(QObject* window) {
  // While the main window is torn down its children go in any order.
  if (!FTabsAlive)
    return;
  const int index = IndexOf(window);
  if (index < 0)
    return;
  FTabs.removeTab(index);
  if (FTabs.count() == 0) {
    FTabs.setVisible(false);
    return;
  }
  // The tab before it, or the last one when the first was closed.
  ActivatePage(index > 0 ? index - 1 : FTabs.count() - 1);
}

void TMDIPager::RenamePage(int index, const QString& name) {
  if (index < 0 || index >= FTabs.count() || name.trimmed().isEmpty())
    return;
  FTabs.setTabText(index, name);
  FTabs.setTabToolTip(index, name);
  WindowOf(FTabs, index)->setWindowTitle(name);
}

void TMDIPager::RenamePageWithDialog(int index) {
  if (index < 0 || index >= FTabs.count())
    return;
  RenamePage(index, FRenameDlg->Ask(FTabs.tabText(index)));
}

void TMDIPager::ShowPopup(const QPoint& position) {
  FPopupPage = FTabs.tabAt(position);
  if (FPopupPage < 0)
    return;
  ActivatePage(FPopupPage);
  FMenu->popup(FTabs.mapToGlobal(position));
}
