#include "trainer/instructions_page.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "shell/accessibility.h"
#include "shell/core_bridge.h"
#include "shell/key_field.h"
#include "shell/look.h"
#include "shell/text_box.h"

namespace trainer {

InstructionsPage::InstructionsPage(QLabel* title, shell::KeyField& keys, QWidget* parent)
    : QWidget(parent),
      memInstructions(shell::MakeReadOnlyBox(this, QStringLiteral("memInstructions"),
                                             shell::MakeFont(shell::kArial, 13), shell::Wrap::None)) {
  shell::FillWith(this, memInstructions, QMargins(8, 8, 8, 8));
  shell::LabelBox(memInstructions, title);
  keys.BindKeyRelease(memInstructions, [this](int key, Qt::KeyboardModifiers) { memInstructionsKeyUp(key); });
  keys.BindFocusHandOff(memInstructions);
}

void InstructionsPage::Show(const core::LineList& lines) {
  memInstructions->setPlainText(shell::DisplayLines(lines));
}

QStringList InstructionsPage::TextLines() const {
  QStringList lines;
  for (const QString& line : memInstructions->toPlainText().split(QLatin1Char('\n'))) {
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
  }
  return lines;
}

void InstructionsPage::memInstructionsKeyUp(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right) {
    emit startRequested();
  } else if (key == Qt::Key_Left) {
    emit testInfoRequested();
  }
}

}  // namespace trainer
