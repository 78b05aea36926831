// The source half of a convert item: it owns the source reader, knows
// which source columns are taken and in which order, and keeps the first
// rows of the source as a sample.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "convert/UDataConvertModel.h"
#include "format/USampleRows.h"

class TDataReader;
class TPartColumnDataReaderAdapter;
class TTableStruct;

class TSourceOptions : public TDataConvertModel {
public:
  static constexpr int kSampleRows = 10;
  // Characters of a value the sample keeps: enough to tell a date, a
  // number or a long text, and a literal of hundreds of megabytes is not
  // held a second time for as long as the conversion runs.
  static constexpr size_t kSampleValueLength = 65536;

  TSourceOptions();
  ~TSourceOptions() override;

  // slot 0: "Columns" (1-based indexes), "SelectedColumnNames", "MapColumns".
  void SaveToIni(platform::IniFile& ini, const std::string& section) override;
  // slot 1: the same keys; an empty key leaves its list as it was.
  void LoadFromIni(const platform::IniFile& ini, const std::string& section) override;
  // slot 2
  bool Equals(const TDataConvertModel& other) const override;
  // slot 3: the column names and up to 10 sample rows of the source.
  virtual void ReadStructure();
  // slot 4
  std::string GetDescription() override;
  // slot 5
  virtual void CreateTableStruct();
  // slot 6: the source reader, or a column-selecting wrapper of it.
  virtual TDataReader& DataReader();
  // slot 7: creates the source reader.
  virtual void NewDataReader() = 0;
  // slot 8: hands the options to the reader.
  virtual void ConfigDataReader() = 0;
  // slot 9
  virtual void PrepareDataReader() { ConfigDataReader(); }
  // slot 10
  virtual void UpdateTableStruct();
  // slot 11: the names of the selected columns.
  virtual std::vector<std::string> GetSelectedNames() const;
  // slot 12: forgets a selection that points beyond the columns.
  virtual void DropInvalidSelection();
  // slot 13
  virtual bool SelectByName() const { return true; }
  // slot 14
  virtual void BeforePrepare() {}
  // slot 15: the column's position (no regard to case), -1 when absent.
  virtual int IndexOfColumn(const std::string& name) const;
  // slot 16
  virtual void RefreshTableStruct() { UpdateTableStruct(); }
  // slot 17
  virtual std::string GetSourceName() const = 0;
  // slot 18
  virtual std::string GetSourceShortName() const = 0;
  // slot 19
  virtual void SetSourceName(const std::string& name) = 0;
  // slot 20
  virtual void SetParam(const std::string& name, const std::string& value) = 0;
  // slot 21: value stays as it is for an unknown name.
  virtual void GetParam(const std::string& name, std::string& value) const = 0;

  // Reads the structure, resolves the selection, prepares the reader.
  void PrepareConvert();
  void SelectAll();
  void ClearSelection();
  void AddSelectedColumn(int index, const std::string& name);
  bool IsColumnSelected(int index) const { return SelectedPosition(index) >= 0; }
  int SelectedPosition(int index) const;
  int GetSelectedColumnCount() const { return static_cast<int>(SelectedColumns.size()); }
  int GetOriginColumnCount() const { return static_cast<int>(ColumnNames.size()); }
  bool IsAllColumnsInOrder() const;
  // The selected indexes from the selected names (-1 for a name now missing).
  void ResolveSelectedColumns();
  std::vector<std::string> GetFieldTypeTexts() const;

  TTableStruct& TableStruct() const { return *FTableStruct; }
  const TSampleRows& SampleRows() const { return FSampleRows; }
  // The sample rows cut to the selected columns, in their order: the rows
  // the writer sees, whose columns it addresses by position.
  TSampleRows SelectedSampleRows();
  TDataReader& SourceReader() const { return *FSourceReader; }

  std::string SetType = "SetType1To1";
  std::string ItemName;
  std::string DefaultDestName;
  bool MapColumns = false;
  std::vector<std::string> SelectedColumns; // 0-based indexes as texts
  std::vector<std::string> SelectedColumnNames;
  std::vector<std::string> ColumnNames;

protected:
  std::unique_ptr<TDataReader> FSourceReader;
  std::unique_ptr<TTableStruct> FTableStruct;
  TSampleRows FSampleRows;

private:
  std::unique_ptr<TPartColumnDataReaderAdapter> FColumnSelector;
};

// Texts joined with separator; parts split back with SplitText semantics.
std::string JoinTexts(const std::vector<std::string>& texts, const std::string& separator);
