// Execution page controller.
#include "ui/UConvertSessionExecuteController.h"

#include <QObject>
#include <QThread>

#include "convert/UConvertGlobalStore.h"
#include "convert/UConvertMiscOptions.h"
#include "convert/UConvertSession.h"
#include "convert/UConvertSessionExecutor.h"
#include "convert/UConvertSessionObjectFactory.h"
#include "convert/UProgressConvertOutputer.h"
#include "convert/UTeeConvertOutputer.h"
#include "db/UDBGlobalStore.h"
#include "db/UDBObjectFactory.h"
#include "platform/UserInterface.h"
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

TConvertSessionExecuteController::~TConvertSessionExecuteController() {
  // A run still going on is stopped and waited for: it uses what goes now.
  if (FThread) {
    StopRun();
    FThread->wait();
  }
}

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

void TConvertSessionExecuteController::StartConversion(std::function<void(bool)> done) {
  if (FThread) {
    FThread->wait();
    FThread.reset();
  }
  if (!FContext)
    FContext = std::make_unique<QObject>();
  FRunning = true;
  QObject* context = FContext.get();
  FThread.reset(QThread::create([this, context, done = std::move(done)] {
    bool succeeded = false;
    try {
      succeeded = RunConversion();
    } catch (const std::exception& error) {
      platform::CurrentUserInterface().ShowError(error.what());
    }
    FRunning = false;
    QMetaObject::invokeMethod(context, [done, succeeded] { done(succeeded); },
                              Qt::QueuedConnection);
  }));
  FThread->setObjectName("ConversionRun");
  FThread->start();
}

void TConvertSessionExecuteController::StopRun() {
  FExecutor->Stop();
}
