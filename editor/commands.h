#pragma once

// Which of the editor's commands the state allows: a pure function of the
// test's state and the page on screen, so that every rule is in one place
// and tested as a table. The window only applies it to its menu items,
// links and buttons, and its handlers ask it, never a QAction.

namespace editor {

struct EditorState {
  bool open = false;      // a test is open (new or opened)
  bool locked = false;    // stamped by another program: read, print, export only
  bool modified = false;  // unsaved changes that can be saved
  int pageOnScreen = -1;  // shell::PageNumber, or -1 before any page
};

struct EditorCommands {
  bool newTest = true;
  bool save = false;       // also the save button and the link "Dokončiť"
  bool testPages = false;  // information, instructions, questions, grade scale
  bool importQuestions = false;
  bool exportQuestions = false;
  bool print = false;       // the sheet and the answer key
  bool toTestInfo = false;  // the guide page's link to the information
};

EditorCommands CommandsFor(const EditorState& state);

// Whether the state lets page `page` be shown (shell::PageNumber).
bool PageAllowed(const EditorCommands& commands, int page);

}  // namespace editor
