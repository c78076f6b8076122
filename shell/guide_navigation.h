#pragma once

#include <QString>

class QPlainTextEdit;

namespace shell {

class BrowserOpener;

// The line of a text box on which its caret stands.
QString CaretLine(const QPlainTextEdit* box);

// Looks for `needle` in the box's text regardless of letter case (a-z and the
// Slovak, Czech, Polish and Hungarian accented letters), from character
// position `start` on and, if it is not found there, once more from the
// beginning. A find scrolls the box so that the found text stands on the top
// line of the view and selects it; without one the caret stands at the start
// position and nothing is selected. Returns whether it was found.
bool FindInMemo(QPlainTextEdit* box, const QString& needle, int start);

// How a program's guide marks its section headings.
struct GuideLayout {
  QString headingMarker;  // what stands before a title in its heading
  int contentsEntries;    // lines 1..N of the guide are the contents
};

// A double-click in the guide (the box has just put its caret on the clicked
// word): a line that shows the home page address opens it in the browser; a
// contents entry shows its section, heading on the top line and selected;
// any other line does nothing.
void GuideDoubleClick(QPlainTextEdit* guide, const GuideLayout& layout, const QString& homePage,
                      BrowserOpener& browser);

}  // namespace shell
