#include "shell/menus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace shell {

QMenu* AddHiddenMenu(QWidget* window, const QString& name, const QString& title) {
  auto* menu = new QMenu(title, window);
  menu->setObjectName(name);
  return menu;
}

QAction* AddMainMenuItem(QWidget* window, QMenu* menu, const QString& name, const QString& caption,
                         const QKeySequence& keys) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  if (!keys.isEmpty()) {
    item->setShortcut(keys);
    item->setShortcutContext(Qt::WindowShortcut);
  }
  window->addAction(item);
  return item;
}

QAction* AddPopupItem(QMenu* popup, const QString& name, const QString& caption,
                      const QKeySequence& keys) {
  QAction* item = popup->addAction(caption);
  item->setObjectName(name);
  if (!keys.isEmpty()) {
    item->setShortcut(keys);
    // Qt's own shortcut handling must never see these: the pop-up's keys are
    // routed by PopupShortcuts, and the window's main menu carries the rest.
    item->setShortcutContext(Qt::WidgetShortcut);
    item->setShortcutVisibleInContextMenu(true);
  }
  return item;
}

QAction* AddSeparator(QMenu* menu, const QString& name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(name);
  return separator;
}

}  // namespace shell
