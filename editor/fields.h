#pragma once

// What the editor's pages do with their text fields: make a multi-line box,
// read its text, and show a value the session kept without disturbing the
// author's caret.

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace editor {

// A multi-line box the author types into: named, with its accessible name,
// a scroll bar when its text needs one, and Tab leaving it.
QPlainTextEdit* EditBox(QWidget* parent, const QString& name, const QString& caption);

// The text of a multi-line box with "\n" for its line breaks and every other
// character kept as it is (no-break spaces too).
QString BoxText(const QPlainTextEdit* box);

// Puts `text` into the field unless it holds it already; the caret stays
// where it was, or goes to the end if that place is gone.
void ShowFieldText(QLineEdit* field, const QString& text);

// Puts `text` into the box unless it holds it already. A text that is the
// start of the box's text (a value the session cut to its limit) only cuts
// the box, and the caret stays where it was, or goes to the end if that
// place is gone; any other text replaces the box's whole.
void ShowBoxText(QPlainTextEdit* box, const QString& text);

}  // namespace editor
