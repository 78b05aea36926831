// Start-up and shut-down of the program's process-wide units, in
// dependency order: the debug log first (so every message from the start is
// kept), then the user-interface service of unattended runs, then the
// classes that are created by name.
#pragma once

void InitializeUnits();
void FinalizeUnits();

// Initialises the units for the lifetime of a scope.
class TUnitsScope {
public:
  TUnitsScope() { InitializeUnits(); }
  ~TUnitsScope() { FinalizeUnits(); }
  TUnitsScope(const TUnitsScope&) = delete;
  TUnitsScope& operator=(const TUnitsScope&) = delete;
};
