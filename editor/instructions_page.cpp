#include "editor/instructions_page.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/text_utils.h"
#include "editor/field_rules.h"
#include "shell/core_bridge.h"
#include "shell/key_field.h"

namespace editor {

InstructionsPage::InstructionsPage(QWidget* parent)
    : QWidget(parent),
      memInstructions(EditBox(this, QStringLiteral("memInstructions"), QStringLiteral("Pokyny pre test"))) {
  memInstructions->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->addWidget(memInstructions);
  connect(memInstructions, &QPlainTextEdit::textChanged, this, &InstructionsPage::edited);
}

void InstructionsPage::BindKeys(shell::KeyField& keys) const { keys.BindKeyUp(memInstructions); }

void InstructionsPage::LabelWith(QLabel* title) const { title->setBuddy(memInstructions); }

void InstructionsPage::Show(const std::vector<std::string>& lines) {
  SetBoxText(memInstructions, shell::DisplayLines(lines));
}

void InstructionsPage::Restart(const std::vector<std::string>& lines) {
  memInstructions->setPlainText(shell::DisplayLines(lines));
}

std::vector<std::string> InstructionsPage::Lines() const {
  return core::SplitLines(BoxText(memInstructions).toStdString());
}

void InstructionsPage::SetLocked(bool locked) { memInstructions->setReadOnly(locked); }

}  // namespace editor
