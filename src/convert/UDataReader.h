// The row source of every conversion. Records are numbered from 1; values
// are texts addressed by 0-based column. The converter stands on the first
// record after Open, converts it, then calls Next while HasNext holds.
#pragma once

#include <string>
#include <string_view>

#include "platform/Object.h"

class TDataReader : public TObject {
public:
  // slot 0
  virtual int GetRecordIndex();
  // slot 1: " Row " + the record index; used in every message about a record.
  virtual std::string GetPositionText();
  // slot 2: the source carries column names.
  virtual bool GetHasHeader();
  // slot 3: "DataReader class " + class name + CR LF + " Desc: " + Desc.
  virtual std::string GetInfo();
  // slot 4: opens the source and stands on its first record (index 1).
  virtual void Open() = 0;
  // slot 5: releases the source; a closed reader may be opened again.
  virtual void Close() = 0;
  // slot 6
  virtual void OpenAll();
  // slot 7: a reader that can limit what it fetches opens only rowCount records.
  virtual void OpenFirst(int rowCount);
  // slot 8: stands on the record with this 1-based index.
  virtual void GotoIndex(int index) = 0;
  // slot 9: a current record is available.
  virtual bool HasNext() = 0;
  // slot 10: moves to the following record.
  virtual void Next() = 0;
  // slot 11
  virtual std::string GetColumnName(int index) = 0;
  // slot 12: the column's value in the current record, as the source shows it.
  virtual std::string GetValue(int index) = 0;
  // slot 13: the value prepared for writing; GetValue unless overridden.
  virtual std::string FilteredValue(int index);
  // slot 14: number of records, or an estimate when IsTotalEstimated.
  virtual int GetTotalRows() = 0;
  // slot 15
  virtual int GetColumnCount() = 0;
  // slot 16: the total is an estimate (a source read batch by batch).
  virtual bool IsTotalEstimated();
  // slot 17: one line describing the source.
  virtual std::string Desc() = 0;
  // slot 18: path of the rejected-row file for this source.
  virtual std::string BadFileName() = 0;
  // Statements of the input that were skipped, repaired or cut short while
  // reading (each one reported by the source with its place and reason).
  // A run with warnings did not load its input whole.
  virtual int GetWarningCount() { return 0; }
  // FilteredValue without a copy where the reader holds the text: a view
  // valid until the reader moves on or buffer changes. Readers that hold
  // no text of their own leave it in buffer.
  virtual std::string_view FilteredValueView(int index, std::string& buffer);

  void SetHasHeader(bool value) { FHasHeader = value; }

protected:
  bool FHasHeader = false;
  int FRecordIndex = 0;
};
