// A window of rows: skips the source's first rows and ends after RowCount.
// Record indexes are counted from the window's first row; the converter
// ends the run when the index passes the window's total.
//
// The window's total is exact even over an estimated source, so the converter
// positions it on its first row; over an estimate only the window's length
// bounds it, and the source's end ends it sooner.
//
// A window whose total is 0 (0 rows asked for, or a source with no rows
// after the skipped ones) delivers nothing: skipped rows are never delivered.
#pragma once

#include "convert/UFilterDataReader.h"

class TPartRowDataReader : public TFilterDataReader {
public:
  // rowCount: the window's length; firstRow: its first row in the source (1-based).
  TPartRowDataReader(TDataReader& source, int rowCount, int firstRow)
      : TFilterDataReader(source), FFirstRow(firstRow), FRowCount(rowCount) {}

  int GetRecordIndex() override { return FSource.GetRecordIndex() - FFirstRow + 1; }
  void GotoIndex(int index) override { FSource.GotoIndex(index + FFirstRow - 1); }
  int GetTotalRows() override;
  bool HasNext() override;
  bool IsTotalEstimated() override { return false; }

  int FirstRow() const { return FFirstRow; }
  int RowCount() const { return FRowCount; }

private:
  int FFirstRow;
  int FRowCount;
};
