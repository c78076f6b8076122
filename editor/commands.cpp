#include "editor/commands.h"

#include "shell/page_numbers.h"

namespace editor {

EditorCommands CommandsFor(const EditorState& state) {
  EditorCommands commands;
  commands.save = state.open && state.modified;
  commands.testPages = state.open;
  // A locked test takes no imported questions; it may be exported and
  // printed as it is.
  commands.importQuestions = state.open && !state.locked;
  commands.exportQuestions = state.open;
  commands.print = state.open;
  commands.toTestInfo = state.open && state.pageOnScreen != shell::kTestInfoPage;
  return commands;
}

bool PageAllowed(const EditorCommands& commands, int page) {
  return page <= shell::kGuidePage || commands.testPages;
}

}  // namespace editor
