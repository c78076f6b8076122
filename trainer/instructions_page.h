#pragma once

#include <QStringList>
#include <QWidget>

#include "core/test_document.h"

class QLabel;
class QPlainTextEdit;

namespace shell {
class KeyField;
}

namespace trainer {

// The instructions page: the test's instructions in the read-only box
// `memInstructions`, named by the page's title. The box hands the focus on
// to the key field; the keys let go in it ask for the run (Enter, →) or for
// the test information page (←).
class InstructionsPage final : public QWidget {
  Q_OBJECT

 public:
  // `title` is the caption of the PageFrame whose content area holds the
  // page.
  InstructionsPage(QLabel* title, shell::KeyField& keys, QWidget* parent);

  // Shows the instruction lines of a test.
  void Show(const core::LineList& lines);

  // The shown lines that have any text, trimmed: what a screen reader is
  // to read.
  [[nodiscard]] QStringList TextLines() const;

 signals:
  void startRequested();
  void testInfoRequested();

 private:
  void memInstructionsKeyUp(int key);

  QPlainTextEdit* const memInstructions;
};

}  // namespace trainer
