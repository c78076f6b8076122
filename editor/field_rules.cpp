#include "editor/field_rules.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <string>

namespace editor {

namespace {

// Index into `text` after its first `limit` characters, or the size of the
// text when it holds no more than that.
qsizetype CutIndex(const QString& text, int limit, bool breaksAsCrLf) {
  qsizetype counted = 0;
  qsizetype i = 0;
  while (i < text.size()) {
    const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                      text.at(i + 1).isLowSurrogate();
    const qsizetype weight = breaksAsCrLf && text.at(i) == QLatin1Char('\n') ? 2 : 1;
    if (counted + weight > limit) return i;
    counted += weight;
    i += pair ? 2 : 1;
  }
  return i;
}

}  // namespace

qsizetype CharacterCount(const QString& text, bool breaksAsCrLf) {
  qsizetype count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()) continue;
    count += breaksAsCrLf && text.at(i) == QLatin1Char('\n') ? 2 : 1;
  }
  return count;
}

void LimitLength(QLineEdit* field, int limit) {
  const QString text = field->text();
  const qsizetype cut = CutIndex(text, limit, false);
  if (cut >= text.size()) return;
  const int caret = field->cursorPosition();
  field->setText(text.left(cut));
  field->setCursorPosition(std::min<int>(caret, static_cast<int>(cut)));
}

void LimitLength(QPlainTextEdit* box, int limit) {
  const QString text = BoxText(box);
  const qsizetype cut = CutIndex(text, limit, true);
  if (cut >= text.size()) return;
  // Positions of the document match the indexes of its plain text: one
  // position per UTF-16 unit and one per line break.
  QTextCursor caret = box->textCursor();
  const int position = caret.position();
  QTextCursor tail(box->document());
  tail.setPosition(static_cast<int>(cut));
  tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  tail.removeSelectedText();
  caret.setPosition(std::min(position, static_cast<int>(cut)));
  box->setTextCursor(caret);
}

QString BoxText(const QPlainTextEdit* box) {
  QString text = box->document()->toRawText();
  for (QChar& c : text) {
    switch (c.unicode()) {
      case QChar::ParagraphSeparator:
      case QChar::LineSeparator:
      case 0xfdd0:  // start and end of a frame: a plain box has none, but
      case 0xfdd1:  // they would stand for breaks
        c = QLatin1Char('\n');
        break;
      default:
        break;
    }
  }
  return text;
}

QPlainTextEdit* EditBox(QWidget* parent, const QString& name, const QString& caption) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setAccessibleName(caption);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  box->setTabChangesFocus(true);
  return box;
}

void SetBoxText(QPlainTextEdit* box, const QString& text) {
  if (BoxText(box) != text) box->setPlainText(text);
}

}  // namespace editor
