/*
 * Shows a test's instructions in one read-only box and turns keys let go there into two signals,
 * leaving it to the receiver to start a run or change the page.
 */
#include "trainer/instructions_page.h"

#include <QPlainTextEdit>

#include "shell/core_bridge.h"
#include "shell/look.h"
#include "shell/text_box.h"

namespace trainer {

InstructionsPage::InstructionsPage(QWidget* parent)
    : QWidget(parent),
      memInstructions(shell::MakeReadOnlyBox(this, QStringLiteral("memInstructions"),
                                             shell::MakeFont(shell::kArial, 13),
                                             shell::Wrap::None)) {
  shell::FillWith(this, memInstructions, QMargins(8, 8, 8, 8));
  releases_.Bind(memInstructions,
                 [this](int key, Qt::KeyboardModifiers) { memInstructionsKeyUp(key); });
}

void InstructionsPage::Show(const core::LineList& lines) {
  memInstructions->setPlainText(shell::DisplayLines(lines));
}

void InstructionsPage::memInstructionsKeyUp(int key) {
  // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are tested.
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right) {
    emit startRequested();
  } else if (key == Qt::Key_Left) {
    emit testInfoRequested();
  }
}

}  // namespace trainer
