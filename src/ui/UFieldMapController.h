// The controller of the column map: which source columns are taken, in
// which order, into which destination fields, with which format and NULL
// text. Rows follow the source; the destination's fields are matched by
// name, by name with "." ":" "\" made "_", or by position.
#pragma once

#include <QStringList>
#include <string>
#include <vector>

#include "ui/UDataConvertController.h"

class TDestOptions;
class TFieldMapView;
class TSourceOptions;

class TFieldMapController : public TDataConvertController {
public:
  void ViewToOptions() override;
  void OptionsToView() override;
  // The package must be a TFieldMapUIPackage.
  void CreateView() override;
  bool Validate() override;

  // slot 6: the item's source options (not owned).
  virtual void SetSourceOptions(TSourceOptions* options) { FSourceOptions = options; }
  // slot 7: the item's destination options (not owned).
  virtual void SetDestOptions(TDestOptions* options) { FDestOptions = options; }
  // slot 8: the destination's fields that a row can go into.
  virtual std::vector<std::string> DestFieldNames() const = 0;
  // slot 9: the format of a destination field for the source column of
  // row; empty for a field that is no date or time.
  virtual std::string DetectFieldFormat(const std::string& fieldName, int row) = 0;
  // slot 10: one row per source column, mapped automatically.
  virtual void SourceChanged();
  // slot 11: the destination's fields offered again, then mapped.
  virtual void DestChanged();

  TFieldMapView& View() const;

protected:
  // The format choices of the destination ("Auto Detect" and the formats).
  virtual QStringList FormatChoices() { return {}; }

  TSourceOptions* FSourceOptions = nullptr;
  TDestOptions* FDestOptions = nullptr;

private:
  // One included row per source column, "NULL" as NULL text, nothing mapped.
  void FillRows();
  void FillTableFields();
  void AutoMap();
  // The table field of that name, letter case ignored; empty when none.
  QString FindTableField(const QString& name) const;
  void TableFieldChosen(int row);
};
