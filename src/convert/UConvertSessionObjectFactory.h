// The session object factory of converters: it creates sessions, their
// options, executors and outputers by convert type, from registries of
// class names that a product fills. Framework code never names a
// product's classes; it asks here.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "convert/USessionFileSetting.h"
#include "convert/USessionObjectFactory.h"
#include "platform/NameValueList.h"

class TConvertOutputer;
class TConvertSession;
class TConvertSessionExecutor;
class TConvertTypeOptions;
class TDestOptions;
class TDestSetOptions;
class TItemMapOptions;
class TSourceOptions;
class TSourceSetChoiceOptions;
class TSourceSetOptions;

class TConvertSessionObjectFactory : public TSessionObjectFactory {
public:
  ~TConvertSessionObjectFactory() override;

  // The file's extension (with its dot, with case) is a registered one.
  virtual bool IsSessionFile(const std::string& fileName) const;
  // A session of the file's convert type, loaded from the file.
  virtual std::unique_ptr<TConvertSession> NewSessionFromFile(const std::string& fileName);
  virtual std::unique_ptr<TConvertSessionExecutor> NewExecutor();
  virtual std::unique_ptr<TConvertOutputer> NewLogOutputer(const std::string& sessionFile,
                                                           const std::string& logFile);
  virtual void RegisterExtensions() = 0;
  virtual void RegisterSessionFileSettings() = 0;
  virtual void RegisterForms() = 0;
  virtual void RegisterClasses() = 0;

  void RegisterSourceClass(const std::string& sourceType, const std::string& role,
                           const std::string& className);
  void RegisterDestClass(const std::string& destType, const std::string& role,
                         const std::string& className);
  // The class name registered for the role and type ("Csv" and "Tsv" are
  // looked up as "Txt"); raises when there is none.
  std::string GetSourceTypeClass(const std::string& sourceType, const std::string& role) const;
  std::string GetDestTypeClass(const std::string& destType, const std::string& role) const;
  TSessionFileSetting GetSessionFileSetting(const std::string& convertType) const;
  std::string GetConvertTypeOfExtension(const std::string& extension) const;

  std::unique_ptr<TConvertSession> NewSession(std::unique_ptr<TConvertTypeOptions> options);

  // Creation by role: the registered class, made by name.
  std::unique_ptr<TSourceOptions> NewSourceOptions(const std::string& sourceType) const;
  std::unique_ptr<TSourceSetChoiceOptions>
  NewSourceSetChoiceOptions(const std::string& sourceType) const;
  std::unique_ptr<TDestOptions> NewDestOptions(const std::string& destType) const;
  // Desktop roles ("SourceUIPackage", "DestController", …): the desktop
  // program makes those classes known.
  std::unique_ptr<TObject> NewSourceRoleObject(const std::string& sourceType,
                                               const std::string& role) const;
  std::unique_ptr<TObject> NewDestRoleObject(const std::string& destType,
                                             const std::string& role) const;

  // Creation by convert type (1To1, NTo1; NToN is no kind of this program).
  std::unique_ptr<TSourceSetOptions> NewSourceSetOptions(const TConvertTypeOptions& options) const;
  std::unique_ptr<TDestSetOptions> NewDestSetOptions(const TConvertTypeOptions& options) const;
  std::unique_ptr<TItemMapOptions> NewItemMapOptions(const TConvertTypeOptions& options) const;

  const TNameValueList& Extensions() const { return FExtensions; }

protected:
  // The registries are filled by the product's constructor through this.
  void Initialize();

  TNameValueList FExtensions; // ".rif" = "RdfToTable"
  std::map<std::string, TSessionFileSetting> FSessionFileSettings;
  std::map<std::string, std::string> FFormClasses;
  std::map<std::string, TNameValueList> FSourceClasses; // role → type = class
  std::map<std::string, TNameValueList> FDestClasses;
};

// "RdfSet" → "Rdf": the type of one item of a set type.
std::string ItemTypeOf(const std::string& setType);
