// Converter application layer.
#include "app/UConvertApp.h"

#include "convert/UConvertGlobalStore.h"
#include "cmdline/ULogonBatchFileCreator.h"
#include "cmdline/USessionManager.h"
#include "convert/USessionObjectFactory.h"
#include "platform/Exception.h"
#include "platform/UserInterface.h"

TConvertApp::TConvertApp() = default;

TConvertApp::~TConvertApp() {
  // Clears the global only while it still points at this object's factory, so a global set by
  // another owner is kept.
  if (::SessionObjectFactory == FSessionObjectFactory.get())
    ::SessionObjectFactory = nullptr;
}

void TConvertApp::Construct() {
  // InitDB runs after the factory exists and before the global is published. The logon options are
  // read after InitDB, which builds the database factories they come from. EAbort passes through
  // unchanged; any other exception is shown and becomes EAbort.
  try {
    FSessionObjectFactory = CreateSessionObjectFactory();
    InitDB();
    ::SessionObjectFactory = FSessionObjectFactory.get();
    IsoDateTimeText = UseIsoDateTimeText();
    FBatchFileCreator = std::make_unique<TLogonBatchFileCreator>();
    FBatchFileCreator->SetSourceLogonOption(GetSourceLogonOption());
    FBatchFileCreator->SetDestLogonOption(GetDestLogonOption());
    FSessionManager = std::make_unique<TSessionManager>();
    FSessionManager->SetBatchFileCreator(FBatchFileCreator.get());
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& error) {
    platform::CurrentUserInterface().ShowError(error.what());
    throw EAbort();
  }
}

TConvertApp& ConvertApp() {
  // No instance and an instance of another class both raise the same message.
  auto* app = TApp::HasInstance() ? dynamic_cast<TConvertApp*>(&App()) : nullptr;
  if (!app)
    throw Exception("TConvertApp not create.");
  return *app;
}
