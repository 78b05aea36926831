// Child windows through the tab strip.
#include "ui/UMDIFormManager.h"

#include "ui/UMDIPager.h"

void TMDIFormManager::ActivatePage(int index) {
  FPager.ActivatePage(index);
}

int TMDIFormManager::PageCount() const {
  return FPager.PageCount();
}

void TMDIFormManager::CloseAll() {
  FPager.CloseAll();
}
