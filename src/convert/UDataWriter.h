// The row sink of every conversion. The converter calls, per item:
// BeforeWork; per record NewRecord, SetValue for each column, Write;
// AfterWork. Every failure is an exception with a message.
#pragma once

#include <string>
#include <vector>

#include "format/USampleRows.h"
#include "platform/Exception.h"
#include "platform/Object.h"

class TTableStruct;

class TDataWriter : public TObject {
public:
  // slot 0: the destination columns in SetValue order.
  virtual const std::vector<std::string>& FieldNames() = 0;
  // slot 1: prepare the destination (open, empty, start a transaction).
  virtual void BeforeWork() {}
  // slot 2: finish the destination (flush, commit, close).
  virtual void AfterWork() {}
  // slot 3
  virtual void NewRecord() {}
  // slot 4: the text of the 0-based column of the current record.
  virtual void SetValue(int /*index*/, std::string_view /*value*/) {}
  // slot 5: the current record is complete.
  virtual void Write() {}
  // slot 6: a failing Write concerns a batch of records.
  virtual bool IsBatch() { return false; }
  // slot 7: the failed batch's records, for the rejected-row file.
  virtual std::string BatchText() { return {}; }
  // slot 8: one line describing the destination.
  virtual std::string Desc() { return {}; }
  // slot 9
  virtual bool NeedInitBySourceTableStruct() { return true; }
  // slot 10: take names, types and formats from the source structure.
  virtual void InitBySourceTableStruct(TTableStruct& /*tableStruct*/) {}
  // slot 11
  virtual bool NeedReadSourceSample() { return false; }
  // slot 12
  virtual void ReadSourceSample(const TSampleRows& /*samples*/) {}
  // Stores what was written so far; the work goes on. A destination shared
  // by several items is flushed after each of them, so that no item's rows
  // depend on a later item. An all-or-nothing destination stores nothing
  // before its AfterWork.
  virtual void Flush() {}
  // The destination stores all or nothing: nothing it was given is stored
  // unless AfterWork ends its work (a Replace keeps the old rows until all
  // the new ones are in, also across the items that share it).
  virtual bool AllOrNothing() { return false; }
  // Ends the work of an all-or-nothing destination without storing any of
  // it; the number of written rows dropped (those of every item that
  // shared the work).
  virtual int DiscardWork() { return 0; }
};

// The destination cannot take further records (a full disk, a lock that
// does not clear, a failed commit, a transaction the database rolled back).
// Raised by Write and AfterWork; the item ends at once. LostRows records
// that an earlier Write accepted are not stored after all.
namespace kestrel {

class EDataWriterFailure : public Exception {
public:
  EDataWriterFailure(const std::string& message, int lostRows)
      : Exception(message), FLostRows(lostRows) {}
  int LostRows() const { return FLostRows; }

private:
  int FLostRows;
};

} // namespace kestrel

using kestrel::EDataWriterFailure;

// "DataWriter class " + class name + CR LF + " Desc: " + Desc.
std::string GetWriterInfo(TDataWriter& writer);
int GetWriteColumnCount(TDataWriter& writer);
