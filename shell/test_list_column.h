#pragma once

#include <QTreeView>
#include <QWidget>

#include "shell/test_listing.h"

class QLabel;

namespace shell {

// The test list `tvTest`: a tree view used as a flat list over a
// TestListModel, one row per listed file. Rows are made only when shown, so
// a folder of a hundred thousand tests costs little more than its names. A
// row too wide for the list shows its whole text as a hint when the pointer
// rests on it.
class TestListView : public QTreeView {
  Q_OBJECT

 public:
  TestListView(TestListModel::ShownText shown, QWidget* parent);

  TestListModel* Model() const { return model_; }
  int Rows() const;
  QString RowText(int row) const;
  // The selected row, or -1 when no row is selected.
  int SelectedRow() const;
  // Makes `row` the current and the selected row; the list scrolls to it.
  void SelectRow(int row);

 protected:
  bool viewportEvent(QEvent* event) override;

 private:
  TestListModel* model_;
};

// Names and looks that differ between the two programs' test-list columns.
struct TestListColumnLook {
  TestListModel::ShownText shown;  // what a row shows of its file's name
  QString columnName;  // the column panel
  QString titleName;   // its title panel
  QString filesName;   // the panel below the title, holding the list
  bool selectionOnlyWhileFocused = false;
  bool scrollBarsAtStart = true;
  bool handPointer = false;
};

// The test-list column at the left of a window: a title panel "Zoznam testov"
// and the list `tvTest` (no expand buttons, no lines, rows not editable, at
// least 18 pixels high). Filling the list belongs to the test-list code of
// each program.
class TestListColumn : public QWidget {
  Q_OBJECT

 public:
  TestListColumn(const TestListColumnLook& look, QWidget* parent);

  QWidget* TitlePanel() const { return title_; }
  QLabel* TitleLabel() const { return titleLabel_; }
  QWidget* FilesPanel() const { return files_; }
  TestListView* List() const { return list_; }

 private:
  QWidget* title_;
  QLabel* titleLabel_;
  QWidget* files_;
  TestListView* list_;
};

}  // namespace shell
