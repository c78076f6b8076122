#pragma once

class QString;

namespace editor {

// The parts of the test an edit on a page changes.
enum class TestPart { Info, Question, QuestionsCount, Grades, Instructions };

// What the editor's pages need from the window that holds them: where the
// author's edits go (the window hands them to the editor session, which
// marks the test modified), the command refresh, and the change handler
// that the question page shares with the test name.
class PageHost {
 public:
  // The author changed `part` of the test; the commands are refreshed. While
  // the pages are being filled from the test (see Showing) the change is
  // none, and only the commands are refreshed.
  virtual void Edited(TestPart part) = 0;
  // Refreshes the commands without any change of the test.
  virtual void Refresh() = 0;
  // The grid of the grade scale got or lost rows, or a cell took a text
  // (also when the author left the cell for another one, which the grid
  // does not report as an edit): the test follows the grid, and this alone
  // is no edit.
  virtual void GradeGridChanged() = 0;
  // The change handler of the test name, also run by edits of a question.
  virtual void edtTestNameChange() = 0;
  // Whether the test in the editor is locked against editing.
  virtual bool IsReadOnly() const = 0;
  // Has a screen reader say `text` at once.
  virtual void Announce(const QString& text) = 0;

  // Filling the pages from the test, which the change handlers of their
  // controls must not take for edits.
  virtual void BeginShowing() = 0;
  virtual void EndShowing() = 0;

 protected:
  ~PageHost() = default;
};

// While it lives, the pages are being filled from the test.
class Showing {
 public:
  explicit Showing(PageHost& host) : host_(host) { host_.BeginShowing(); }
  ~Showing() { host_.EndShowing(); }
  Showing(const Showing&) = delete;
  Showing& operator=(const Showing&) = delete;

 private:
  PageHost& host_;
};

}  // namespace editor
