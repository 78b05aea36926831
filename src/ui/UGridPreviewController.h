// The preview of the summary step: the first source rows in a grid, under
// the names of the destination fields they go into; columns the map does
// not take are hidden.
#pragma once

#include "ui/UDataConvertController.h"

class QTableView;
class TDestOptions;
class TSourceOptions;

class TGridPreviewController : public TDataConvertController {
public:
  // Titles, rows, hidden columns.
  void OptionsToView() override;
  // The package must be a TGridPreviewUIPackage.
  void CreateView() override;

  // The item's options (not owned).
  void SetSourceOptions(TSourceOptions* options) { FSourceOptions = options; }
  void SetDestOptions(TDestOptions* options) { FDestOptions = options; }

  // The source changed: its rows again.
  void SourceChanged() { OptionsToView(); }
  // The map changed: titles and hidden columns again.
  void FieldMapChanged() { OptionsToView(); }
  // Selects a column and scrolls it into view.
  void ShowColumn(int column);

  QTableView& Grid() const;

private:
  // The destination field of each source column; the source's own names
  // while nothing is mapped.
  QStringList Titles() const;

  TSourceOptions* FSourceOptions = nullptr;
  TDestOptions* FDestOptions = nullptr;
};
