// Options base.
#include "convert/UDataConvertModel.h"

std::string TDataConvertModel::GetDescription() {
  // Subclasses may replace this; TConvertTypeOptions lists its four fields instead.
  return "DataConvertModel class " + ClassName();
}
