#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace shell {
class KeyField;
}

namespace editor {

// The instruction page "Pokyny pre test": one box, its logical lines the
// test's instructions. Every change is reported as `edited`.
class InstructionsPage : public QWidget {
  Q_OBJECT

 public:
  explicit InstructionsPage(QWidget* parent);

  void BindKeys(shell::KeyField& keys) const;
  void LabelWith(QLabel* title) const;

  // Shows the lines (a real change only reaches the box's change handler).
  void Show(const std::vector<std::string>& lines);
  // A new test's lines: the box starts afresh, caret at the start and
  // nothing to undo.
  void Restart(const std::vector<std::string>& lines);
  // The logical lines of the box, not the lines it shows wrapped.
  [[nodiscard]] std::vector<std::string> Lines() const;
  void SetLocked(bool locked);

 signals:
  void edited();

 private:
  QPlainTextEdit* const memInstructions;
};

}  // namespace editor
