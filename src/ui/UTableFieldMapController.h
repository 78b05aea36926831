// The column map of a table destination: the table's columns are the
// fields, its date and time columns get the detected format of their
// source column, and an update key must be among the mapped columns.
#pragma once

#include "ui/UFieldMapController.h"

class TTableDestOptions;

class TTableFieldMapController : public TFieldMapController {
public:
  // Also "Please check Update Key: " + key when no included row maps to it.
  bool Validate() override;
  // Keeps the options also as table destination options.
  void SetDestOptions(TDestOptions* options) override;
  // The table's columns.
  std::vector<std::string> DestFieldNames() const override;
  // The date format matcher's format of the column's sample values.
  std::string DetectFieldFormat(const std::string& fieldName, int row) override;

protected:
  // "Auto Detect" and the names of the date formats.
  QStringList FormatChoices() override;

private:
  TTableDestOptions* FTableDestOptions = nullptr;
};
