#pragma once

#include <QString>
#include <string>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace editor {

// Characters of a text as the length limits count them: code points, so an
// accented letter (or any letter outside the basic plane) counts once; in a
// multi-line box a line break counts twice, as the CR LF it is written as.
qsizetype CharacterCount(const QString& text, bool breaksAsCrLf = false);

// Cuts the text of a field to its first `limit` characters (counted as
// above) and puts the caret back where it was, or at the end if that place
// is gone. A field within its limit is left alone. A line break that does
// not fit whole is dropped with the rest.
void LimitLength(QLineEdit* field, int limit);
void LimitLength(QPlainTextEdit* box, int limit);

// The text of a multi-line box with "\n" for its line breaks and every other
// character kept as it is (no-break spaces too).
QString BoxText(const QPlainTextEdit* box);

// Puts `text` into the box unless it already holds it, so that only a real
// change reaches the box's change handler.
void SetBoxText(QPlainTextEdit* box, const QString& text);

// A multi-line box the author types into: named, with its accessible name,
// a scroll bar when its text needs one, and Tab leaving it.
QPlainTextEdit* EditBox(QWidget* parent, const QString& name, const QString& caption);

// The characters a file name may not hold; each becomes "_".
inline constexpr char kForbiddenFileChars[] = " /\\?%*:|\"<>.";

// The file name on a new test.
inline constexpr char kNewTestFileName[] = "NewTest";

}  // namespace editor
