// The windows of the main window's work area, as its commands see them.
#pragma once

#include <QString>

class QMdiSubWindow;

class TFormManager {
public:
  virtual ~TFormManager() = default;

  // slot 0: opens a child window for a file.
  virtual QMdiSubWindow* OpenForm(const QString& fileName) = 0;
  // slot 1
  virtual void ActivatePage(int index) = 0;
  // slot 2: the file of the active child window; empty for none.
  virtual QString ActiveFormFile() const = 0;
  // slot 3
  virtual int PageCount() const = 0;
  // slot 4
  virtual void CloseAll() = 0;
};
