#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <functional>

#include "shell/key_release_filter.h"

class QLineEdit;
class QRect;
class QWidget;

namespace shell {

// The hidden key field `edtKeyUp`: a zero-width field that holds the focus
// whenever no editing should happen, so that page and scroll keys reach the
// window's key handler. Having no width, it never draws a text caret (there
// is no text to type); while it has the focus, a white bar (`keyFocusMark`)
// shows a keyboard user where the keys go. It also carries the bindings
// around it:
// - key releases in bound controls are passed on through keyReleased, under
//   the rule of KeyReleaseFilter (a release acts only after its own press in
//   the same control, with the modifiers held at the press);
// - read-only boxes hand the focus on to the field when they receive it;
// - panels hand the focus on to the field when clicked.
class KeyField : public QObject {
  Q_OBJECT

 public:
  // Creates the field inside `strip` at `pos`, zero pixels wide, and its
  // focus mark at `markPlace` in the strip.
  KeyField(QWidget* strip, const QPoint& pos, int height, const QRect& markPlace);

  QLineEdit* Field() const { return field_; }

  void BindKeyUp(QWidget* control);
  // Binds a control whose key releases have a handler of their own.
  void BindKeyRelease(QWidget* control, KeyReleaseFilter::Handler handler);
  void BindFocusHandOff(QWidget* readOnlyBox);
  void BindClickHandOff(QWidget* panel);
  // `stop` is a place of the Tab order that hands the focus on as soon as
  // it gets it (the strips around the trainer's answers): Tab and Shift+Tab
  // run `handOff` instead of giving it the focus, so that a screen reader
  // is told only of the control that ends up with the focus.
  void BindTabHandOff(QWidget* stop, std::function<void()> handOff);

  // Tab (`forward`) or Shift+Tab in `window`: when the next control in the
  // Tab order hands the focus on (a read-only box, a stop above), moves the
  // focus where that hand-off would and returns true; otherwise false, and
  // Qt's own Tab goes on.
  bool Tab(QWidget* window, bool forward);

  // Gives the focus to the key field.
  void TakeFocus();

  // Tells a screen reader what the keys act on now (the shown page and what
  // it shows), as the field's accessible description.
  void Describe(const QString& text);

 signals:
  void keyReleased(int key, Qt::KeyboardModifiers modifiers);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Gives the focus to the control after (or before) the hand-off `box`
  // in the Tab order; false when there is none.
  bool PassOver(QWidget* box, bool forward);
  // The control Tab (or Shift+Tab) reaches from `from` once it has passed
  // over the read-only boxes on the way (`passedABox` tells whether there
  // were any); null when there are only boxes.
  QWidget* NextPastBoxes(QWidget* window, QWidget* from, bool forward, bool* passedABox) const;
  // Gives the focus to `next`, or runs its hand-off when it is a stop that
  // hands the focus on; true.
  bool MoveFocusTo(QWidget* next, bool forward);
  // Tells a screen reader the focus once more, after the box that passed
  // it on (Qt tells the box last).
  void TellFocusAgain();

  QLineEdit* field_;
  QWidget* focusMark_;
  KeyReleaseFilter* releases_;
  QSet<QObject*> focusHandOffs_;
  QSet<QObject*> clickHandOffs_;
  QHash<QObject*, std::function<void()>> tabHandOffs_;
};

}  // namespace shell
