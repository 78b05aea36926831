// The root of session object factories: a product's factory creates its
// sessions, executors, outputers and page objects by convert type.
#pragma once

#include "platform/Object.h"

class TSessionObjectFactory : public TObject {
public:
  ~TSessionObjectFactory() override = 0;
};

inline TSessionObjectFactory::~TSessionObjectFactory() = default;
