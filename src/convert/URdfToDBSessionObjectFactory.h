// The session object factory of the RDF-to-database product.
#pragma once

#include "convert/USessionObjectFactory.h"

class TRdfToDBSessionObjectFactory : public TSessionObjectFactory {
public:
  TRdfToDBSessionObjectFactory() = default;
};
