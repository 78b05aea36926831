// Binds the pages of a wizard to its session: makes the page controllers
// for the convert type (source area, destination area, item map, field
// map, preview, row selection, execution, miscellaneous), gives each its
// options and package, and chains their change notices: a changed source
// updates the destination, the field map and the preview; a changed
// destination the field map; a changed field map the preview.
#pragma once

#include <memory>

#include "ui/UConvertSessionFormMapper.h"
#include "ui/UConvertSessionSaveLoadAgent.h"

class TConvertMiscController;
class TConvertRowsSelectController;
class TConvertSession;
class TConvertSessionExecuteController;
class TConvertSessionUIFactory;
class TConvertUIPackage;
class TDataConvertController;
class TDestController;
class TFieldMapController;
class TGridPreviewController;
class TSessionManager;

class TConvertSessionViewConfiguration {
public:
  // Nothing given is owned; the package must be bound to its dialogs.
  TConvertSessionViewConfiguration(TConvertSession& session, TConvertUIPackage& package,
                                   const TConvertSessionUIFactory& factory,
                                   TSessionManager& sessions);
  ~TConvertSessionViewConfiguration();

  TDataConvertController& SourceSet() const { return *FSourceSet; }
  TDestController& DestSet() const { return *FDestSet; }
  TDataConvertController& ItemMap() const { return *FItemMap; }
  TFieldMapController& FieldMap() const { return *FFieldMap; }
  TGridPreviewController& Preview() const { return *FPreview; }
  TConvertRowsSelectController& RowsSelect() const { return *FRowsSelect; }
  TConvertSessionExecuteController& Execute() const { return *FExecute; }
  TConvertMiscController& Misc() const { return *FMisc; }
  TConvertSessionFormMapper& FormMapper() { return FFormMapper; }
  TConvertSessionSaveLoadAgent& Agent() { return FAgent; }

private:
  void SourceChanged();
  void DestChanged();

  std::unique_ptr<TDataConvertController> FSourceSet;
  std::unique_ptr<TDestController> FDestSet;
  std::unique_ptr<TDataConvertController> FItemMap;
  std::unique_ptr<TFieldMapController> FFieldMap;
  std::unique_ptr<TGridPreviewController> FPreview;
  std::unique_ptr<TConvertRowsSelectController> FRowsSelect;
  std::unique_ptr<TConvertSessionExecuteController> FExecute;
  std::unique_ptr<TConvertMiscController> FMisc;
  TConvertSessionFormMapper FFormMapper;
  TConvertSessionSaveLoadAgent FAgent;
};
