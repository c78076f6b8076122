#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QPlainTextEdit;

namespace shell {

// What a screen reader gets from the shell's own controls, beyond Qt's
// defaults:
// - page links are links (role Link, a press action) named by where they
//   lead, without the arrows around their texts;
// - read-only boxes are named by their title label and point back to it;
// - every text box reports where each character of its text is (Qt's plain
//   text box puts every line at the first one's place);
// Installed once, before the first such control is asked for.
void InstallAccessibility();

// A link's text without the arrows and dots that frame it: "◄ Na úvod" is
// "Na úvod".
QString LinkDestination(const QString& text);

// Marks `box` as a read-only box for the accessibility above.
void MarkReadOnlyBox(QPlainTextEdit* box);

// Names the read-only `box` by its title label `title` and relates the two
// both ways (the label labels the box, the box is labelled by the label).
void LabelBox(QPlainTextEdit* box, QLabel* title);

// Relates `label` to each of `buttons` both ways: every button is labelled
// by it, and it labels them all (a label's buddy relates it to one control
// only, and makes an ampersand in its text a shortcut).
void LabelButtons(QLabel* label, const QList<QAbstractButton*>& buttons);

// While it lives, a screen reader is not told of text written into controls
// that do not have the focus (every field of a test being opened). A reader
// (Orca) drops the events it has queued once they pile up, and a line said
// at once (`Announcer`) goes with them; it also takes a caret that moves in a
// field as that field's focus, and then says nothing when the field really
// takes the focus. A reader asks for a field's text when it comes to it, so
// nothing is lost. Scopes may nest.
class QuietTextChanges {
 public:
  QuietTextChanges();
  ~QuietTextChanges();
  QuietTextChanges(const QuietTextChanges&) = delete;
  QuietTextChanges& operator=(const QuietTextChanges&) = delete;
};

// A line a screen reader says at once, wherever the focus is: a notification
// of no size, shown anew for each line, named by it. Qt 6.4 has no
// announcement event, and over AT-SPI it sends a changed name or description
// without the new text, so a reader cannot say those; a notification that
// shows it says with its name.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* window);

  // Says `text`; the same text again before control returns to the event
  // loop (a command that shows its page twice) is said once.
  void Say(const QString& text);

 private:
  bool saying_ = false;
};

}  // namespace shell
