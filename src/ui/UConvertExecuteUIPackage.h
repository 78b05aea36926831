// The controls of the execution page: the output, and "View".
#pragma once

#include "ui/UOutputUIPackage.h"

class QPushButton;

class TConvertExecuteUIPackage : public TPartUIPackage {
public:
  void BindControls(QWidget& host) override;

  TOutputUIPackage Output;
  QPushButton* ViewButton = nullptr; // "btnView"
};
