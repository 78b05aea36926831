// The view of the RDF source page: loads the chosen file (through the
// process-wide cache, so a run reuses it), shows its text and first rows,
// and switches between the "S-P-O" and "Relational" views of its data.
#pragma once

#include <memory>
#include <string>

#include "ui/UDataConvertView.h"

class TRdfFileStruct;
class TRdfSourceUIPackage;

class TRdfSourceView : public TDataConvertView {
  Q_OBJECT

public:
  // The controls of the package (not owned).
  explicit TRdfSourceView(TRdfSourceUIPackage& package);

  // The page's own checks: a file that is named and exists (only while
  // the file box can be edited).
  bool Validate() override;

  // Loads the file and shows it; "S-P-O" is selected. A missing file is
  // reported and nothing else happens; a file that cannot be loaded is
  // reported and leaves the page empty.
  void FileChosen(const std::string& fileName);
  // The structure's data mode from the group; the class types shown in
  // the relational mode.
  void ModeChanged();
  // The relational rows of the chosen class type.
  void TypeChanged();
  // Selects a mode, or reports "DataMode: \"…\" not exists.".
  void SelectMode(const std::string& mode);
  // Selects a class type, or reports "RdfClassType: \"…\" not exists.".
  void SelectClassType(const std::string& type);
  // Empties the page: "S-P-O", no class types, no rows.
  void ClearPage();

  std::string FileName() const;
  void SetFileName(const std::string& fileName);
  std::string Mode() const;
  std::string ClassType() const;
  // The syntax to read the file as, whatever its extension; empty: by
  // extension.
  void SetFormat(const std::string& format) { FFormat = format; }

  int PreviewLimit() const { return FPreviewLimit; }
  TRdfFileStruct* FileStruct() const { return FFileStruct.get(); }
  TRdfSourceUIPackage& Package() const { return FPackage; }

private:
  void ShowFileText(const std::string& fileName);
  void ShowPreview();
  // How many statements the loading skipped or repaired, and the first of
  // them with their lines and columns.
  void ShowWarnings();
  void ShowClassTypeControls(bool visible);

  TRdfSourceUIPackage& FPackage;
  int FPreviewLimit = 20;
  std::string FFormat;
  // Shared with the cache and with a conversion of the same file.
  std::shared_ptr<TRdfFileStruct> FFileStruct;
};
