// Keeps the current column-selecting wrapper of a source options object,
// freeing the one before when it makes a new one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "convert/UPartColumnDataReader.h"

class TPartColumnDataReaderAdapter : public TObject {
public:
  TPartColumnDataReader& NewReader(TDataReader& source, const std::vector<std::string>& columns) {
    FReader.reset();
    FReader = std::make_unique<TPartColumnDataReader>(source, columns);
    return *FReader;
  }

  TPartColumnDataReader* Reader() const { return FReader.get(); }

private:
  std::unique_ptr<TPartColumnDataReader> FReader;
};
