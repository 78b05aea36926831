// SQL windows.
#include "ui/UDBConvertFormManager.h"

#include <QFileInfo>
#include <QMdiSubWindow>

#include "ui/UMDIPager.h"
#include "ui/USqlForm.h"
#include "ui/USqlMruList.h"

// Every public opener below comes through here: the form is built on the destination's object
// factory and handed to the pager under the given caption.
TSqlForm& TDBConvertFormManager::AddSqlForm(const QString& caption) {
  auto* form = new TSqlForm(FDBFactory);
  FPager.AddForm(form, caption);
  return *form;
}

TSqlForm& TDBConvertFormManager::NewQuery() {
  return AddSqlForm(" Query");
}

TSqlForm& TDBConvertFormManager::OpenSqlFile(const QString& fileName) {
  TSqlForm& form = AddSqlForm(" " + QFileInfo(fileName).fileName());
  form.LoadSqlFile(fileName);
  // The file enters the recent-files list only after LoadSqlFile returns, so a load that throws
  // leaves the list unchanged.
  TSqlMruList().AddFile(fileName.toStdString());
  return form;
}

TSqlForm& TDBConvertFormManager::ShowSql(const QString& sql) {
  // The whole SQL text becomes the caption, e.g. "select 1" gives the tab " select 1".
  TSqlForm& form = AddSqlForm(" " + sql);
  form.SetSqlText(sql);
  form.RunSql();
  return form;
}

QMdiSubWindow* TDBConvertFormManager::OpenForm(const QString& fileName) {
  OpenSqlFile(fileName);
  // The window is found as the pager's active page after the form is added.
  return FPager.Page(FPager.ActivePage());
}

QString TDBConvertFormManager::ActiveFormFile() const {
  const QMdiSubWindow* window = FPager.Page(FPager.ActivePage());
  // No active window, or one whose widget is not an SQL form, yields an empty string.
  const auto* form = window ? qobject_cast<const TSqlForm*>(window->widget()) : nullptr;
  return form ? form->FileName() : QString();
}
