// Convert session object factory.
#include "convert/UConvertSessionObjectFactory.h"

#include <filesystem>

#include "convert/U1ItemDestSetOptions.h"
#include "convert/U1ItemSourceSetOptions.h"
#include "convert/U1To1ItemMapOptions.h"
#include "convert/UConvertSession.h"
#include "convert/UConvertSessionExecutor.h"
#include "convert/UConvertTypeOptions.h"
#include "convert/ULogConvertOutputer.h"
#include "convert/UNItemSourceSetOptions.h"
#include "convert/UNTo1ItemMapOptions.h"
#include "convert/URttiUtil.h"
#include "platform/Exception.h"

// Cuts the type at its first "Set": "TableSet" gives "Table", and a type with no "Set", such as
// "Rdf", comes back unchanged.
std::string ItemTypeOf(const std::string& setType) {
  const size_t set = setType.find("Set");
  return set == std::string::npos ? setType : setType.substr(0, set);
}

namespace {

// The class registered for type under role in classes.
std::string TypeClass(const std::map<std::string, TNameValueList>& classes, std::string type,
                      const std::string& role, const std::string& operation,
                      const std::string& what) {
  // Csv and Tsv share the Txt registrations. For example, ("Tsv", "SourceOptions") is looked up as
  // "Txt" under "SourceOptions". The type is a copy, so the rename does not reach the caller, and
  // the error texts show "Txt".
  if (type == "Csv" || type == "Tsv")
    type = "Txt";
  // The lookup has two levels, role first and then type within the role's list. A missing role
  // raises the "TryGetValue False" text, and a missing type raises the "Result Empty" text.
  const auto found = classes.find(role);
  if (found == classes.end())
    throw Exception("TConvertSessionObjectFactory." + operation + " TryGetValue False Error " +
                    what + "/ClassType: " + type + "/" + role);
  // An empty class name counts as no registration, so nothing further is created from it.
  const std::string className = found->second.Value(type);
  if (className.empty())
    throw Exception("TConvertSessionObjectFactory." + operation + " Result Empty Error " + what +
                    "/ClassType: " + type + "/" + role);
  return className;
}

// Being noreturn lets the convert-type dispatchers end on this call with no return after their
// checks. The message carries the options' description.
[[noreturn]] void WrongConvertType(const std::string& operation, TConvertTypeOptions options) {
  throw Exception("TConvertSessionObjectFactory." + operation +
                  " Error ConvertTypeOptions: " + options.GetDescription());
}

} // namespace

TConvertSessionObjectFactory::~TConvertSessionObjectFactory() = default;

// Each call is the product's override and fills one protected registry: extensions, session file
// settings, forms, then source and destination classes.
void TConvertSessionObjectFactory::Initialize() {
  RegisterExtensions();
  RegisterSessionFileSettings();
  RegisterForms();
  RegisterClasses();
}

// The comparison is exact, with the dot and with case: "a.RIF" does not match a registered ".rif".
// A name with no extension matches only a registered empty entry.
bool TConvertSessionObjectFactory::IsSessionFile(const std::string& fileName) const {
  const std::string extension = std::filesystem::path(fileName).extension().string();
  for (const auto& entry : FExtensions)
    if (entry.name == extension)
      return true;
  return false;
}

std::unique_ptr<TConvertSession>
TConvertSessionObjectFactory::NewSessionFromFile(const std::string& fileName) {
  // A session section in the file itself wins. Only when it is missing, or names no source or
  // destination type, does the extension's registered convert type decide.
  std::unique_ptr<TConvertTypeOptions> options = TConvertTypeOptions::CreateFromFile(fileName);
  if (!options)
    options = TConvertTypeOptions::CreateFromConvertType(
        GetConvertTypeOfExtension(std::filesystem::path(fileName).extension().string()));
  std::unique_ptr<TConvertSession> session = NewSession(std::move(options));
  // The session is built with its type and file setting before it reads the rest of the file.
  session->LoadFromFile(fileName);
  return session;
}

std::unique_ptr<TConvertSessionExecutor> TConvertSessionObjectFactory::NewExecutor() {
  // Each call gives a fresh executor, which the caller owns.
  return std::make_unique<TConvertSessionExecutor>();
}

std::unique_ptr<TConvertOutputer>
TConvertSessionObjectFactory::NewLogOutputer(const std::string& /*sessionFile*/,
                                             const std::string& logFile) {
  // The session file name is not used here; only the log file is passed on.
  auto outputer = std::make_unique<TLogConvertOutputer>();
  outputer->SetLogFile(logFile);
  return outputer;
}

void TConvertSessionObjectFactory::RegisterSourceClass(const std::string& sourceType,
                                                       const std::string& role,
                                                       const std::string& className) {
  // Indexing creates the role's list on its first registration.
  FSourceClasses[role].SetValue(sourceType, className);
}

void TConvertSessionObjectFactory::RegisterDestClass(const std::string& destType,
                                                     const std::string& role,
                                                     const std::string& className) {
  FDestClasses[role].SetValue(destType, className);
}

std::string TConvertSessionObjectFactory::GetSourceTypeClass(const std::string& sourceType,
                                                             const std::string& role) const {
  // The operation and item names only shape the error text.
  return TypeClass(FSourceClasses, sourceType, role, "GetSourceTypeClass", "SourceType");
}

std::string TConvertSessionObjectFactory::GetDestTypeClass(const std::string& destType,
                                                           const std::string& role) const {
  return TypeClass(FDestClasses, destType, role, "GetDestTypeClass", "DestType");
}

TSessionFileSetting
TConvertSessionObjectFactory::GetSessionFileSetting(const std::string& convertType) const {
  const auto found = FSessionFileSettings.find(convertType);
  // An unregistered convert type gets a default setting instead of an error.
  return found == FSessionFileSettings.end() ? TSessionFileSetting{} : found->second;
}

std::string
TConvertSessionObjectFactory::GetConvertTypeOfExtension(const std::string& extension) const {
  return FExtensions.Value(extension);
}

std::unique_ptr<TConvertSession>
TConvertSessionObjectFactory::NewSession(std::unique_ptr<TConvertTypeOptions> options) {
  // The type is copied before the options move into the session, because the moved-from pointer is
  // empty afterwards.
  const std::string convertType = options->ConvertType;
  auto session = std::make_unique<TConvertSession>(std::move(options), *this);
  session->SetFileSetting(GetSessionFileSetting(convertType));
  return session;
}

std::unique_ptr<TSourceOptions>
TConvertSessionObjectFactory::NewSourceOptions(const std::string& sourceType) const {
  // The registered name is qualified and then made by name through RTTI as a TSourceOptions.
  return TRttiUtil::CreateObjectAs<TSourceOptions>(
      TRttiUtil::QualifiedName(GetSourceTypeClass(sourceType, "SourceOptions")), "TSourceOptions");
}

std::unique_ptr<TSourceSetChoiceOptions>
TConvertSessionObjectFactory::NewSourceSetChoiceOptions(const std::string& sourceType) const {
  return TRttiUtil::CreateObjectAs<TSourceSetChoiceOptions>(
      TRttiUtil::QualifiedName(GetSourceTypeClass(sourceType, "SourceSetChoiceOptions")),
      "TSourceSetChoiceOptions");
}

std::unique_ptr<TDestOptions>
TConvertSessionObjectFactory::NewDestOptions(const std::string& destType) const {
  return TRttiUtil::CreateObjectAs<TDestOptions>(
      TRttiUtil::QualifiedName(GetDestTypeClass(destType, "DestOptions")), "TDestOptions");
}

std::unique_ptr<TObject>
TConvertSessionObjectFactory::NewSourceRoleObject(const std::string& sourceType,
                                                  const std::string& role) const {
  // Role objects come back as plain TObject, and the caller casts them to what the role needs.
  return TRttiUtil::CreateObject(TRttiUtil::QualifiedName(GetSourceTypeClass(sourceType, role)));
}

std::unique_ptr<TObject>
TConvertSessionObjectFactory::NewDestRoleObject(const std::string& destType,
                                                const std::string& role) const {
  return TRttiUtil::CreateObject(TRttiUtil::QualifiedName(GetDestTypeClass(destType, role)));
}

std::unique_ptr<TSourceSetOptions>
TConvertSessionObjectFactory::NewSourceSetOptions(const TConvertTypeOptions& options) const {
  // 1To1: one item of the whole source type, e.g. "Rdf".
  if (options.Is1To1())
    return std::make_unique<T1ItemSourceSetOptions>(options.SourceType,
                                                    NewSourceOptions(options.SourceType));
  // NTo1 and NToN strip "Set" for the item options. For example, "RdfSetToTable" gives item type
  // "Rdf", options and choice options of "Rdf", and set type "SetTypeNTo1".
  if (options.IsNTo1() || options.IsNToN()) {
    const std::string itemType = ItemTypeOf(options.SourceType);
    return std::make_unique<TNItemSourceSetOptions>(
        itemType, options.IsNTo1() ? "SetTypeNTo1" : "SetTypeNToN", NewSourceOptions(itemType),
        NewSourceSetChoiceOptions(itemType));
  }
  // Any other shape, such as "Set" only in the destination type, raises.
  WrongConvertType("NewSourceSetOptions", options);
}

std::unique_ptr<TDestSetOptions>
TConvertSessionObjectFactory::NewDestSetOptions(const TConvertTypeOptions& options) const {
  // 1To1 and NTo1 both write one destination, so a set destination (NToN) raises.
  if (options.Is1To1() || options.IsNTo1())
    return std::make_unique<T1ItemDestSetOptions>(options.DestType,
                                                  NewDestOptions(options.DestType));
  WrongConvertType("NewDestSetOptions", options);
}

std::unique_ptr<TItemMapOptions>
TConvertSessionObjectFactory::NewItemMapOptions(const TConvertTypeOptions& options) const {
  if (options.Is1To1())
    return std::make_unique<T1To1ItemMapOptions>();
  // NToN has no item map here and raises below.
  if (options.IsNTo1())
    return std::make_unique<TNTo1ItemMapOptions>();
  WrongConvertType("NewItemMapOptions", options);
}
