#include "editor/fields.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace editor {

QPlainTextEdit* EditBox(QWidget* parent, const QString& name, const QString& caption) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setAccessibleName(caption);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  box->setTabChangesFocus(true);
  return box;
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

void ShowFieldText(QLineEdit* field, const QString& text) {
  if (field->text() == text) return;
  const int caret = field->cursorPosition();
  field->setText(text);
  field->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

void ShowBoxText(QPlainTextEdit* box, const QString& text) {
  const QString shown = BoxText(box);
  if (shown == text) return;
  if (!text.isEmpty() && shown.startsWith(text)) {
    // Positions of the document match the indexes of its plain text: one
    // position per UTF-16 unit and one per line break.
    QTextCursor caret = box->textCursor();
    const int position = caret.position();
    QTextCursor tail(box->document());
    tail.setPosition(static_cast<int>(text.size()));
    tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    tail.removeSelectedText();
    caret.setPosition(std::min(position, static_cast<int>(text.size())));
    box->setTextCursor(caret);
    return;
  }
  box->setPlainText(text);
}

}  // namespace editor
