// What a convert item needs of its destination options: preparation, the
// writer, and the flags of a destination that several items share.
#pragma once

#include <string>

#include "platform/Object.h"

class TDataWriter;

class TDestOptions : public TObject {
public:
  // Builds the destination structure and chooses the writer.
  virtual void PrepareConvert() = 0;
  // The writer chosen by PrepareConvert (owned by the options).
  virtual TDataWriter& DataWriter() = 0;
  // False for a destination that only creates the table structure.
  virtual bool NeedConvertData() { return true; }
  virtual std::string GetDescription() = 0;

  // Set by the item map when several items write into one destination.
  bool SharedDest = false;
  bool IsFirstItem = false;
  bool IsLastItem = false;
};
