#pragma once

#include <QWidget>

class QLabel;
class QTreeWidget;

namespace shell {

// Names and looks that differ between the two programs' test-list columns.
struct TestListColumnLook {
  QString columnName;  // the column panel
  QString titleName;   // its title panel
  QString filesName;   // the panel below the title, holding the list
  bool selectionOnlyWhileFocused = false;
  bool scrollBarsAtStart = true;
  bool handPointer = false;
};

// The test-list column at the left of a window: a title panel "Zoznam testov"
// and the list `tvTest`, a tree view used as a flat list (no expand buttons,
// no lines, items not editable, rows at least 18 pixels high). Filling the
// list belongs to the test-list code of each program.
class TestListColumn : public QWidget {
  Q_OBJECT

 public:
  TestListColumn(const TestListColumnLook& look, QWidget* parent);

  QWidget* TitlePanel() const { return title_; }
  QLabel* TitleLabel() const { return titleLabel_; }
  QWidget* FilesPanel() const { return files_; }
  QTreeWidget* List() const { return list_; }

 private:
  QWidget* title_;
  QLabel* titleLabel_;
  QWidget* files_;
  QTreeWidget* list_;
};

}  // namespace shell
