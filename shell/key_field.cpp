#include "shell/key_field.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>
#include <QLineEdit>

namespace shell {

KeyField::KeyField(QWidget* strip, const QPoint& pos, int height, const QRect& markPlace)
    : QObject(strip), releases_(new KeyReleaseFilter(this)) {
  field_ = new QLineEdit(strip);
  field_->setObjectName(QStringLiteral("edtKeyUp"));
  field_->setAccessibleName(QStringLiteral("Ovládanie klávesnicou"));
  field_->setFrame(false);
  field_->setGeometry(pos.x(), pos.y(), 0, height);
  // Whatever is typed into the field is never used; keep it from growing.
  field_->setMaxLength(1);
  field_->installEventFilter(this);
  BindKeyUp(field_);

  // The mark is drawn only by its background and lets the mouse through to
  // whatever lies under it.
  focusMark_ = new QWidget(strip);
  focusMark_->setObjectName(QStringLiteral("keyFocusMark"));
  focusMark_->setGeometry(markPlace);
  focusMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
  focusMark_->setAutoFillBackground(true);
  QPalette palette = focusMark_->palette();
  palette.setColor(QPalette::Window, Qt::white);
  focusMark_->setPalette(palette);
  focusMark_->hide();
}

void KeyField::BindKeyUp(QWidget* control) {
  releases_->Bind(control, [this](int key, Qt::KeyboardModifiers modifiers) {
    emit keyReleased(key, modifiers);
  });
}

void KeyField::BindKeyRelease(QWidget* control, KeyReleaseFilter::Handler handler) {
  releases_->Bind(control, std::move(handler));
}

void KeyField::BindFocusHandOff(QWidget* readOnlyBox) {
  focusHandOffs_.insert(readOnlyBox);
  readOnlyBox->installEventFilter(this);
}

void KeyField::BindClickHandOff(QWidget* panel) {
  clickHandOffs_.insert(panel);
  panel->installEventFilter(this);
}

void KeyField::BindTabHandOff(QWidget* stop, std::function<void()> handOff) {
  tabHandOffs_.insert(stop, std::move(handOff));
}

namespace {

QWidget* DeepestFocusProxy(QWidget* widget) {
  while (widget->focusProxy() != nullptr) widget = widget->focusProxy();
  return widget;
}

// The control Tab (or Shift+Tab) moves the focus to from `from`, chosen as
// Qt's own Tab chooses it: in `window`, shown and enabled, and taking the
// focus by Tab itself or through its focus proxy (a box's viewport gives
// it to the box); the control that then has the focus.
QWidget* NextInTabOrder(QWidget* window, QWidget* from, bool forward) {
  const Qt::FocusPolicy wanted =
      QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls ? Qt::TabFocus : Qt::StrongFocus;
  for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w != nullptr && w != from;
       w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
    QWidget* const taker = DeepestFocusProxy(w);
    QWidget* const proxy = taker != w ? taker : nullptr;
    if (!taker->isEnabled() || (taker->focusPolicy() & wanted) != wanted) continue;
    if (proxy != nullptr && (proxy == from || (forward ? proxy->isAncestorOf(w) : w->isAncestorOf(proxy)))) continue;
    if (!w->isEnabled() || !window->isAncestorOf(w) || !w->isVisibleTo(window)) continue;
    return taker;
  }
  return nullptr;
}

}  // namespace

QWidget* KeyField::NextPastBoxes(QWidget* window, QWidget* from, bool forward, bool* passedABox) const {
  QWidget* next = NextInTabOrder(window, from, forward);
  QSet<QWidget*> passed;
  while (next != nullptr && focusHandOffs_.contains(next) && !passed.contains(next)) {
    passed.insert(next);
    next = NextInTabOrder(window, next, forward);
  }
  if (passedABox != nullptr) *passedABox = !passed.isEmpty();
  if (next != nullptr && focusHandOffs_.contains(next)) return nullptr;  // nothing but boxes
  return next;
}

bool KeyField::MoveFocusTo(QWidget* next, bool forward) {
  if (const auto handOff = tabHandOffs_.constFind(next); handOff != tabHandOffs_.constEnd()) {
    (*handOff)();
  } else {
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
  return true;
}

bool KeyField::Tab(QWidget* window, bool forward) {
  QWidget* from = QApplication::focusWidget();
  if (from == nullptr || from->window() != window) return false;
  bool passedABox = false;
  QWidget* next = NextPastBoxes(window, from, forward, &passedABox);
  if (next != nullptr && (passedABox || tabHandOffs_.contains(next))) return MoveFocusTo(next, forward);
  if (!passedABox) return false;  // Qt's own Tab goes where this would
  TakeFocus();  // nothing but boxes
  return true;
}

bool KeyField::PassOver(QWidget* box, bool forward) {
  QWidget* next = NextPastBoxes(box->window(), box, forward, nullptr);
  return next != nullptr && MoveFocusTo(next, forward);
}

void KeyField::TakeFocus() { field_->setFocus(Qt::OtherFocusReason); }

void KeyField::Describe(const QString& text) {
  // Qt sends DescriptionChanged, which a screen reader speaks while the
  // field has the focus.
  if (field_->accessibleDescription() != text) field_->setAccessibleDescription(text);
}

void KeyField::TellFocusAgain() {
  // Qt tells a screen reader of the box's focus after the box passed it on;
  // the control that has it now is told once more after that, so that it is
  // what the reader takes as focused.
  QPointer<QWidget> focused = QApplication::focusWidget();
  QMetaObject::invokeMethod(
      this,
      [focused] {
        if (focused == nullptr || !focused->hasFocus()) return;
        QAccessibleEvent focus(focused.data(), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
      },
      Qt::QueuedConnection);
}

bool KeyField::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    focusMark_->setVisible(event->type() == QEvent::FocusIn);
    return QObject::eventFilter(watched, event);
  }
  switch (event->type()) {
    case QEvent::FocusIn:
      if (focusHandOffs_.contains(watched)) {
        // Tab passes over the box to the next control, so that Tab never
        // circles between the box and the key field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
            PassOver(static_cast<QWidget*>(watched), reason == Qt::TabFocusReason)) {
          TellFocusAgain();
          return true;
        }
        TakeFocus();
        TellFocusAgain();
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
