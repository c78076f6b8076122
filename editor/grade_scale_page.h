#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "core/grade_scale.h"
#include "core/line_list.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace shell {
class KeyField;
}

namespace editor {

class UpDown;

// The page "Hodnotenie": the grade scale as a grid of grade label, score
// bound and interpretation, one row per grade under the column titles. The
// author picks a preset computed from the number of questions or edits the
// cells; the number of grades (4 to 100) always equals the number of rows.
class GradeScalePage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kStartGrades = 9;

  // `questionsCount` tells the current number of questions, which the
  // presets are computed from.
  GradeScalePage(std::function<int()> questionsCount, QWidget* parent);

  // The preset and the grid give their released keys to the window's key
  // field; the number of grades hands the focus on to it.
  void BindKeys(shell::KeyField& keys) const;
  // The preset takes the focus, unless the scale is locked.
  void FocusFirst();
  // The grid, which the page's title names for a screen reader.
  void LabelWith(QLabel* title) const;

  // The preset chosen in the drop-down (a new test starts with it).
  [[nodiscard]] int Preset() const;
  // The grade rows as the grid holds them.
  [[nodiscard]] std::vector<core::GradeScaleRow> Rows() const;

  // Fills the grid with the chosen preset, computed for the current number
  // of questions; an edit of the grade scale.
  void ApplyPreset();
  // Fills the grid from the norm rows and interpretations of an opened
  // test, matched by position; no edit.
  void ShowTestNorms(const core::LineList& memNorms, const core::LineList& memInterpretations);

  // Ends an edit of a cell that is still open, so that the grid holds what
  // the author typed (a save reads the grid while the caret may still be in
  // a cell).
  void EndCellEdit();

  void SetLocked(bool locked);

 signals:
  // A preset was applied (chosen by the author, or for a new test inside a
  // fill) or the author ended the edit of a cell.
  void edited();
  // The grid got or lost rows, or a cell took a text (also when the author
  // left the cell for another one, which the grid does not report as an
  // edit): the test follows the grid, and this alone is no edit.
  void gridChanged();

 private:
  enum Column { kGrade = 0, kBound = 1, kInterpretation = 2 };
  int GradesCount() const;
  QString Cell(int row, Column column) const;
  void SetCell(int row, Column column, const QString& text);
  void GradesCountChanged();

  std::function<int()> questionsCount_;
  QLineEdit* const edtGradesCount;
  UpDown* const udGradesCount;
  QComboBox* const cbGrades;
  QTableWidget* const strgNorms;
};

}  // namespace editor
