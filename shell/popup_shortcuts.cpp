/*
 * Filters the key events of the registered controls and runs the pop-up's actions from them. Qt
 * sends ShortcutOverride before it matches shortcuts, so a match there triggers the action first.
 * The key is then remembered, in one field shared by the carriers, until the next KeyPress.
 */
#include "shell/popup_shortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace shell {

namespace {

QKeySequence KeysOf(const QKeyEvent* event) {
  // Keypad keys carry an extra modifier: without it, Ctrl with keypad 5 equals the shortcut
  // Ctrl+5.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(event->key())));
}

}  // namespace

PopupShortcuts::PopupShortcuts(QMenu* popup) : QObject(popup), popup_(popup) {}

void PopupShortcuts::AddCarrier(QWidget* control) {
  control->installEventFilter(this);
  control->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(control, &QWidget::customContextMenuRequested, popup_,
          [this, control](const QPoint& pos) { popup_->popup(control->mapToGlobal(pos)); });
}

QAction* PopupShortcuts::EnabledItemFor(const QKeySequence& keys) const {
  // Items without a shortcut hold an empty sequence, which empty keys would match.
  if (keys.isEmpty()) return nullptr;
  const QList<QAction*> items = popup_->actions();
  for (QAction* item : items) {
    if (!item->isSeparator() && item->isEnabled() && item->shortcut() == keys) return item;
  }
  return nullptr;
}

bool PopupShortcuts::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence keys = KeysOf(key);
    if (QAction* item = EnabledItemFor(keys)) {
      // Taking the override keeps the main menu from seeing the key; the key
      // press that follows is swallowed below, so the control ignores it too.
      key->accept();
      // Stored before trigger(), which runs the action's directly connected slots before it
      // returns.
      swallowNextPress_ = keys;
      item->trigger();
      return true;
    }
  } else if (event->type() == QEvent::KeyPress && !swallowNextPress_.isEmpty()) {
    const bool same = KeysOf(static_cast<QKeyEvent*>(event)) == swallowNextPress_;
    // Cleared by the next press, matching or not, so one shortcut drops at most one press.
    swallowNextPress_ = QKeySequence();
    if (same) return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace shell
