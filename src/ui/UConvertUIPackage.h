// The package of a whole wizard: the packages of its pages, made for the
// convert type (source area, destination area, item map, field map,
// preview, row selection, execution, miscellaneous options).
#pragma once

#include <memory>

#include "ui/UUIPackage.h"

class TConvertMiscUIPackage;
class TConvertRowsSelectUIPackage;
class TConvertSessionUIFactory;
class TConvertTypeOptions;

class TConvertUIPackage : public TUIPackage {
public:
  TConvertUIPackage(const TConvertTypeOptions& options, const TConvertSessionUIFactory& factory);
  ~TConvertUIPackage() override;

  // Every page on one host, in the order above.
  void BindControls(QWidget& host) override;

  TUIPackage& SourceArea() const { return *FSourceArea; }
  TUIPackage& DestArea() const { return *FDestArea; }
  TUIPackage& ItemMap() const { return *FItemMap; }
  TUIPackage& FieldMap() const { return *FFieldMap; }
  TUIPackage& Preview() const { return *FPreview; }
  TConvertRowsSelectUIPackage& RowsSelect() const { return *FRowsSelect; }
  TUIPackage& Execute() const { return *FExecute; }
  TConvertMiscUIPackage& Misc() const { return *FMisc; }

private:
  std::unique_ptr<TUIPackage> FSourceArea;
  std::unique_ptr<TUIPackage> FDestArea;
  std::unique_ptr<TUIPackage> FItemMap;
  std::unique_ptr<TUIPackage> FFieldMap;
  std::unique_ptr<TUIPackage> FPreview;
  std::unique_ptr<TConvertRowsSelectUIPackage> FRowsSelect;
  std::unique_ptr<TUIPackage> FExecute;
  std::unique_ptr<TConvertMiscUIPackage> FMisc;
};
