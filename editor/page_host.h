#pragma once

namespace editor {

// What the editor's pages need from the window that holds them: the
// modified state of the test, the command refresh that follows every change,
// and the change handler that the question page shares with the test name.
class PageHost {
 public:
  virtual bool IsModified() const = 0;
  // Sets the modified state and refreshes the commands (no page item).
  virtual void MarkModified() = 0;
  // Puts the modified state back after storing a question did not change
  // the test; the save commands follow it.
  virtual void RestoreModified(bool value) = 0;
  // The change handler of the test name, also run by edits of a question.
  virtual void edtTestNameChange() = 0;
  // Whether the test in the editor is locked against editing.
  virtual bool IsReadOnly() const = 0;
  // Has a screen reader say `text` at once.
  virtual void Announce(const QString& text) = 0;

 protected:
  ~PageHost() = default;
};

}  // namespace editor
