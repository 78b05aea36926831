// A progress monitor that shows nothing, for runs without a window.
#pragma once

#include "convert/UProgressMonitor.h"

class TMockProgressMonitor : public TProgressMonitor {
public:
  void SetMax(int) override {}
  void Progress(int) override {}
  void SetPosition(int) override {}
  void Reset() override {}
  void SetNoticeText(const std::string&) override {}
  void SetStatusText(const std::string&) override {}
};
