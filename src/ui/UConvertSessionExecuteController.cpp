// Execution page controller.
#include "ui/UConvertSessionExecuteController.h"

#include <QObject>
#include <QThread>
#include <set>

#include "convert/UConvertGlobalStore.h"
#include "convert/UConvertMiscOptions.h"
#include "convert/UConvertSession.h"
#include "convert/UConvertSessionExecutor.h"
#include "convert/UConvertSessionObjectFactory.h"
#include "convert/USourceSetOptions.h"
#include "convert/UProgressConvertOutputer.h"
#include "convert/UTeeConvertOutputer.h"
#include "db/UDBGlobalStore.h"
#include "db/UDBObjectFactory.h"
#include "log/UFileLogAppender.h"
#include "log/ULog.h"
#include "rdf/URdfFileStruct.h"
#include "rdf/URdfFileStructCache.h"
#include "rdf/URdfSourceOptions.h"
#include "platform/UserInterface.h"
#include "ui/UConvertExecuteUIPackage.h"
#include "ui/UQtProgressView.h"

namespace {

// The warnings of a run into its log file, each line once: a file that the
// preview loaded has its warnings given again (ReplayCachedWarnings), and
// one reloaded by the run gives them itself.
class TRunWarningsLog : public TLogAppender {
public:
  explicit TRunWarningsLog(std::string fileName) : FFile(std::move(fileName)) {
    SetLevelWarn();
    if (!FFile.empty())
      TLog::Global().AddAppender(*this);
  }
  ~TRunWarningsLog() override { TLog::Global().RemoveAppender(*this); }
  TRunWarningsLog(const TRunWarningsLog&) = delete;
  TRunWarningsLog& operator=(const TRunWarningsLog&) = delete;

  void Append(const std::string& line) override {
    if (!FFile.empty() && FWritten.insert(line).second)
      AppendLogLine(FFile, line);
  }

private:
  std::string FFile;
  std::set<std::string> FWritten;
};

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

void TConvertSessionExecuteController::ReplayCachedWarnings(TLogAppender& log) const {
  // The file the preview loaded: its warnings were logged then, before the
  // run's log was there. (Files the run loads itself log their own.)
  const auto* source =
      dynamic_cast<const TRdfSourceOptions*>(&FSession->SourceSetOptions().SourceOptions());
  if (!source || source->DataFile.empty() || !TRdfFileStructCache::IsCached(source->DataFile))
    return;
  const std::shared_ptr<TRdfFileStruct> file =
      TRdfFileStructCache::GetFileStruct(source->DataFile, source->RdfFormat);
  for (const std::string& line : file->LoggedWarnings())
    log.Append(std::string(LevelTag(llWarn)) + line);
}

bool TConvertSessionExecuteController::RunConversion() {
  if (!Reachable(SourceDBObjectFactory) || !Reachable(DestDBObjectFactory))
    return false;
  const std::string& logFile = FSession->MiscOptions().LogFile;
  const std::unique_ptr<TConvertOutputer> log =
      FFactory.NewLogOutputer(FSession->FileName(), logFile);
  TTeeConvertOutputer outputer(*FOutputer, *log);
  // The log file holds what the loaders skipped or repaired, with lines and
  // columns, as a run from the command line writes it.
  TRunWarningsLog warnings(logFile);
  ReplayCachedWarnings(warnings);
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
