#pragma once

#include <QList>
#include <QString>
#include <functional>

#include <vector>

#include "core/line_list.h"
#include "core/test_document.h"

class QComboBox;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace editor {

class PageHost;
class UpDown;

// The page "Hodnotenie": the grade scale as a grid of grade label, score
// bound and interpretation, one row per grade under the column titles. The
// author picks a preset computed from the number of questions or edits the
// cells; the number of grades (4 to 100) always equals the number of rows.
class GradeScalePage {
 public:
  static constexpr int kStartGrades = 9;
  enum Column { kGrade = 0, kBound = 1, kInterpretation = 2 };

  // `questionsCount` tells the current number of questions, which the
  // presets are computed from.
  GradeScalePage(QWidget* content, PageHost& host, std::function<int()> questionsCount);

  QLineEdit* edtGradesCount;
  UpDown* udGradesCount;
  QComboBox* cbGrades;
  QTableWidget* strgNorms;

  int GradesCount() const;
  // The text of a cell of grade row `row` (1 to the number of grades).
  QString Cell(int row, Column column) const;
  // The grade rows as the grid holds them.
  std::vector<core::GradeScaleRow> Rows() const;

  // Fills the grid with the preset chosen in cbGrades, computed for the
  // current number of questions; an edit of the grade scale.
  void cbGradesChange();
  // The grid follows the number of grades; not an edit by itself.
  void edtGradesCountChange();
  void strgNormsEditingDone();
  // Fills the grid from the norm rows and interpretations of an opened
  // test, matched by position; no edit.
  void ShowTestNorms(const core::LineList& memNorms, const core::LineList& memInterpretations);

  // Ends an edit of a cell that is still open, so that the grid holds what
  // the author typed (a save reads the grid while the caret may still be in
  // a cell).
  void EndCellEdit();

  void SetLocked(bool locked);

  QList<QWidget*> KeyControls() const;
  QWidget* ReadOnlyField() const;

 private:
  void SetCell(int row, Column column, const QString& text);

  PageHost& host_;
  std::function<int()> questionsCount_;
};

}  // namespace editor
