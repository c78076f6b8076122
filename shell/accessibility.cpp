/*
 * Tells screen readers what the programs' widgets are, what they say and what can be done with
 * them. Factory chooses an interface class by a widget's type and by the properties LabelButtons
 * sets, and the interfaces read the widget anew when asked instead of keeping copies. The helpers
 * that tie widgets together install Factory first, as Qt would not use these classes without it.
 * Two parts deal with events instead: QuietTextChanges holds back text changes outside the focused
 * widget while it lives, and Announcer gives a message by showing an empty widget named after it.
 */
#include "shell/accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QValidator>

#include "shell/link_label.h"

namespace shell {

namespace {

// Names of dynamic properties that tie widgets together without members in their classes. The ties
// are plain QObject pointers, so tied widgets are expected to live equally long.
constexpr char kBoxLabel[] = "shellBoxLabel";
constexpr char kReadOnlyBox[] = "shellReadOnlyBox";
constexpr char kLabelledBy[] = "shellLabelledBy";  // a button's label
constexpr char kLabelFor[] = "shellLabelFor";      // a label's buttons

// A pair of a relation's list, for `object`'s interface.
void AddRelated(QList<QPair<QAccessibleInterface*, QAccessible::Relation>>& relations, QObject* object,
                QAccessible::Relation relation) {
  // An unset property reads as a null object, so callers need no check of their own.
  if (object == nullptr) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  if (iface == nullptr) return;
  // Qt's base class may have listed the pair already, for instance through a label's buddy.
  for (const auto& pair : relations)
    if (pair.first == iface && pair.second == relation) return;
  relations.append({iface, relation});
}

// A label of several buttons (the question above its answers): static text
// that labels each of them.
class ButtonsLabelAccessible : public QAccessibleWidget {
 public:
  explicit ButtonsLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      // A name set by hand comes before the shown text.
      const QString name = widget()->accessibleName();
      return name.isEmpty() ? static_cast<QLabel*>(widget())->text() : name;
    }
    return QAccessibleWidget::text(t);
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto result = QAccessibleWidget::relations(match);
    // The label's end of the tie: the listed objects are labelled by this one. The buttons answer
    // with Label for the other end.
    if (match & QAccessible::Labelled) {
      for (const QVariant& button : widget()->property(kLabelFor).toList())
        AddRelated(result, button.value<QObject*>(), QAccessible::Labelled);
    }
    return result;
  }
};

// A button labelled by a label it shares with other buttons: a button as Qt
// presents it (role, checked state, press or toggle), plus its label.
class LabelledButtonAccessible : public QAccessibleWidget {
 public:
  // The role follows the widget's class; a button that is neither a radio button nor a check box
  // is a plain Button.
  explicit LabelledButtonAccessible(QAbstractButton* button)
      : QAccessibleWidget(button, qobject_cast<QRadioButton*>(button) != nullptr ? QAccessible::RadioButton
                                  : qobject_cast<QCheckBox*>(button) != nullptr  ? QAccessible::CheckBox
                                                                                 : QAccessible::Button) {
    // Lets the base class report objects connected to this signal as controlled by the button.
    addControllingSignal(QStringLiteral("clicked()"));
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      if (!name.isEmpty()) return name;
      QString shown = Button()->text();
      // Removes an ampersand that no other one follows: "&Yes" gives "Yes", and "R&&D" loses its
      // second one and gives "R&D". The replacement after it folds pairs that are still left, as
      // in "&&&A", which ends as "&A".
      shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
      return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    }
    if (t == QAccessible::Accelerator) return Mnemonic();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = Button()->isCheckable();
    s.checked = Button()->isChecked();
    s.pressed = Button()->isDown();
    return s;
  }

  QStringList actionNames() const override {
    QStringList names;
    // A disabled button offers neither action, and doAction refuses it as well. Radio buttons,
    // check boxes and checkable push buttons toggle; the others are pressed.
    if (widget()->isEnabled())
      names << (role() != QAccessible::Button || Button()->isCheckable() ? toggleAction() : pressAction());
    return names + QAccessibleWidget::actionNames();
  }

  // The shortcut of the shown text's mark ("&A": Alt+A), as Qt's own
  // button interface gives it; a screen reader says it with the button.
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction() || action == toggleAction()) {
      const QString key = Mnemonic();
      if (!key.isEmpty()) return {key};
    }
    return QAccessibleWidget::keyBindingsForAction(action);
  }

  void doAction(const QString& action) override {
    if (!widget()->isEnabled()) return;
    if (action == pressAction() || action == toggleAction()) {
      // A click, not a change of the checked state, so that the code connected to the button runs
      // as it does for a mouse.
      Button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto result = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label) AddRelated(result, widget()->property(kLabelledBy).value<QObject*>(), QAccessible::Label);
    return result;
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
  // Empty when the text has no mark; keyBindingsForAction then falls back on the base class.
  QString Mnemonic() const { return QKeySequence::mnemonic(Button()->text()).toString(); }
};

// A page link: a link a screen reader can activate.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {
    addControllingSignal(QStringLiteral("clicked()"));
  }

  QString text(QAccessible::Text t) const override {
    auto* link = static_cast<LinkLabel*>(widget());
    switch (t) {
      case QAccessible::Name:
        // The name leaves out the marks drawn around the link's text, so they are not read aloud.
        return link->accessibleName().isEmpty() ? LinkDestination(link->text()) : link->accessibleName();
      case QAccessible::Description:
        // Without a description of its own, the link is described by its tool tip.
        return link->accessibleDescription().isEmpty() ? link->toolTip() : link->accessibleDescription();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.linked = true;
    return s;
  }

  QStringList actionNames() const override {
    // The base class's actions are left out here, so a press is the one thing offered.
    return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
  }

  void doAction(const QString& action) override {
    if (action == pressAction() && widget()->isEnabled()) static_cast<LinkLabel*>(widget())->Activate();
  }
};

// The text at `offset` of `iface` between boundaries of `type`, as Qt's
// QAccessibleTextInterface::textAtOffset finds it, except at the end of the
// text: there Qt 6.4 looks for a word or sentence boundary after the last
// one for ever, and a screen reader asking for the word at the caret after
// the last letter (Orca does, moving by words) froze the program. At the
// end the segment is the one that ends there.
QString TextAtOffsetUpToTheEnd(const QAccessibleTextInterface& iface, int offset,
                               QAccessible::TextBoundaryType type, int* startOffset, int* endOffset) {
  const int length = iface.characterCount();
  // By Qt's convention -1 stands for the end of the text.
  if (offset == -1) offset = length;
  // These two types look for no word, sentence or line, so they keep the offset at the end.
  const bool segmentWise = type != QAccessible::CharBoundary && type != QAccessible::NoBoundary;
  // In "ab cd", of length 5, offset 5 is looked up as 4 and finds "cd". An empty text keeps offset
  // 0.
  if (segmentWise && offset == length && length > 0) offset = length - 1;
  // Names Qt's class so as to pass by the override. A plain call would reach the override in the
  // interfaces below, which calls this function again without end.
  return iface.QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
}

// A single-line field as Qt presents it (QAccessibleLineEdit, which Qt does
// not export), with the text at the end of the field found without Qt's
// endless search (TextAtOffsetUpToTheEnd). A field that hides what is typed
// tells nothing of its text.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    // The cast matters: the bases lie at different places in the object, and the caller gets a
    // bare void pointer that it takes for the interface asked for.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    QString result;
    // A field that masks its text gives one asterisk per character, so its length is known but not
    // its content; a NoEcho field does not give even that.
    if (t == QAccessible::Value) {
      if (Field()->echoMode() == QLineEdit::Normal) {
        result = Field()->text();
      } else if (Field()->echoMode() != QLineEdit::NoEcho) {
        result = QString(Field()->text().size(), QLatin1Char('*'));
      }
    }
    if (result.isEmpty()) result = QAccessibleWidget::text(t);
    // The placeholder serves as a description when nothing else describes the field.
    if (result.isEmpty() && t == QAccessible::Description) result = Field()->placeholderText();
    return result;
  }

  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    if (Field()->isReadOnly()) return;
    QString value = text;
    int position = 0;
    // Text that is merely on its way to being valid is refused too. The validator may correct the
    // value it is given, and the corrected one is what gets set.
    if (Field()->validator() != nullptr && Field()->validator()->validate(value, position) != QValidator::Acceptable)
      return;
    Field()->setText(value);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.readOnly = Field()->isReadOnly();
    s.passwordEdit = Field()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
  }

  // --- QAccessibleEditableTextInterface ---
  void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    if (Field()->isReadOnly()) return;
    // Offsets outside the text are pulled to its ends, and a reversed pair becomes an empty range
    // at start. In "hello", replacing 1 to 3 by "X" gives "hXlo".
    const int start = Clamp(startOffset);
    const int end = std::max(start, Clamp(endOffset));
    // Setting the whole text also clears the field's selection and undo history and moves the
    // caret to the end.
    Field()->setText(Field()->text().replace(start, end - start, text));
  }

  // --- QAccessibleTextInterface ---
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Field()->hasSelectedText()) return;
    *startOffset = Field()->selectionStart();
    *endOffset = Field()->selectionEnd();
  }
  int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
  // The field has one selection, so adding one replaces it.
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Field()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex != 0) return;
    const int start = Clamp(startOffset);
    // QLineEdit takes a start and a length, which may be negative: from 5 to 2 the length is -3,
    // and the caret ends at 2.
    Field()->setSelection(start, Clamp(endOffset) - start);
  }
  int cursorPosition() const override { return Field()->cursorPosition(); }
  void setCursorPosition(int position) override { Field()->setCursorPosition(Clamp(position)); }
  QString text(int startOffset, int endOffset) const override {
    if (Field()->echoMode() != QLineEdit::Normal) return {};
    const QString all = Field()->text();
    // An end beyond the text is allowed, as mid stops at the last character.
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size()) return {};
    return all.mid(startOffset, endOffset - startOffset);
  }
  // Counts hidden characters as well, so Clamp works alike in all echo modes.
  int characterCount() const override { return static_cast<int>(Field()->text().size()); }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    // Readable first sets both results to -1, which is what a refused call leaves behind, and it
    // may change offset to the caret's place.
    if (!Readable(offset, startOffset, endOffset)) return {};
    return TextAtOffsetUpToTheEnd(*this, offset, type, startOffset, endOffset);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                           int* endOffset) const override {
    if (!Readable(offset, startOffset, endOffset)) return {};
    return QAccessibleTextInterface::textBeforeOffset(offset, type, startOffset, endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                          int* endOffset) const override {
    if (!Readable(offset, startOffset, endOffset)) return {};
    return QAccessibleTextInterface::textAfterOffset(offset, type, startOffset, endOffset);
  }

  // Where character `offset` is drawn: measured from the caret, whose place
  // the field tells, with the widths of the characters between. The end of
  // the text is where the caret stands after the last character.
  QRect characterRect(int offset) const override {
    // The displayed text, not the typed one, since the widths of masking characters count when the
    // field hides its content.
    const QString all = Field()->displayText();
    if (offset < 0 || offset > all.size()) return {};
    const QFontMetrics metrics(Field()->font());
    const QRect caret = Field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretAt = Field()->cursorPosition();
    // With the caret after 3 characters at x 40, those 3 taking 30 and the first 5 taking 50,
    // offset 5 lies at 40 + 50 - 30 = 60. The subtraction goes negative for offsets before the
    // caret.
    const int x = caret.left() + metrics.horizontalAdvance(all.left(offset)) -
                  metrics.horizontalAdvance(all.left(caretAt));
    // At the end there is no character to measure; the caret's width, at least 1, keeps the
    // rectangle from being empty.
    const int width = offset < all.size() ? metrics.horizontalAdvance(all.at(offset)) : std::max(1, caret.width());
    const QRect local(x, caret.top(), width, caret.height());
    return QRect(Field()->mapToGlobal(local.topLeft()), local.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    // The field scrolls along with its caret. The start is visited last, so it is in view even
    // when the whole range does not fit, and the caret stays there.
    Field()->setCursorPosition(Clamp(endIndex));
    Field()->setCursorPosition(Clamp(startIndex));
  }
  // Tells of no formatting, with an empty range at the offset asked for.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

 private:
  QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
  // The upper bound is the length itself, since the caret can stand after the last character.
  int Clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }
  // A hidden text has no words to tell; -2 asks for the caret's place.
  bool Readable(int& offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    if (Field()->echoMode() != QLineEdit::Normal) return false;
    if (offset == -2) offset = cursorPosition();
    return true;
  }
};

// A read-only box: its text with the true place of every character, its
// name and its label.
class BoxAccessible : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
 public:
  explicit BoxAccessible(QPlainTextEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // Asked anew at each call, so a box that is switched to read-only stops offering to be edited.
    if (t == QAccessible::EditableTextInterface && !Box()->isReadOnly())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        // A name set by hand comes first, then the label tied by LabelBox, then whatever Qt finds.
        if (!Box()->accessibleName().isEmpty()) return Box()->accessibleName();
        if (QLabel* label = Label()) return LabelText(label);
        return QAccessibleWidget::text(t);  // a label beside it, if any
      case QAccessible::Value:
        return Box()->toPlainText();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = Box()->isReadOnly();
    s.editable = !Box()->isReadOnly();
    s.multiLine = true;
    s.selectableText = true;
    return s;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto result = QAccessibleWidget::relations(match);
    QLabel* label = Label();
    if ((match & QAccessible::Label) && label != nullptr) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
      bool listed = false;
      // LabelBox also makes the label the box's buddy, which the base class may have reported
      // already. The interface alone is compared, whatever its relation.
      for (const auto& pair : result) listed = listed || pair.first == iface;
      if (iface != nullptr && !listed) result.append({iface, QAccessible::Label});
    }
    return result;
  }

  // --- QAccessibleEditableTextInterface (boxes the user writes in) ---
  void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    if (Box()->isReadOnly()) return;
    // Works through a cursor of its own, not the user's, and the edit can be undone like typing.
    // Equal offsets select nothing, so the text is inserted; an empty text deletes the range.
    QTextCursor cursor(Box()->document());
    cursor.setPosition(Clamp(startOffset));
    cursor.setPosition(Clamp(endOffset), QTextCursor::KeepAnchor);
    cursor.insertText(text);
  }

  // --- QAccessibleTextInterface ---
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = Box()->textCursor();
    if (selectionIndex == 0 && cursor.hasSelection()) {
      *startOffset = cursor.selectionStart();
      *endOffset = cursor.selectionEnd();
    }
  }
  int selectionCount() const override { return Box()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex != 0) return;
    // textCursor() gives a copy, so a change shows in the box only once the cursor is set back.
    QTextCursor cursor = Box()->textCursor();
    cursor.clearSelection();
    Box()->setTextCursor(cursor);
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex != 0) return;
    QTextCursor cursor = Box()->textCursor();
    // The first position sets the anchor and the second moves the caret away from it, so a
    // reversed range selects backwards.
    cursor.setPosition(Clamp(startOffset));
    cursor.setPosition(Clamp(endOffset), QTextCursor::KeepAnchor);
    Box()->setTextCursor(cursor);
  }
  int cursorPosition() const override { return Box()->textCursor().position(); }
  void setCursorPosition(int position) override {
    QTextCursor cursor = Box()->textCursor();
    cursor.setPosition(Clamp(position));
    Box()->setTextCursor(cursor);
  }
  QString text(int startOffset, int endOffset) const override {
    // A block's end is one "\n" here and one position in the document, so the offsets agree with
    // those of the cursor.
    const QString all = Box()->toPlainText();
    if (startOffset < 0 || endOffset < startOffset || startOffset > all.size()) return {};
    return all.mid(startOffset, endOffset - startOffset);
  }
  // QTextDocument also counts the separator that ends the last block, so an empty box has a count
  // of 1 there and 0 here.
  int characterCount() const override { return Box()->document()->characterCount() - 1; }

  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                       int* endOffset) const override {
    if (offset == -2) offset = cursorPosition();
    return TextAtOffsetUpToTheEnd(*this, offset, type, startOffset, endOffset);
  }

  // The place of character `offset` on the screen, where it is laid out;
  // the end of the text is the caret's place after the last character (a
  // magnifier that follows the caret goes there).
  QRect characterRect(int offset) const override {
    if (offset < 0 || offset > characterCount()) return {};
    QTextCursor cursor(Box()->document());
    cursor.setPosition(offset);
    // The caret before the character: its line's top and height, in the
    // box's viewport.
    const QRect caret = Box()->cursorRect(cursor);
    // The average width stands in where the next caret place is no measure: at the end of a block,
    // and for the last character before a wrap.
    int right = caret.left() + QFontMetrics(Box()->font()).averageCharWidth();
    if (offset == characterCount()) {
      right = caret.left() + std::max(1, caret.width());
    } else if (!cursor.atBlockEnd()) {
      // The character reaches to the caret place after it: places at 30 and 38 make it 8 wide.
      // After a wrap the next place has another top, and the width set above stays.
      cursor.setPosition(offset + 1);
      const QRect after = Box()->cursorRect(cursor);
      if (after.top() == caret.top() && after.left() > caret.left()) right = after.left();
    }
    const QRect local(caret.left(), caret.top(), right - caret.left(), caret.height());
    // cursorRect measures within the viewport, so the viewport does the mapping, not the box with
    // its frame.
    return QRect(Box()->viewport()->mapToGlobal(local.topLeft()), local.size());
  }

  // The character at a point of the screen, or -1 where there is none.
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Box()->viewport()->mapFromGlobal(point);
    if (!Box()->viewport()->rect().contains(local)) return -1;
    // This is the nearest gap between characters. For a point on the right half of a character it
    // is the gap after it, so the character before the gap is tried as well. A point beside the
    // text lies in neither rectangle and gives -1.
    const int position = Box()->cursorForPosition(local).position();
    for (const int candidate : {position, position - 1}) {
      if (candidate >= 0 && characterRect(candidate).contains(point)) return candidate;
    }
    return -1;
  }

  void scrollToSubstring(int startIndex, int endIndex) override {
    QTextCursor cursor = Box()->textCursor();
    // The end is scrolled to first and the start last, so the start is in view even if the range
    // is taller than the box. The user's caret is left at the start.
    cursor.setPosition(Clamp(endIndex));
    Box()->setTextCursor(cursor);
    Box()->ensureCursorVisible();
    cursor.setPosition(Clamp(startIndex));
    Box()->setTextCursor(cursor);
    Box()->ensureCursorVisible();
  }

  // The whole text is one stretch without attributes, whatever offset is asked for.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    Q_UNUSED(offset)
    return {};
  }

 private:
  QPlainTextEdit* Box() const { return static_cast<QPlainTextEdit*>(widget()); }
  // Null when LabelBox was not called for this box.
  QLabel* Label() const { return qobject_cast<QLabel*>(Box()->property(kBoxLabel).value<QObject*>()); }
  int Clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }
  // "Name: " gives "Name"; LabelBox forms the accessible name in the same way.
  static QString LabelText(const QLabel* label) {
    QString text = label->text().trimmed();
    if (text.endsWith(QLatin1Char(':'))) text.chop(1);
    return text;
  }
};

// The class name is not needed, as qobject_cast also recognises derived classes. Labels and
// buttons get an interface from here only once LabelButtons has set their property; for the rest
// the null result leaves the choice to Qt.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  Q_UNUSED(className)
  if (auto* link = qobject_cast<LinkLabel*>(object)) return new LinkAccessible(link);
  // The role presents the widget as a message that has appeared, not as a part of the window to
  // move to.
  if (auto* announcer = qobject_cast<Announcer*>(object)) return new QAccessibleWidget(announcer, QAccessible::Notification);
  if (auto* label = qobject_cast<QLabel*>(object); label != nullptr && label->property(kLabelFor).isValid())
    return new ButtonsLabelAccessible(label);
  if (auto* button = qobject_cast<QAbstractButton*>(object);
      button != nullptr && button->property(kLabelledBy).isValid())
    return new LabelledButtonAccessible(button);
  // Every text box of the programs: Qt's own reports every line at the first
  // line's place.
  if (auto* box = qobject_cast<QPlainTextEdit*>(object)) return new BoxAccessible(box);
  if (auto* field = qobject_cast<QLineEdit*>(object)) return new LineEditAccessible(field);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  // A static is initialised once, so the helpers and Announcer can all call this freely without
  // installing Factory twice.
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  Q_UNUSED(installed)
}

// Takes out the two triangles and the filled dot, then trims the ends and folds runs of spaces,
// including those left where a mark stood between words.
QString LinkDestination(const QString& text) {
  QString destination = text;
  for (const QChar mark : {QChar(0x25C4), QChar(0x25BA), QChar(0x25CF)}) destination.remove(mark);
  return destination.simplified();
}

// Leaves the box's own read-only setting as it is, and BoxAccessible takes its state from that
// setting.
void MarkReadOnlyBox(QPlainTextEdit* box) {
  InstallAccessibility();
  box->setProperty(kReadOnlyBox, true);
}

// The buddy serves the label's mnemonic, the property lets BoxAccessible find the label, and the
// name is copied now. A later change of the title's text does not reach the name, so this has to
// be called again after one.
void LabelBox(QPlainTextEdit* box, QLabel* title) {
  InstallAccessibility();
  title->setBuddy(box);
  box->setProperty(kBoxLabel, QVariant::fromValue<QObject*>(title));
  QString name = title->text().trimmed();
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  box->setAccessibleName(name);
}

namespace {

// How many QuietTextChanges objects are alive; they may be nested.
int quietScopes = 0;
// The handler found by the outermost scope, null if there was none. It gets the events that pass,
// and is put back at the end.
QAccessible::UpdateHandler handlerBeforeQuiet = nullptr;

bool IsTextChange(QAccessible::Event type) {
  switch (type) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged:
      return true;
    default:
      return false;
  }
}

void PassUnlessQuiet(QAccessibleEvent* event) {
  // Changes in the focused widget still pass, so the user's own typing and caret moves are told.
  if (IsTextChange(event->type()) && event->object() != QApplication::focusWidget()) return;
  if (handlerBeforeQuiet != nullptr) {
    handlerBeforeQuiet(event);
    return;
  }
  // A table's change has already updated the table's own view of its
  // cells, and a second dispatch would update it again (shifting its header
  // cells twice); Qt's bridge (6.4) sends a screen reader nothing for it.
  if (event->type() == QAccessible::TableModelChanged) return;
  // Qt hands an event to the screen reader's bridge only while no handler
  // is installed.
  QAccessible::installUpdateHandler(nullptr);
  // With this handler still installed, the call would hand the event back to it and never end.
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&PassUnlessQuiet);
}

}  // namespace

QuietTextChanges::QuietTextChanges() {
  // Only the outermost scope installs. A nested one would get PassUnlessQuiet back as the earlier
  // handler, which would then call itself.
  if (quietScopes++ == 0) handlerBeforeQuiet = QAccessible::installUpdateHandler(&PassUnlessQuiet);
}

QuietTextChanges::~QuietTextChanges() {
  // Scopes that end inside another one change nothing; the last one restores what was there
  // before.
  if (--quietScopes == 0) {
    QAccessible::installUpdateHandler(handlerBeforeQuiet);
    handlerBeforeQuiet = nullptr;
  }
}

// Has no size, takes no focus and lets the mouse through, so it is there for assistive programs
// alone. It stays hidden until Say is called.
Announcer::Announcer(QWidget* window) : QWidget(window) {
  InstallAccessibility();
  setObjectName(QStringLiteral("shellAnnouncer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void Announcer::Say(const QString& text) {
  // Saying the same text again before control returns to the event loop is one message; a
  // different text still goes out.
  if (saying_ && text == accessibleName()) return;
  if (!saying_) {
    saying_ = true;
    // Queued, so the flag falls once the event loop runs again, and the same text can then be
    // repeated. With this object as its context, the call is dropped if the announcer is gone by
    // then.
    QMetaObject::invokeMethod(this, [this] { saying_ = false; }, Qt::QueuedConnection);
  }
  // Showing a widget that is already visible tells nothing, so it is hidden first. The name is set
  // in between, to be in place when the widget appears.
  hide();
  setAccessibleName(text);
  show();
}

// Ties both ways: a button gets the label, and the label gets the list of buttons. A second call
// for the same label replaces its list.
void LabelButtons(QLabel* label, const QList<QAbstractButton*>& buttons) {
  InstallAccessibility();
  QVariantList related;
  for (QAbstractButton* button : buttons) {
    button->setProperty(kLabelledBy, QVariant::fromValue<QObject*>(label));
    related << QVariant::fromValue<QObject*>(button);
  }
  label->setProperty(kLabelFor, related);
  // An interface made before (Qt makes one for every change it tells a
  // screen reader of) is made anew, with the relations.
  QList<QObject*> objects{label};
  for (QAbstractButton* button : buttons) objects << button;
  for (QObject* object : objects) {
    // The properties have to be set by now, as Factory goes by them when the next interface is
    // made. One made earlier would keep its old class, without the relations.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  }
}

}  // namespace shell
