// The tree of the destination database beside the work area: its tables
// and views.
#pragma once

#include <QObject>
#include <QString>

class QTreeWidget;
class TDBDictionary;

class TDBObjectView : public QObject {
  Q_OBJECT

public:
  // The tree is not owned.
  explicit TDBObjectView(QTreeWidget& tree);

  // Lists the tables and views of the database.
  void Fill(TDBDictionary& dictionary);
  void Clear();
  // The selected table or view; empty when a folder or nothing is selected.
  QString SelectedObject() const;
  QTreeWidget& Tree() const { return FTree; }

private:
  QTreeWidget& FTree;
};
