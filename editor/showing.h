#pragma once

namespace editor {

// The parts of the test an edit on a page changes.
enum class TestPart { Info, Question, QuestionsCount, Grades, Instructions };

// Whether the pages are being filled from the test. Filling a control runs
// the same change handlers as the author's typing does; while a fill is
// under way, what they report is no edit, and the window only refreshes the
// commands. The window owns one; the pages that fill controls by themselves
// (the question page, when it shows another question) share it.
class PageFill {
 public:
  bool Active() const { return depth_ > 0; }

 private:
  friend class Showing;
  int depth_ = 0;
};

// While it lives, the pages are being filled from the test.
class Showing {
 public:
  explicit Showing(PageFill& fill) : fill_(fill) { ++fill_.depth_; }
  ~Showing() { --fill_.depth_; }
  Showing(const Showing&) = delete;
  Showing& operator=(const Showing&) = delete;

 private:
  PageFill& fill_;
};

}  // namespace editor
