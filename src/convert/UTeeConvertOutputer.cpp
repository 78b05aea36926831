// Two outputers as one.
#include "convert/UTeeConvertOutputer.h"

void TTeeConvertOutputer::Attach() {
  // The two outputers take this outputer's status before the base Attach runs, so all three share
  // one status.
  FFirst.SetStatus(FStatus);
  FSecond.SetStatus(FStatus);
  TConvertOutputer::Attach();
}

void TTeeConvertOutputer::Clear() {
  FFirst.Clear();
  FSecond.Clear();
}

void TTeeConvertOutputer::Output(const std::string& text) {
  // Each call goes to the first outputer and then to the second. An exception from the first means
  // the second never hears of the event.
  FFirst.Output(text);
  FSecond.Output(text);
}

void TTeeConvertOutputer::OnError(TConvertStatus& status) {
  FFirst.OnError(status);
  FSecond.OnError(status);
}

void TTeeConvertOutputer::OnBreak(TConvertStatus& status) {
  FFirst.OnBreak(status);
  FSecond.OnBreak(status);
}

void TTeeConvertOutputer::OnStart(TConvertStatus& status) {
  FFirst.OnStart(status);
  FSecond.OnStart(status);
}

void TTeeConvertOutputer::OnEnd(TConvertStatus& status) {
  FFirst.OnEnd(status);
  FSecond.OnEnd(status);
}

void TTeeConvertOutputer::OnProgress(TConvertStatus& status) {
  FFirst.OnProgress(status);
  FSecond.OnProgress(status);
}
