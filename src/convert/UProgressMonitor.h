// Draws the progress of a run: a bar and a status line.
#pragma once

#include <string>

#include "platform/Object.h"

class TProgressMonitor : public TObject {
public:
  // slot 0: the total (-1 when unknown).
  virtual void SetMax(int total) = 0;
  // slot 1: redrawn every Step counts.
  virtual void Progress(int count) = 0;
  // slot 2
  virtual void SetPosition(int count) = 0;
  // slot 3
  virtual void Reset() = 0;
  // slot 4
  virtual void SetNoticeText(const std::string& text) = 0;
  // slot 5
  virtual void SetStatusText(const std::string& text) = 0;

  void SetStep(int step) { Step = step == 0 ? 1 : step; }

  double StartTime = 0; // millisecond ticks
  int Step = 1;
  std::string UnitText = "records";
};
