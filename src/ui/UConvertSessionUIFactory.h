// The desktop half of the session object factory: the page controllers,
// page packages and step dialogs of a convert type. Classes that the core
// registry names ("RdfSourceController", …) are created by name; the rest
// follow from the convert type, as the core factory's own objects do.
#pragma once

#include <memory>
#include <string>

class TConvertSessionObjectFactory;
class TConvertTypeOptions;
class TDataConvertController;
class TDestController;
class TFieldMapController;
class TGridPreviewController;
class TConvertSessionExecuteController;
class TSourceController;
class TUIPackage;
class TWizardDlg;

class TConvertSessionUIFactory {
public:
  // The core factory (not owned); makes the desktop's classes known by name.
  explicit TConvertSessionUIFactory(TConvertSessionObjectFactory& core);

  TConvertSessionObjectFactory& Core() const { return FCore; }

  // By role and type, through the core registry.
  std::unique_ptr<TUIPackage> NewSourceUIPackage(const std::string& sourceType) const;
  std::unique_ptr<TSourceController> NewSourceController(const std::string& sourceType) const;
  std::unique_ptr<TUIPackage> NewSourceSetChoiceUIPackage(const std::string& sourceType) const;
  std::unique_ptr<TDataConvertController>
  NewSourceSetChoiceController(const std::string& sourceType) const;
  std::unique_ptr<TUIPackage> NewDestUIPackage(const std::string& destType) const;
  std::unique_ptr<TDestController> NewDestController(const std::string& destType) const;

  // By convert type (one-to-one or many-to-one; other kinds raise).
  std::unique_ptr<TDataConvertController>
  NewSourceSetController(const TConvertTypeOptions& options) const;
  std::unique_ptr<TDestController> NewDestSetController(const TConvertTypeOptions& options) const;
  std::unique_ptr<TDataConvertController>
  NewItemMapController(const TConvertTypeOptions& options) const;
  std::unique_ptr<TFieldMapController>
  NewFieldMapController(const TConvertTypeOptions& options) const;
  std::unique_ptr<TGridPreviewController>
  NewPreviewController(const TConvertTypeOptions& options) const;
  std::unique_ptr<TConvertSessionExecuteController>
  NewExcuteController(const TConvertTypeOptions& options) const;
  std::unique_ptr<TUIPackage> NewSourceAreaUIPackage(const TConvertTypeOptions& options) const;
  std::unique_ptr<TUIPackage> NewDestAreaUIPackage(const TConvertTypeOptions& options) const;
  std::unique_ptr<TUIPackage> NewItemMapUIPackage(const TConvertTypeOptions& options) const;
  std::unique_ptr<TUIPackage> NewFieldMapUIPackage(const TConvertTypeOptions& options) const;
  std::unique_ptr<TUIPackage> NewPreviewUIPackage(const TConvertTypeOptions& options) const;
  std::unique_ptr<TUIPackage> NewExecuteUIPackage(const TConvertTypeOptions& options) const;

  // The step dialog of a type and role ("Rdf"/"Source", "Table"/"Dest",
  // …); "Error ItemType/DlgType: " + type + "/" + role for another pair.
  std::unique_ptr<TWizardDlg> NewWizardDialog(const std::string& itemType,
                                              const std::string& dialogType) const;

private:
  TConvertSessionObjectFactory& FCore;
};
