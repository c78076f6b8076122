#pragma once

#include <QWidget>

#include "core/line_list.h"

class QPlainTextEdit;

namespace editor {

// The instruction page "Pokyny pre test", a view: one box, its logical lines
// the test's instructions. Every change the author types is reported as
// `edited`, with the lines.
class InstructionsPage : public QWidget {
  Q_OBJECT

 public:
  explicit InstructionsPage(QWidget* parent = nullptr);

  // Shows the lines; no edit. A box that shows them already is left as it
  // is, unless `afresh` asks for it anew: caret at the start, nothing to
  // undo.
  void Show(const core::LineList& lines, bool afresh = false);
  // The logical lines of the box, not the lines it shows wrapped.
  [[nodiscard]] core::LineList Lines() const;
  // The box, which the page's title names and the window's keys watch.
  [[nodiscard]] QPlainTextEdit* Box() const { return memInstructions; }
  void SetLocked(bool locked);

 signals:
  void edited(const core::LineList& lines);

 private:
  QPlainTextEdit* const memInstructions;
  bool showing_ = false;
};

}  // namespace editor
