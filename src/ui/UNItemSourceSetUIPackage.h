// The source area of a many-files wizard: the choice of the items (the
// folder page) and the source page of one item. The two may live on
// different dialogs; each is bound on its own.
#pragma once

#include <memory>

#include "ui/UPartUIPackage.h"

class TNItemSourceSetUIPackage : public TPartUIPackage {
public:
  TNItemSourceSetUIPackage(std::unique_ptr<TUIPackage> choice, std::unique_ptr<TUIPackage> source)
      : FChoice(std::move(choice)), FSource(std::move(source)) {}

  // Both parts on one host.
  void BindControls(QWidget& host) override {
    FChoice->BindControls(host);
    FSource->BindControls(host);
  }

  TUIPackage& Choice() const { return *FChoice; }
  TUIPackage& Source() const { return *FSource; }

private:
  std::unique_ptr<TUIPackage> FChoice;
  std::unique_ptr<TUIPackage> FSource;
};
