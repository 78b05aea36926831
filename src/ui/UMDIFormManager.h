// The child windows of a multiple-document main window, through its tab
// strip.
#pragma once

#include "ui/UFormManager.h"

class QMainWindow;
class TMDIPager;

class TMDIFormManager : public TFormManager {
public:
  // Neither is owned.
  TMDIFormManager(QMainWindow& mainWindow, TMDIPager& pager)
      : FMainWindow(mainWindow), FPager(pager) {}

  void ActivatePage(int index) override;
  int PageCount() const override;
  void CloseAll() override;

  TMDIPager& Pager() const { return FPager; }

protected:
  QMainWindow& FMainWindow;
  TMDIPager& FPager;
};
