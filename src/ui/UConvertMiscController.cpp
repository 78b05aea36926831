// Miscellaneous options controller.
#include "ui/UConvertMiscController.h"

#include <QSpinBox>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "convert/UConvertMiscOptions.h"
#include "platform/Clock.h"
#include "platform/FormatDateTime.h"
#include "platform/RunContext.h"
#include "platform/UserInterface.h"
#include "ui/UConvertMiscUIPackage.h"
#include "ui/UFileNameEdit.h"

namespace {

// Opens the file for appending (creating it when missing); the reason it
// cannot be, or empty. An existing log keeps its lines.
std::string WriteProbe(const std::string& name) {
  std::FILE* file = std::fopen(name.c_str(), "ab");
  // fopen sets errno when it fails; its text becomes the reason that SetLogFile shows to the user.
  if (!file)
    return std::strerror(errno);
  std::fclose(file);
  return {};
}

} // namespace

// The date part is the current date as eight digits (year, month, day), so each day proposes its
// own file.
std::string DefaultLogFileName() {
  try {
    return platform::ProgramDataFolder() +
           platform::FormatDateTime("yyyymmdd", platform::Now()) + ".log";
  } catch (const std::exception&) {
    return {}; // no data folder: no log until the user chooses one
  }
}

TConvertMiscUIPackage& TConvertMiscController::Package() const {
  return PackageAs<TConvertMiscUIPackage>("TConvertMiscUIPackage");
}

void TConvertMiscController::CreateView() {
  TConvertMiscUIPackage& package = Package();
  FView = std::make_unique<TDataConvertView>();
  package.LogFile->SetReadOnlyText(true);
  package.LogFile->setText(QString::fromStdString(DefaultLogFileName()));
  // ErrorsToAllow reports its changes directly. A chosen log file first goes through SetLogFile,
  // so an unwritable file is refused and the box emptied before the change is reported.
  FView->RegisterEvent(package.ErrorsToAllow, SIGNAL(valueChanged(int)));
  FView->RegisterEvent(package.LogFile, SIGNAL(fileChosen(QString)), [this, &package] {
    SetLogFile(package.LogFile->text().toStdString());
    FView->ReportChange(package.LogFile);
  });
}

void TConvertMiscController::SetOptions(TDataConvertModel* options) {
  // Options of another class leave FMiscOptions null, and both copy methods then do nothing.
  FMiscOptions = dynamic_cast<TConvertMiscOptions*>(options);
  TDataConvertController::SetOptions(options);
}

void TConvertMiscController::SetLogFile(const std::string& name) {
  TFileNameEdit& box = *Package().LogFile;
  box.setText(QString::fromStdString(name));
  // An empty name means no log file and is not probed.
  if (name.empty())
    return;
  const std::string error = WriteProbe(name);
  if (error.empty())
    return;
  platform::CurrentUserInterface().ShowMessage("Can not create log file \"" + name + "\": " +
                                               error + ", please select another file.");
  // With the box cleared, the next ViewToOptions stores an empty log file name.
  box.setText({});
}

void TConvertMiscController::ViewToOptions() {
  if (!FMiscOptions || !FView)
    return;
  FMiscOptions->ErrorsToAllow = Package().ErrorsToAllow->value();
  FMiscOptions->LogFile = Package().LogFile->text().toStdString();
}

void TConvertMiscController::OptionsToView() {
  if (!FMiscOptions || !FView)
    return;
  // Held so that the values set here are not reported as user changes; SetLogFile may still show
  // its refusal message.
  FView->HoldEvents();
  Package().ErrorsToAllow->setValue(FMiscOptions->ErrorsToAllow);
  SetLogFile(FMiscOptions->LogFile);
  FView->ReleaseEvents();
}
