#include "shell/key_release_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace shell {

KeyReleaseFilter::KeyReleaseFilter(QObject* parent) : QObject(parent) {
  // Watching from the application, the filter sees a control's key events
  // before the control's own filters, one of which may swallow a press that
  // a pop-up menu item takes (and that press still counts).
  QCoreApplication::instance()->installEventFilter(this);
}

void KeyReleaseFilter::Bind(QObject* control, Handler handler) {
  if (!bindings_.contains(control)) {
    connect(control, &QObject::destroyed, this,
            [this](QObject* gone) { bindings_.remove(gone); });
  }
  bindings_[control] = Binding{std::move(handler), {}};
}

bool KeyReleaseFilter::IsBound(const QObject* control) const { return bindings_.contains(control); }

bool KeyReleaseFilter::eventFilter(QObject* watched, QEvent* event) {
  // Only the pointer is looked up: the filter also sees events sent while a
  // control is being destroyed.
  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusOut:
      break;
    default:
      return QObject::eventFilter(watched, event);
  }
  const auto binding = bindings_.find(watched);
  if (binding == bindings_.end()) return QObject::eventFilter(watched, event);

  switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // The first sight of a press keeps its modifiers; a press is reported
      // both as a shortcut check and as a press.
      if (!key->isAutoRepeat() && !binding->pressed.contains(key->key()))
        binding->pressed.insert(key->key(), key->modifiers());
      break;
    }
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->isAutoRepeat()) break;
      const auto press = binding->pressed.constFind(key->key());
      if (press == binding->pressed.cend()) break;  // pressed elsewhere
      const Qt::KeyboardModifiers modifiers = *press;
      binding->pressed.erase(press);
      // The handler may change the focus, open a dialog or rebind: call a
      // copy, after the record is done with.
      const Handler handler = binding->handler;
      handler(key->key(), modifiers);
      break;
    }
    case QEvent::FocusOut:
      binding->pressed.clear();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace shell
