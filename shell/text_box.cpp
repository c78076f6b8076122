/*
 * Builds read-only text boxes through one shared setup routine, used by the factory function and
 * by the guide's own subclass, and fills such a box from a resource.
 */
#include "shell/text_box.h"

#include <QFile>

#include "app_assets.h"
#include "shell/accessibility.h"

namespace shell {

namespace {

void SetUpReadOnly(QPlainTextEdit* box, const QFont& font, Wrap wrap) {
  MarkReadOnlyBox(box);
  box->setFont(font);
  box->setReadOnly(true);
  // setReadOnly replaces the interaction flags, so this has to come after it; the keyboard flag is
  // what keeps a caret in the box.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box->setFrameShape(QFrame::NoFrame);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  box->setLineWrapMode(wrap == Wrap::Words ? QPlainTextEdit::WidgetWidth
                                           : QPlainTextEdit::NoWrap);
}

}  // namespace

QPlainTextEdit* MakeReadOnlyBox(QWidget* parent, const QString& name, const QFont& font,
                                Wrap wrap) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  SetUpReadOnly(box, font, wrap);
  return box;
}

GuideView::GuideView(QWidget* parent, const QFont& font) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("memGuide"));
  SetUpReadOnly(this, font, Wrap::Words);
}

void GuideView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base class runs first, so a slot on doubleClicked already finds the caret at the clicked
  // word.
  QPlainTextEdit::mouseDoubleClickEvent(event);
  emit doubleClicked();
}

bool LoadResourceText(QPlainTextEdit* box, const QString& resource) {
  // A missing resource leaves the box's present text untouched.
  if (!QFile::exists(resource)) return false;
  box->setPlainText(app_assets::readText(resource));
  return true;
}

}  // namespace shell
