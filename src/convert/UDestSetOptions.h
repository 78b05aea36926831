// Where the items of a session go: here always one destination.
#pragma once

#include <memory>
#include <string>

#include "convert/UDataConvertModel.h"
#include "convert/UDestOptions.h"

class TDestSetOptions : public TDataConvertModel {
public:
  TDestSetOptions(std::string destType, std::unique_ptr<TDestOptions> destOptions)
      : DestType(std::move(destType)), FDestOptions(std::move(destOptions)) {}

  // slot 5
  virtual void SelectItem(int index) = 0;
  // slot 6
  virtual std::string GetSetDescription() = 0;

  const std::string DestType;
  TDestOptions& DestOptions() const { return *FDestOptions; }

protected:
  std::unique_ptr<TDestOptions> FDestOptions;
};
