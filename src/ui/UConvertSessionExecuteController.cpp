// Execution page controller.
#include "ui/UConvertSessionExecuteController.h"

#include "convert/UConvertGlobalStore.h"
#include "convert/UConvertMiscOptions.h"
#include "convert/UConvertSession.h"
#include "convert/UConvertSessionExecutor.h"
#include "convert/UConvertSessionObjectFactory.h"
#include "convert/UProgressConvertOutputer.h"
#include "convert/UTeeConvertOutputer.h"
#include "db/UDBGlobalStore.h"
#include "db/UDBObjectFactory.h"
#include "ui/UConvertExecuteUIPackage.h"
#include "ui/UQtProgressView.h"

namespace {

// A database side that is there must answer; one that is not, need not.
bool Reachable(TDBObjectFactory* factory) {
  return !factory || factory->GetLogon().EnsureConnected();
}

} // namespace

TConvertSessionExecuteController::TConvertSessionExecuteController(
    TConvertSessionObjectFactory& factory)
    : FFactory(factory), FExecutor(factory.NewExecutor()),
      FOutputer(std::make_unique<TProgressConvertOutputer>()) {}

TConvertSessionExecuteController::~TConvertSessionExecuteController() = default;

void TConvertSessionExecuteController::CreateView() {
  auto& package = PackageAs<TConvertExecuteUIPackage>("TConvertExecuteUIPackage");
  const TOutputUIPackage& output = package.Output;
  FProgressView = std::make_unique<TQtProgressView>(*output.Progress, output.Message,
                                                    output.Notify, output.Percent);
  FOutputPage = std::make_unique<TQtOutputPage>(*output.Output);
  FOutputer->Bind(FProgressView.get(), FOutputPage.get());
}

void TConvertSessionExecuteController::SetSession(TConvertSession* session) {
  FSession = session;
  FExecutor->SetSession(session);
}

bool TConvertSessionExecuteController::RunConversion() {
  if (!Reachable(SourceDBObjectFactory) || !Reachable(DestDBObjectFactory))
    return false;
  const std::string& logFile = FSession->MiscOptions().LogFile;
  const std::unique_ptr<TConvertOutputer> log =
      FFactory.NewLogOutputer(FSession->FileName(), logFile);
  TTeeConvertOutputer outputer(*FOutputer, *log);
  FExecutor->SetOutputer(&outputer);
  outputer.Clear();
  FOutputer->Output("Converting...");
  // Whatever happens, the run is over afterwards.
  struct TRunScope {
    explicit TRunScope(TConvertSessionExecuteController& owner)
        : Owner(owner), Previous(CurrentConvertTypeOptions) {
      Owner.FRunning = true;
      CurrentConvertTypeOptions = &Owner.FSession->ConvertTypeOptions();
    }
    ~TRunScope() {
      Owner.FRunning = false;
      CurrentConvertTypeOptions = Previous;
      Owner.FExecutor->SetOutputer(nullptr);
    }
    TRunScope(const TRunScope&) = delete;
    TRunScope& operator=(const TRunScope&) = delete;
    TConvertSessionExecuteController& Owner;
    TConvertTypeOptions* Previous;
  } scope(*this);
  return FExecutor->Execute();
}

void TConvertSessionExecuteController::StopRun() {
  FExecutor->Stop();
}
