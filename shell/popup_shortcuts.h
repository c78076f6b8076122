#pragma once

#include <QKeySequence>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace shell {

// Shortcut keys go first to the pop-up menu for the controls that carry it as
// their own pop-up menu: when such a control has the focus and the pop-up has
// an enabled item with the pressed key, that item is clicked and the key goes
// no further. A disabled item, or a key the pop-up does not carry, lets the
// key pass on to the main menu's shortcuts, which belong to the window.
// Carriers also open the pop-up on the right mouse button, in place of their
// own edit menu.
class PopupShortcuts : public QObject {
  Q_OBJECT

 public:
  explicit PopupShortcuts(QMenu* popup);

  void AddCarrier(QWidget* control);

  // The enabled item of the pop-up whose shortcut is `keys`, or null.
  QAction* EnabledItemFor(const QKeySequence& keys) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenu* popup_;
  QKeySequence swallowNextPress_;
};

}  // namespace shell
