#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <filesystem>

#include "shell/test_listing.h"

namespace shell {

class TestListView;

// What a row of each program's test list shows of its file's name (the
// TestListModel::ShownText of its column): the editor's shows the name up to
// the first ".test" in it (in lower case), or the whole name when it has
// none; the trainer's shows the name up to its first ".".
QString NameBeforeTestExtension(const QString& fileName);
QString NameBeforeFirstDot(const QString& fileName);

// Fills a program's test list `tvTest` from the tests folder and keeps it up
// to date: the list's model holds the folder's ".test" files (ListTestFiles),
// one row each, in the same order, so a row's position is also its file's.
//
// A list made without scroll bars (TestListColumnLook::scrollBarsAtStart)
// shows them, whenever its rows do not fit, from the first time the pointer
// enters it on.
class TestListController final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TestListController)

 public:
  // What the list selects by itself after a listing and after a save.
  enum class AutoSelect {
    Nothing,   // the selection is left alone (the trainer)
    FirstRow,  // the first row, the list scrolled to the top (the editor)
  };

  // The controller belongs to `view`.
  TestListController(TestListView* view, const QString& folder, AutoSelect select);

  // Reads the tests folder again and shows it.
  void Refill();
  // After a save of `fileName` (a name in the tests folder): the list
  // changes by that one file instead of reading the folder again.
  void FileSaved(const QString& fileName);

  [[nodiscard]] const QList<TestFile>& Files() const;
  // The path of the selected row's file, or an empty path when no row is
  // selected.
  [[nodiscard]] std::filesystem::path SelectedPath() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SelectFirstRow();

  TestListView* const view_;
  const QString folder_;
  const AutoSelect select_;
};

}  // namespace shell
