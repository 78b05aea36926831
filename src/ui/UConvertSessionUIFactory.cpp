// Desktop session object factory.
#include "ui/UConvertSessionUIFactory.h"

#include "convert/UConvertSessionObjectFactory.h"
#include "convert/UConvertTypeOptions.h"
#include "convert/URttiUtil.h"
#include "ui/U1ItemDestSetController.h"
#include "ui/U1ItemSourceSetController.h"
#include "ui/UConvertExecuteUIPackage.h"
#include "ui/UConvertSessionExecuteController.h"
#include "ui/UFieldMapUIPackage.h"
#include "ui/UFolderChoiceController.h"
#include "ui/UFolderChoiceUIPackage.h"
#include "ui/UGridPreviewController.h"
#include "ui/UGridPreviewUIPackage.h"
#include "ui/UNItemConvertExecuteUIPackage.h"
#include "ui/UNItemConvertSessionExecuteController.h"
#include "ui/UNItemSourceSetController.h"
#include "ui/UNItemSourceSetUIPackage.h"
#include "ui/UNullItemMapController.h"
#include "ui/UOpenFolderDlg.h"
#include "ui/UOpenRdfDlg.h"
#include "ui/UOutputAllDlg.h"
#include "ui/UOutputDlg.h"
#include "ui/UPreviewSummaryDlg.h"
#include "ui/URdfSourceController.h"
#include "ui/URdfSourceUIPackage.h"
#include "ui/USetTableDlg.h"
#include "ui/USimpleSummaryDlg.h"
#include "ui/UTableDestController.h"
#include "ui/UTableDestUIPackage.h"
#include "ui/UTableFieldMapController.h"

namespace {

// The created object as T, or the cast error naming what it really is.
template <typename T>
std::unique_ptr<T> As(std::unique_ptr<TObject> object, const char* expected) {
  // On a mismatch the object is still owned here, so the thrown message can read its ClassName and
  // the object is freed during unwinding.
  if (auto* typed = dynamic_cast<T*>(object.get())) {
    // Released before typed is wrapped, so exactly one unique_ptr owns the object; typed is the
    // same object seen as T.
    object.release();
    return std::unique_ptr<T>(typed);
  }
  throw Exception(TRttiUtil::CastErrorMessage("TObject", expected, object->ClassName()));
}

// prefix + the options' description, for a convert type of no known kind.
[[noreturn]] void KindError(const std::string& prefix, const TConvertTypeOptions& options) {
  // Copy gives a full options object, and its description completes the message.
  throw Exception(prefix + TConvertTypeOptions::Copy(options)->GetDescription());
}

// Makes the RDF source, folder choice and table destination packages and controllers known to the
// RTTI registry, so that the core factory's role lookups below can create them by name.
void RegisterDesktopClasses() {
  TRttiUtil::MakeKnown<TRdfSourceUIPackage>();
  TRttiUtil::MakeKnown<TRdfSourceController>();
  TRttiUtil::MakeKnown<TFolderChoiceUIPackage>();
  TRttiUtil::MakeKnown<TFolderChoiceController>();
  TRttiUtil::MakeKnown<TTableDestUIPackage>();
  TRttiUtil::MakeKnown<TTableDestController>();
}

} // namespace

TConvertSessionUIFactory::TConvertSessionUIFactory(TConvertSessionObjectFactory& core)
    : FCore(core) {
  // Registration runs in the constructor, before this factory requests any role object.
  RegisterDesktopClasses();
}

std::unique_ptr<TUIPackage>
TConvertSessionUIFactory::NewSourceUIPackage(const std::string& sourceType) const {
  // The role name picks which registered class of the type to create; a result of another class
  // raises As's cast error.
  return As<TUIPackage>(FCore.NewSourceRoleObject(sourceType, "SourceUIPackage"), "TUIPackage");
}

std::unique_ptr<TSourceController>
TConvertSessionUIFactory::NewSourceController(const std::string& sourceType) const {
  return As<TSourceController>(FCore.NewSourceRoleObject(sourceType, "SourceController"),
                               "TSourceController");
}

std::unique_ptr<TUIPackage>
TConvertSessionUIFactory::NewSourceSetChoiceUIPackage(const std::string& sourceType) const {
  return As<TUIPackage>(FCore.NewSourceRoleObject(sourceType, "SourceSetChoiceUIPackage"),
                        "TUIPackage");
}

std::unique_ptr<TDataConvertController>
TConvertSessionUIFactory::NewSourceSetChoiceController(const std::string& sourceType) const {
  return As<TDataConvertController>(
      FCore.NewSourceRoleObject(sourceType, "SourceSetChoiceController"),
      "TDataConvertController");
}

std::unique_ptr<TUIPackage>
TConvertSessionUIFactory::NewDestUIPackage(const std::string& destType) const {
  return As<TUIPackage>(FCore.NewDestRoleObject(destType, "DestUIPackage"), "TUIPackage");
}

std::unique_ptr<TDestController>
TConvertSessionUIFactory::NewDestController(const std::string& destType) const {
  return As<TDestController>(FCore.NewDestRoleObject(destType, "DestController"),
                             "TDestController");
}

std::unique_ptr<TDataConvertController>
TConvertSessionUIFactory::NewSourceSetController(const TConvertTypeOptions& options) const {
  // One-to-one: the item type's own source controller, wrapped in the single-item set controller.
  if (options.Is1To1())
    return std::make_unique<T1ItemSourceSetController>(NewSourceController(options.SourceType));
  if (options.IsNTo1()) {
    // Many-to-one: ItemTypeOf gives the item type, which yields both the set-choice controller and
    // the per-item source controller; the set controller is tagged "SetTypeNTo1".
    const std::string itemType = ItemTypeOf(options.SourceType);
    return std::make_unique<TNItemSourceSetController>(NewSourceSetChoiceController(itemType),
                                                       NewSourceController(itemType),
                                                       "SetTypeNTo1");
  }
  // KindError never returns, so control cannot reach the end of this function without a value; the
  // same holds for every function below that ends with it.
  KindError("TConvertSessionObjectFactory.NewSourceSetController Error ConvertTypeOptions: ",
            options);
}

std::unique_ptr<TDestController>
TConvertSessionUIFactory::NewDestSetController(const TConvertTypeOptions& options) const {
  // Both kinds write to a single destination item, so both use the one-item destination set
  // controller.
  if (options.Is1To1() || options.IsNTo1())
    return std::make_unique<T1ItemDestSetController>(NewDestController(options.DestType));
  KindError("TConvertSessionObjectFactory.NewDestSetController Error ConvertTypeOptions: ",
            options);
}

std::unique_ptr<TDataConvertController>
TConvertSessionUIFactory::NewItemMapController(const TConvertTypeOptions& options) const {
  // Both kinds share one item map controller type; any other kind raises.
  if (options.Is1To1() || options.IsNTo1())
    return std::make_unique<TNullItemMapController>();
  KindError("TConvertSessionObjectFactory.NewItemMapController Error ConvertTypeOptions: ",
            options);
}

std::unique_ptr<TFieldMapController>
TConvertSessionUIFactory::NewFieldMapController(const TConvertTypeOptions& options) const {
  // Chosen by destination type, not by kind: only "Table" has a field map controller here, while
  // NewFieldMapUIPackage gives its package to every type except "TableSet".
  if (options.DestType == "Table")
    return std::make_unique<TTableFieldMapController>();
  KindError("TConvertSessionObjectFactory.NewFieldMapController Error ConvertTypeOptions: ",
            options);
}

std::unique_ptr<TGridPreviewController>
TConvertSessionUIFactory::NewPreviewController(const TConvertTypeOptions& options) const {
  // Only a "Table" destination gets a grid preview controller; other types raise here, although
  // NewPreviewUIPackage gives them an empty package.
  if (options.DestType == "Table")
    return std::make_unique<TGridPreviewController>();
  KindError("TConvertSessionObjectFactory.NewPreviewController Error ConvertTypeOptions: ",
            options);
}

std::unique_ptr<TConvertSessionExecuteController>
TConvertSessionUIFactory::NewExcuteController(const TConvertTypeOptions& options) const {
  // This controller's CreateView needs the TConvertExecuteUIPackage that NewExecuteUIPackage makes
  // for the same kind, so the two methods must pick by the same test.
  if (options.Is1To1())
    return std::make_unique<TConvertSessionExecuteController>(FCore);
  // The many-to-one controller also takes ItemNoun of the source type.
  if (options.IsNTo1())
    return std::make_unique<TNItemConvertSessionExecuteController>(FCore,
                                                                   ItemNoun(options.SourceType));
  KindError("TConvertSessionObjectFactory.NewExcuteController Error ConvertTypeOptions: ",
            options);
}

std::unique_ptr<TUIPackage>
TConvertSessionUIFactory::NewSourceAreaUIPackage(const TConvertTypeOptions& options) const {
  if (options.Is1To1())
    return NewSourceUIPackage(options.SourceType);
  if (options.IsNTo1()) {
    const std::string itemType = ItemTypeOf(options.SourceType);
    std::unique_ptr<TUIPackage> source = NewSourceUIPackage(itemType);
    // Only an RDF source package is told that it sits inside a many-to-one set; other packages are
    // used unchanged.
    if (auto* rdf = dynamic_cast<TRdfSourceUIPackage*>(source.get()))
      rdf->SetType = "SetTypeNTo1";
    // The set-choice package comes first, then the item's source package, whose ownership moves
    // into the set package.
    return std::make_unique<TNItemSourceSetUIPackage>(NewSourceSetChoiceUIPackage(itemType),
                                                      std::move(source));
  }
  KindError("TConvertSessionObjectFactory.NewSourceAreaUIPackage Error ConvertTypeOptions: ",
            options);
}

std::unique_ptr<TUIPackage>
TConvertSessionUIFactory::NewDestAreaUIPackage(const TConvertTypeOptions& options) const {
  if (options.Is1To1() || options.IsNTo1())
    return NewDestUIPackage(options.DestType);
  KindError("TConvertSessionObjectFactory.NewDestAreaUIPackage Error ConvertTypeOptions: ",
            options);
}

std::unique_ptr<TUIPackage>
TConvertSessionUIFactory::NewItemMapUIPackage(const TConvertTypeOptions& options) const {
  if (options.Is1To1() || options.IsNTo1())
    return std::make_unique<TUIPackage>(); // nothing to show
  KindError("TConvertSessionObjectFactory.NewItemMapUIPackage Error ConvertTypeOptions: ",
            options);
}

std::unique_ptr<TUIPackage>
TConvertSessionUIFactory::NewFieldMapUIPackage(const TConvertTypeOptions& options) const {
  // There is no kind check: "TableSet" gets an empty package, and every other destination type
  // gets the field map package.
  if (options.DestType == "TableSet")
    return std::make_unique<TUIPackage>();
  return std::make_unique<TFieldMapUIPackage>();
}

std::unique_ptr<TUIPackage>
TConvertSessionUIFactory::NewPreviewUIPackage(const TConvertTypeOptions& options) const {
  // "Table" is the only destination type with a grid preview; the others get a package with no
  // controls.
  if (options.DestType == "Table")
    return std::make_unique<TGridPreviewUIPackage>();
  return std::make_unique<TUIPackage>();
}

std::unique_ptr<TUIPackage>
TConvertSessionUIFactory::NewExecuteUIPackage(const TConvertTypeOptions& options) const {
  // Must follow the same kind tests as NewExcuteController, since each execute controller expects
  // its own package class.
  if (options.Is1To1())
    return std::make_unique<TConvertExecuteUIPackage>();
  if (options.IsNTo1())
    return std::make_unique<TNItemConvertExecuteUIPackage>();
  KindError("TConvertSessionObjectFactory.NewExecuteUIPackage Error ConvertTypeOptions: ",
            options);
}

std::unique_ptr<TWizardDlg>
TConvertSessionUIFactory::NewWizardDialog(const std::string& itemType,
                                          const std::string& dialogType) const {
  // The RDF file dialog serves both a single RDF source and the first source step of an RDF set.
  if ((dialogType == "Source" && itemType == "Rdf") ||
      (dialogType == "SourceFirst" && itemType == "RdfSet"))
    return std::make_unique<TOpenRdfDlg>();
  // The folder dialog's filter lists RDF file extensions and then all files.
  if (dialogType == "SourceSet" && itemType == "RdfSet")
    return std::make_unique<TOpenFolderDlg>("*.ttl;*.nt;*.ntriples;*.*");
  if (dialogType == "Dest" && itemType == "Table")
    return std::make_unique<TSetTableDlg>();
  // A "Table" item type gets the preview summary and every other type the simple one; wrapping the
  // first branch in unique_ptr<TWizardDlg> gives both branches of ?: one type.
  if (dialogType == "Summary")
    return itemType == "Table" ? std::unique_ptr<TWizardDlg>(std::make_unique<TPreviewSummaryDlg>())
                               : std::make_unique<TSimpleSummaryDlg>();
  // Example: "RdfSet" contains "Set" anywhere in the name and gets the output-all dialog; "Table"
  // gets the single output dialog.
  if (dialogType == "Convert")
    return itemType.find("Set") != std::string::npos
               ? std::unique_ptr<TWizardDlg>(std::make_unique<TOutputAllDlg>())
               : std::make_unique<TOutputDlg>();
  // The tests run in order and the first matching pair wins; a pair that none of them matches
  // raises.
  throw Exception("Error ItemType/DlgType: " + itemType + "/" + dialogType);
}
