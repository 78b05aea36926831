// A UI package finds the controls of a page on the dialog that hosts it,
// by their object names, so that one page can live on whichever dialog
// shows it.
#pragma once

#include "platform/Object.h"

class QWidget;

class TUIPackage : public TObject {
public:
  // slot 0: finds the package's controls on the host; nothing here.
  virtual void BindControls(QWidget& /*host*/) {}
};
