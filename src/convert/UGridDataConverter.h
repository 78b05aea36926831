// The converter of every conversion: moves the records of a convert item's
// reader into its writer column by column, counting and reporting failed
// records and copying them into the rejected-row file.
#pragma once

#include "convert/UIterativeConverter.h"

class TBadFileCreator;
class TConvertItem;
class TDataReader;
class TDataWriter;

class TGridDataConverter : public TIterativeConverter {
public:
  // The item to convert (not owned), set before Execute.
  void SetConvertItem(TConvertItem* item) { FConvertItem = item; }
  TConvertItem* ConvertItem() const { return FConvertItem; }

protected:
  void Init() override;
  void StartConvert() override;
  void EndConvert() override;
  void Done() override;
  bool HasNext() override;
  void Next() override;
  void ConvertOneRecord() override;
  bool IsTotalUnknown() override;
  void CalcTotalRows() override;
  int GetRecordIndex() override;

private:
  void ReportReadError(const std::exception& error);
  void ReportSetValueError(const std::exception& error, int column, const std::string& value);
  void ReportWriteError(const std::exception& error);
  // Counts, records and announces one failed record.
  void ReportRecordError(const std::string& text, const std::exception& error);
  // A failure outside a record.
  void ReportException(const std::string& message);
  bool IsSharedDest() const;

  TConvertItem* FConvertItem = nullptr;
  int FColumnCount = 0;
  TDataReader* FDataReader = nullptr;
  TDataWriter* FDataWriter = nullptr;
  TBadFileCreator* FBadFileCreator = nullptr;
};
