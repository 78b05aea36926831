// The step that chooses the files of a many-files import: a folder, the
// masks of the files to take, whether sub-folders count, the file-name
// column, moving imported files away, and the list of files found.
#pragma once

#include "ui/UWizardDlg.h"

class TOpenFolderDlg : public TWizardDlg {
  Q_OBJECT

public:
  // fileMasks: the masks offered, "*.ttl;*.nt;*.ntriples;*.*".
  explicit TOpenFolderDlg(const QString& fileMasks, QWidget* parent = nullptr);
};
