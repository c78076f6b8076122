#pragma once

class QPlainTextEdit;

namespace shell {

// Lines that PageUp and PageDown scroll a text page.
inline constexpr int kPageScrollLines = 19;

// The text keys of the licence and guide pages, acting on `box` from the
// hidden key field: PageUp and PageDown scroll the view 19 lines, Up and Down
// one line (the caret stays where it is); Home and End move the caret to the
// start and the end of the text, and the view follows. Returns whether `key`
// was one of them.
bool ApplyTextKey(QPlainTextEdit* box, int key);

// Puts the caret of `box` at the start of its text and brings the view to the
// top, where the caret is.
void CaretToStart(QPlainTextEdit* box);

}  // namespace shell
