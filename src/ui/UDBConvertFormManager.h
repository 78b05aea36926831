// Adds the SQL windows, each a child of the work area on the destination
// database.
#pragma once

#include "ui/UConvertFormManager.h"

class TDBObjectFactory;
class TSqlForm;

class TDBConvertFormManager : public TConvertFormManager {
public:
  TDBConvertFormManager(QMainWindow& mainWindow, TMDIPager& pager, TCrontabStore& crontab,
                        TDBObjectFactory& dbFactory)
      : TConvertFormManager(mainWindow, pager, crontab), FDBFactory(dbFactory) {}

  // slot 0: an SQL window with the file.
  QMdiSubWindow* OpenForm(const QString& fileName) override;
  // slot 2: the file of the active SQL window.
  QString ActiveFormFile() const override;

  // An empty SQL window, tab " Query".
  TSqlForm& NewQuery();
  // An SQL window with the file, tab " " + its name.
  TSqlForm& OpenSqlFile(const QString& fileName);
  // An SQL window with the text, run at once; tab " " + the text.
  TSqlForm& ShowSql(const QString& sql);

private:
  TSqlForm& AddSqlForm(const QString& caption);

  TDBObjectFactory& FDBFactory;
};
