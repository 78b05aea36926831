// One batch read ahead.
#include "rdf/UBatchReadAhead.h"

#include "rdf/URdfLoader.h"

TBatchReadAhead::TBatchReadAhead(TRdfLoader& loader, TTripleTable& current,
                                 TNameValueList* prefixes, THashedStringList* types)
    : FLoader(loader), FCurrent(current), FPrefixes(prefixes), FTypes(types),
      FThread([this](std::stop_token stop) { Run(stop); }) {
  // Warnings raised while reading ahead are held, not shown, until their batch is taken. From here
  // on the loader fills the spare table, prefixes and types.
  FLoader.Warnings().Hold();
  FLoader.SetTable(FSpare);
  if (FPrefixes)
    FLoader.SetPrefixes(&FSparePrefixes);
  if (FTypes)
    FLoader.SetTypes(&FSpareTypes);
  // The worker that FThread started waits until Start asks for a batch.
  Start();
}

TBatchReadAhead::~TBatchReadAhead() {
  // The loader must be idle before the thread stops. request_stop wakes the wait in Run, which
  // then returns false.
  Wait();
  FThread.request_stop();
  FThread.join();
  // Warnings held for a batch that was never taken are dropped, and the loader is pointed back at
  // the caller's table, prefixes and types.
  FLoader.Warnings().Drop();
  FLoader.SetTable(FCurrent);
  FLoader.SetPrefixes(FPrefixes);
  FLoader.SetTypes(FTypes);
}

bool TBatchReadAhead::HasMore() {
  Wait();
  // Only the warnings raised by the loader's HasMore are released here, once per batch; those
  // raised while loading follow in Take.
  if (!FReleased) {
    FLoader.Warnings().Release(FResult.HasMoreWarnings);
    FReleased = true;
  }
  if (FResult.HasMoreError)
    std::rethrow_exception(FResult.HasMoreError);
  return FResult.More;
}

void TBatchReadAhead::Take() {
  if (!HasMore())
    return;
  TRdfWarnings& warnings = FLoader.Warnings();
  warnings.Release(warnings.Held());
  if (FTypes)
    for (const std::string& type : FSpareTypes)
      if (!FTypes->Contains(type))
        FTypes->Add(type);
  if (FPrefixes)
    *FPrefixes = FSparePrefixes;
  // The loaded batch becomes current, and the old contents move to the spare table, where the next
  // batch overwrites them.
  FCurrent.Swap(FSpare);
  // A batch that failed part way is there as far as it came, as it was
  // when it was loaded in place.
  if (FResult.LoadError)
    std::rethrow_exception(FResult.LoadError);
  Start();
}

void TBatchReadAhead::Start() {
  // The loader is idle: what it reads next depends on what was taken.
  if (FPrefixes)
    FSparePrefixes = *FPrefixes;
  FSpareTypes.Clear();
  FResult = {};
  FReleased = false;
  const std::lock_guard lock(FMutex);
  FRequested = true;
  // FLoading is set under the lock before notifying, so a Wait that follows blocks until this
  // batch is done.
  FLoading = true;
  FChanged.notify_all();
}

void TBatchReadAhead::Wait() {
  std::unique_lock lock(FMutex);
  FChanged.wait(lock, [this] { return !FLoading; });
}

void TBatchReadAhead::Run(std::stop_token stop) {
  std::unique_lock lock(FMutex);
  // The wait returns false once a stop is requested, and that ends the thread.
  while (FChanged.wait(lock, stop, [this] { return FRequested; })) {
    FRequested = false;
    // The lock is released while loading, so Wait and Start can take it.
    lock.unlock();
    LoadBatch();
    lock.lock();
    FLoading = false;
    FChanged.notify_all();
  }
}

void TBatchReadAhead::LoadBatch() {
  // Errors are kept as exception pointers and rethrown on the caller's thread by HasMore and Take.
  try {
    FResult.More = FLoader.HasMore();
  } catch (...) {
    FResult.HasMoreError = std::current_exception();
  }
  // The number of warnings held right after HasMore marks which of them HasMore releases.
  FResult.HasMoreWarnings = FLoader.Warnings().Held();
  if (!FResult.More || FResult.HasMoreError)
    return;
  try {
    FLoader.LoadNextBatch();
  } catch (...) {
    FResult.LoadError = std::current_exception();
  }
}
