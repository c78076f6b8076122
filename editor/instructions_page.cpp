/*
 * Shows the instructions in a single text box and reports them as logical lines whenever the text
 * changes.
 */
#include "editor/instructions_page.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "editor/fields.h"
#include "editor/test_rules.h"
#include "shell/display_text.h"

namespace editor {

InstructionsPage::InstructionsPage(QWidget* parent)
    : QWidget(parent),
      memInstructions(
          EditBox(this, QStringLiteral("memInstructions"), QStringLiteral("Pokyny pre test"))) {
  memInstructions->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->addWidget(memInstructions);
  connect(memInstructions, &QPlainTextEdit::textChanged, this, [this] {
    if (!showing_) emit edited(Lines());
  });
}

void InstructionsPage::Show(const core::LineList& lines, bool afresh) {
  const QString text = shell::DisplayLines(lines);
  // Returning early keeps the caret and the undo history, both of which setPlainText resets; it
  // matters when lines just typed are shown again.
  if (!afresh && BoxText(memInstructions) == text) return;
  // setPlainText emits textChanged before it returns, so the flag must be up around it or showing
  // would count as an edit.
  showing_ = true;
  memInstructions->setPlainText(text);
  showing_ = false;
}

core::LineList InstructionsPage::Lines() const {
  return InstructionLines(BoxText(memInstructions));
}

void InstructionsPage::SetLocked(bool locked) {
  memInstructions->setReadOnly(locked);
}

}  // namespace editor
