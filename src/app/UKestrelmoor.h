// Kestrelmoor's application class: creates the single instance.
#pragma once

#include "app/URdfToDB.h"

class TKestrelmoor : public TRdfToDB {
public:
  // The single application object, built on the first call. A failed
  // construction has shown its message and raises EAbort.
  static TKestrelmoor& GetInstance();

  // Frees the single instance (after its run).
  static void FreeInstance();

  // The program's whole life: build the instance, Run, free it. Returns the
  // process exit code (non-zero when no run mode started or the run failed).
  static int Execute();

private:
  TKestrelmoor() = default;
};
