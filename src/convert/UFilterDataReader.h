// A reader that wraps another (not owned) and passes every operation on,
// except its own description and opening the source whole.
#pragma once

#include "convert/UDataReader.h"

class TFilterDataReader : public TDataReader {
public:
  explicit TFilterDataReader(TDataReader& source) : FSource(source) {}

  int GetRecordIndex() override { return FSource.GetRecordIndex(); }
  std::string GetPositionText() override { return FSource.GetPositionText(); }
  bool GetHasHeader() override { return FSource.GetHasHeader(); }
  // "FilterDataReader class " + class name + CR LF + " " + the source's info.
  std::string GetInfo() override;
  void Open() override { FSource.Open(); }
  void Close() override { FSource.Close(); }
  void GotoIndex(int index) override { FSource.GotoIndex(index); }
  bool HasNext() override { return FSource.HasNext(); }
  void Next() override { FSource.Next(); }
  std::string GetColumnName(int index) override { return FSource.GetColumnName(index); }
  std::string GetValue(int index) override { return FSource.GetValue(index); }
  std::string FilteredValue(int index) override { return FSource.FilteredValue(index); }
  int GetTotalRows() override { return FSource.GetTotalRows(); }
  int GetColumnCount() override { return FSource.GetColumnCount(); }
  // An estimate stays an estimate through a wrapper: stopping at it would
  // silently drop the rows past it.
  bool IsTotalEstimated() override { return FSource.IsTotalEstimated(); }
  std::string Desc() override { return FSource.Desc(); }
  std::string BadFileName() override { return FSource.BadFileName(); }
  int GetWarningCount() override { return FSource.GetWarningCount(); }
  std::string_view FilteredValueView(int index, std::string& buffer) override {
    return FSource.FilteredValueView(index, buffer);
  }

  TDataReader& Source() const { return FSource; }

protected:
  TDataReader& FSource;
};
