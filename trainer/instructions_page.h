#pragma once

#include <QWidget>

#include "core/test_document.h"
#include "shell/key_release_filter.h"

class QPlainTextEdit;

namespace trainer {

// The instructions page: the test's instructions in the read-only box
// `memInstructions`. The keys let go in the box ask for the run (Enter, →)
// or for the test information page (←). The window names the box by its
// page's title and lets it hand the focus on to the key field.
class InstructionsPage final : public QWidget {
  Q_OBJECT

 public:
  explicit InstructionsPage(QWidget* parent = nullptr);

  // Shows the instruction lines of a test.
  void Show(const core::LineList& lines);

  // The box that shows the instructions.
  [[nodiscard]] QPlainTextEdit* Box() const { return memInstructions; }

 signals:
  void startRequested();
  void testInfoRequested();

 private:
  void memInstructionsKeyUp(int key);

  shell::KeyReleaseFilter releases_;
  QPlainTextEdit* const memInstructions;
};

}  // namespace trainer
