#pragma once

#include <QWidget>
#include <vector>

#include "core/grade_scale.h"
#include "core/line_list.h"

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace editor {

class UpDown;

// The page "Hodnotenie", a view: the grade scale as a grid of grade label,
// score bound and interpretation, one row per grade under the column
// titles, the number of grades (4 to 100, always the number of rows) and
// the list of presets. It shows the rows it is given; the author's edits go
// out as signals: an ended edit of a cell, a new number of rows, a chosen
// preset (which the session computes).
class GradeScalePage : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kStartGrades = 9;

  explicit GradeScalePage(QWidget* parent = nullptr);

  // Shows the rows (their number within 4 to 100); no edit.
  void Show(const std::vector<core::GradeScaleRow>& rows);
  // The grade rows as the grid holds them.
  [[nodiscard]] std::vector<core::GradeScaleRow> Rows() const;

  // Ends an edit of a cell that is still open, as leaving the cell does:
  // the grid takes the text and `edited` reports it. The window calls it
  // before anything reads the test (a save, a print, an export).
  void CommitCellEdit();

  // The controls whose released keys the window's key field takes, and the
  // number field, which hands the focus on to it.
  [[nodiscard]] QList<QWidget*> KeyControls() const;
  [[nodiscard]] QWidget* CountField() const;
  // The grid, which the page's title names for a screen reader.
  [[nodiscard]] QWidget* Grid() const;
  // The preset takes the focus, unless the scale is locked.
  void FocusFirst();
  void SetLocked(bool locked);

 signals:
  // The author ended the edit of a cell (Enter, another cell by key or by
  // mouse, another control); the rows as the grid holds them.
  void edited(const std::vector<core::GradeScaleRow>& rows);
  // The author changed the number of rows with the counter.
  void resized(int count);
  // The author chose preset `preset` (also the one shown).
  void presetChosen(int preset);

 private:
  enum Column { kGrade = 0, kBound = 1, kInterpretation = 2 };
  int GradesCount() const;
  QString Cell(int row, Column column) const;
  void SetCell(int row, Column column, const QString& text);
  void GradesCountChanged();

  QLineEdit* const edtGradesCount;
  UpDown* const udGradesCount;
  QComboBox* const cbGrades;
  QTableWidget* const strgNorms;
  bool showing_ = false;
};

}  // namespace editor
