/*
 * Turns key codes into scroll bar changes or caret moves on a plain-text box, and reports
 * unhandled keys to the caller.
 */
#include "shell/text_keys.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace shell {

namespace {

void ScrollLines(QPlainTextEdit* box, int lines) {
  QScrollBar* bar = box->verticalScrollBar();
  // The vertical bar of a QPlainTextEdit counts lines, not pixels, and setValue clamps: PageUp at
  // 5 asks for 5 - 19 = -14 and lands on 0.
  bar->setValue(bar->value() + lines);
  box->viewport()->update();
}

void MoveCaret(QPlainTextEdit* box, QTextCursor::MoveOperation where) {
  QTextCursor cursor = box->textCursor();
  // textCursor() gave a copy, so the move shows only once setTextCursor hands it back.
  cursor.movePosition(where);
  box->setTextCursor(cursor);
  box->ensureCursorVisible();
}

}  // namespace

bool ApplyTextKey(QPlainTextEdit* box, int key) {
  switch (key) {
    case Qt::Key_PageUp:
      ScrollLines(box, -kPageScrollLines);
      return true;
    case Qt::Key_PageDown:
      ScrollLines(box, kPageScrollLines);
      return true;
    case Qt::Key_Up:
      ScrollLines(box, -1);
      return true;
    case Qt::Key_Down:
      ScrollLines(box, 1);
      return true;
    case Qt::Key_Home:
      MoveCaret(box, QTextCursor::Start);
      return true;
    case Qt::Key_End:
      MoveCaret(box, QTextCursor::End);
      return true;
    default:
      return false;
  }
}

void CaretToStart(QPlainTextEdit* box) {
  MoveCaret(box, QTextCursor::Start);
  box->verticalScrollBar()->setValue(0);
}

}  // namespace shell
