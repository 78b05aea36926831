// Loads the next batch of a streamed file on a thread of its own while the
// rows of the current one are written: one batch ahead, no more. The
// loader fills a spare table and lists of its own; taking the batch swaps
// its rows into the table the rows are read from, adds the types and
// prefixes it found, and logs its warnings, so that everything shows in the
// order and at the point it did when the batches were loaded one after the
// other. A failure of the loader is raised by the call that would have met
// it: HasMore for the look at the input, Take for the batch itself.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <stop_token>
#include <thread>

#include "platform/HashedStringList.h"
#include "platform/NameValueList.h"
#include "rdf/UTripleTable.h"

class TRdfLoader;

class TBatchReadAhead {
public:
  // The loader stands after the rows of current and fills prefixes and
  // types; the loading of the next batch starts at once.
  TBatchReadAhead(TRdfLoader& loader, TTripleTable& current, TNameValueList* prefixes,
                  THashedStringList* types);
  // Waits for the batch being loaded and drops it, unread: its warnings are
  // never logged nor counted, and the loader fills current again.
  ~TBatchReadAhead();
  TBatchReadAhead(const TBatchReadAhead&) = delete;
  TBatchReadAhead& operator=(const TBatchReadAhead&) = delete;

  // Whether the input had more after the current batch (the loader's
  // HasMore); waits for the batch ahead.
  bool HasMore();
  // Makes the batch ahead the current one and starts loading the next.
  // Only after HasMore was true.
  void Take();

private:
  // What loading one batch gave.
  struct TResult {
    bool More = false;
    size_t HasMoreWarnings = 0; // warnings that arose before the batch itself
    std::exception_ptr HasMoreError;
    std::exception_ptr LoadError;
  };

  void Start();
  void Wait();
  void Run(std::stop_token stop);
  void LoadBatch();

  TRdfLoader& FLoader;
  TTripleTable& FCurrent;
  TNameValueList* FPrefixes;
  THashedStringList* FTypes;

  // The loader's, while it is ahead.
  TTripleTable FSpare;
  TNameValueList FSparePrefixes;
  THashedStringList FSpareTypes;
  TResult FResult;

  std::mutex FMutex;
  std::condition_variable_any FChanged;
  bool FRequested = false; // a batch is to be loaded
  bool FLoading = false;   // requested and not yet done
  bool FReleased = false;  // HasMore released the warnings before the batch
  std::jthread FThread;    // last: it goes first
};
