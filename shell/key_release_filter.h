#pragma once

#include <QHash>
#include <QObject>
#include <functional>

namespace shell {

// Keys in both programs act when they are let go. This filter turns the key
// releases of the controls bound to it into calls of their handlers, under
// one rule: a release acts only when the same control received the press of
// that key, and it acts with the modifiers that were held at the press.
//
// So the release of a key whose press went elsewhere does nothing: the Enter
// that closes a message box, or the Esc that closes the pop-up menu, is not
// also taken by the control underneath when it is let go. And Alt+→ acts the
// same whether → or Alt is let go first.
//
// A press counts when the control received it as a key press or as the
// shortcut check that precedes every press (a key taken by a menu shortcut
// is seen only that way). Auto-repeated presses and releases are skipped, so
// a held key acts once, when it is let go. A control that loses the focus
// forgets its pressed keys.
class KeyReleaseFilter final : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(KeyReleaseFilter)

 public:
  using Handler = std::function<void(int key, Qt::KeyboardModifiers modifiers)>;

  // Needs the application object.
  explicit KeyReleaseFilter(QObject* parent = nullptr);

  // Calls `handler` for every key released in `control` under the rule above.
  // A control is bound once; a second binding replaces the first.
  void Bind(QObject* control, Handler handler);

  [[nodiscard]] bool IsBound(const QObject* control) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Binding {
    Handler handler;
    QHash<int, Qt::KeyboardModifiers> pressed;  // key -> modifiers at its press
  };
  QHash<const QObject*, Binding> bindings_;
};

}  // namespace shell
