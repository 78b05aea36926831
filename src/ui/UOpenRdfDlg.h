// The step that opens an RDF file: the file, how its data is viewed
// ("S-P-O" or "Relational"), the class type of the relational view, the
// head and tail of the file as text and its first rows as a grid. A file
// dropped onto the step is chosen as if typed.
#pragma once

#include "ui/UWizardDlg.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QTableView;
class TFileNameEdit;
class TRadioGroup;

class TOpenRdfDlg : public TWizardDlg {
  Q_OBJECT

public:
  static constexpr const char* kFileFilter =
      "RDF files (*.ttl;*n3,*.ntriples;*.nt;*.nq;*.rdf;*.owl;*.jsonld;*.json)|*.ttl;*.n3;"
      "*.ntriples;*.nt;*.nq;*.rdf;*.owl;*.jsonld;*.json|All files (*.*)|*.*";

  explicit TOpenRdfDlg(QWidget* parent = nullptr);

  TFileNameEdit* DataFile() const { return FDataFile; }

protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  TFileNameEdit* FDataFile;
};
