#include "shell/key_field.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace shell {

KeyField::KeyField(QWidget* strip, const QPoint& pos, int height) : QObject(strip) {
  field_ = new QLineEdit(strip);
  field_->setObjectName(QStringLiteral("edtKeyUp"));
  field_->setAccessibleName(QStringLiteral("Ovládanie klávesnicou"));
  field_->setFrame(false);
  field_->setGeometry(pos.x(), pos.y(), 0, height);
  // Whatever is typed into the field is never used; keep it from growing.
  field_->setMaxLength(1);
  BindKeyUp(field_);
}

void KeyField::BindKeyUp(QWidget* control) {
  keyUpControls_.insert(control);
  control->installEventFilter(this);
}

void KeyField::BindFocusHandOff(QWidget* readOnlyBox) {
  focusHandOffs_.insert(readOnlyBox);
  readOnlyBox->installEventFilter(this);
}

void KeyField::BindClickHandOff(QWidget* panel) {
  clickHandOffs_.insert(panel);
  panel->installEventFilter(this);
}

void KeyField::TakeFocus() { field_->setFocus(Qt::OtherFocusReason); }

bool KeyField::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyRelease:
      if (keyUpControls_.contains(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) emit keyReleased(key->key(), key->modifiers());
      }
      break;
    case QEvent::FocusIn:
      if (focusHandOffs_.contains(watched)) {
        TakeFocus();
        // The box must not go on to act as focused (it would show its caret).
        return true;
      }
      break;
    case QEvent::MouseButtonPress:
      if (clickHandOffs_.contains(watched)) TakeFocus();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace shell
