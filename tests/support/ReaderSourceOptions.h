// Source options over a reader the test owns: lets a converter run on rows
// held in memory without any file or loader behind them.
#pragma once

#include <string>

#include "convert/UDataReader.h"
#include "convert/USourceOptions.h"
#include "platform/Exception.h"

namespace testsupport {

class TReaderSourceOptions : public TSourceOptions {
public:
  explicit TReaderSourceOptions(TDataReader& reader) : FReader(reader) {}
  TDataReader& DataReader() override { return FReader; }
  void NewDataReader() override {}
  void BeforePrepare() override {
    if (failPrepare)
      throw Exception("the source cannot be prepared");
  }
  void ConfigDataReader() override {}
  void ReadStructure() override {}
  std::string GetSourceName() const override { return "memory"; }
  std::string GetSourceShortName() const override { return "memory"; }
  void SetSourceName(const std::string&) override {}
  void SetParam(const std::string&, const std::string&) override {}
  void GetParam(const std::string&, std::string&) const override {}

  bool failPrepare = false;

private:
  TDataReader& FReader;
};

} // namespace testsupport
