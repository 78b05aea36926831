// Wizard view configuration.
#include "ui/UConvertSessionViewConfiguration.h"

#include "convert/UConvertMiscOptions.h"
#include "convert/UConvertRowsSelectOptions.h"
#include "convert/UConvertSession.h"
#include "convert/UDestSetOptions.h"
#include "convert/UItemMapOptions.h"
#include "convert/USourceSetOptions.h"
#include "ui/UConvertMiscController.h"
#include "ui/UConvertMiscUIPackage.h"
#include "ui/UConvertRowsSelectController.h"
#include "ui/UConvertRowsSelectUIPackage.h"
#include "ui/UConvertSessionExecuteController.h"
#include "ui/UConvertSessionUIFactory.h"
#include "ui/UConvertUIPackage.h"
#include "ui/UDestController.h"
#include "ui/UFieldMapController.h"
#include "ui/UGridPreviewController.h"

// Six of the eight controllers come from the factory for the session's convert type, while row
// selection and miscellaneous use one class for every type. Members are built in declaration
// order, and FFormMapper is declared before FAgent, so the agent is handed a mapper that is
// already constructed, though still empty here.
TConvertSessionViewConfiguration::TConvertSessionViewConfiguration(
    TConvertSession& session, TConvertUIPackage& package, const TConvertSessionUIFactory& factory,
    TSessionManager& sessions)
    : FSourceSet(factory.NewSourceSetController(session.ConvertTypeOptions())),
      FDestSet(factory.NewDestSetController(session.ConvertTypeOptions())),
      FItemMap(factory.NewItemMapController(session.ConvertTypeOptions())),
      FFieldMap(factory.NewFieldMapController(session.ConvertTypeOptions())),
      FPreview(factory.NewPreviewController(session.ConvertTypeOptions())),
      FRowsSelect(std::make_unique<TConvertRowsSelectController>()),
      FExecute(factory.NewExcuteController(session.ConvertTypeOptions())),
      FMisc(std::make_unique<TConvertMiscController>()), FAgent(session, FFormMapper, sessions) {
  // These two option objects are shared by reference. The destination, field map and preview
  // controllers all read the source options, and the field map and preview also read the
  // destination options.
  TSourceOptions& source = session.SourceSetOptions().SourceOptions();
  TDestOptions& dest = session.DestSetOptions().DestOptions();

  FSourceSet->SetOptions(&session.SourceSetOptions());
  FSourceSet->SetPackage(&package.SourceArea());
  FDestSet->SetOptions(&session.DestSetOptions());
  FDestSet->SetSourceOptions(&source);
  FDestSet->SetPackage(&package.DestArea());
  FItemMap->SetOptions(&session.ItemMapOptions());
  FItemMap->SetPackage(&package.ItemMap());
  FFieldMap->SetSourceOptions(&source);
  FFieldMap->SetDestOptions(&dest);
  FFieldMap->SetPackage(&package.FieldMap());
  FPreview->SetSourceOptions(&source);
  FPreview->SetDestOptions(&dest);
  FPreview->SetPackage(&package.Preview());
  FRowsSelect->SetOptions(&session.RowsSelectOptions());
  FRowsSelect->SetPackage(&package.RowsSelect());
  FExecute->SetSession(&session);
  FExecute->SetPackage(&package.Execute());
  FMisc->SetOptions(&session.MiscOptions());
  FMisc->SetPackage(&package.Misc());

  // All eight controllers are registered with the form mapper that the agent was given. The wizard
  // later calls UpdateSession on this mapper before a run.
  for (TDataConvertController* controller : std::initializer_list<TDataConvertController*>{
           FSourceSet.get(), FDestSet.get(), FItemMap.get(), FFieldMap.get(), FPreview.get(),
           FRowsSelect.get(), FExecute.get(), FMisc.get()})
    FFormMapper.AddController(*controller);

  // Only three pages report changes, and the sender argument is ignored. A source change reaches
  // the destination, the field map and the preview. A destination change reaches only the field
  // map. A field map change reaches only the preview.
  FSourceSet->SetOnChange([this](QObject*) { SourceChanged(); });
  FDestSet->SetOnChange([this](QObject*) { DestChanged(); });
  FFieldMap->SetOnChange([this](QObject*) { FPreview->FieldMapChanged(); });
}

TConvertSessionViewConfiguration::~TConvertSessionViewConfiguration() = default;

// Each dependent page is told in a fixed order: the destination first, then the field map, then
// the preview.
void TConvertSessionViewConfiguration::SourceChanged() {
  FDestSet->SourceChanged();
  FFieldMap->SourceChanged();
  FPreview->SourceChanged();
}

// The preview is not told directly here.
void TConvertSessionViewConfiguration::DestChanged() {
  FFieldMap->DestChanged();
}
