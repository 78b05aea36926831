// What a convert item needs of its source options: preparation, the reader
// to convert from, the table structure and the sample rows.
#pragma once

#include <string>

#include "format/USampleRows.h"
#include "platform/Object.h"

class TDataReader;
class TTableStruct;

class TSourceOptions : public TObject {
public:
  // Reads columns and the sample, resolves the selected columns.
  virtual void PrepareConvert() = 0;
  // The reader to convert from: the source reader or a column wrapper of it
  // (owned by the options).
  virtual TDataReader& DataReader() = 0;
  virtual TTableStruct& TableStruct() = 0;
  // Up to 10 first rows of the source.
  virtual const TSampleRows& SampleRows() const = 0;
  virtual std::string GetDescription() = 0;
  virtual int GetSelectedColumnCount() const = 0;
  virtual int GetOriginColumnCount() const = 0;
};
