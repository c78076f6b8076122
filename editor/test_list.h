#pragma once

#include <QObject>
#include <QString>
#include <filesystem>

#include "shell/test_listing.h"

namespace shell {
class TestListView;
}

namespace editor {

// The list of tests at the left of the window. The list's model holds the
// names of the ".test" files of the tests folder (with their extension,
// sorted; Entries()); `tvTest` shows one item per name, in the same order,
// so an item's position is also its file's position. An item shows its
// name up to the first ".test" in it; a name without ".test" in lower case
// shows whole.
class TestList : public QObject {
  Q_OBJECT

 public:
  TestList(shell::TestListView* tvTest, const QString& folder);

  // Reads the tests folder again and shows it, its first item selected.
  void ShowTestList();
  // After a save of `fileName` (a name in the tests folder): the list
  // changes by that one entry instead of reading the folder again, and
  // selects its first item as a new listing would.
  void FileSaved(const QString& fileName);
  // From the first time the pointer enters the list on, it shows scroll bars
  // whenever its items do not fit.
  void tvTestMouseEnter();

  const QList<shell::TestFile>& Entries() const;
  // The path of the selected item's file, or an empty path when no item is
  // selected.
  std::filesystem::path SelectedPath() const;

  // What the list shows for a file name.
  static QString DisplayName(const QString& entry);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SelectFirst();

  shell::TestListView* tvTest_;
  QString folder_;
};

}  // namespace editor
