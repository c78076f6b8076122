/*
 * Turns a QLabel into a clickable link. The constructor sets the default font and colours through
 * SetLook, and a click reaches listeners as clicked(), either from a left release over the label
 * or from Activate.
 */
#include "shell/link_label.h"

#include <QMouseEvent>

#include "shell/accessibility.h"
#include "shell/look.h"

namespace shell {

LinkLabel::LinkLabel(const QString& name, const QString& text, QWidget* parent)
    : QLabel(text, parent) {
  setObjectName(name);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  InstallAccessibility();
  QFont font = MakeFont(kArial, 13, Weight::Bold);
  font.setUnderline(true);
  SetLook(font, kTeal);
}

// The given colour covers only the active and inactive states; a disabled link stays kDisabledLink
// whatever is passed.
void LinkLabel::SetLook(const QFont& font, const QColor& colour) {
  setFont(font);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Active, QPalette::WindowText, colour);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledLink);
  setPalette(palette);
  // The label's size depends on the font, so it is measured again here.
  adjustSize();
}

void LinkLabel::Activate() {
  // Qt withholds mouse events from a disabled widget, but a direct call gets no such check.
  if (isEnabled()) emit clicked();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  // An accepted press stops here instead of going on to the parent widget.
  if (event->button() == Qt::LeftButton) {
    event->accept();
  } else {
    QLabel::mousePressEvent(event);
  }
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A press dragged off the label and let go outside it does nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    event->accept();
    emit clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace shell
