/*
 * Builds a window's main menus and pop-up menu from tables of rows. BuildMenus creates each row's
 * action in table order, then Connect ties the action to the row's command and hands it out
 * through keep. The two kinds of item differ in shortcut scope: main menu items answer throughout
 * the window, while pop-up items mostly just display their keys.
 */
#include "shell/menus.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "shell/look.h"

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
  // A menu that is never shown cannot make its shortcuts work in the window; adding the action to
  // the window does.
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
    // Lets the keys appear beside the caption in the pop-up, where a platform may otherwise hide
    // them.
    item->setShortcutVisibleInContextMenu(true);
  }
  return item;
}

QAction* AddSeparator(QMenu* menu, const QString& name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(name);
  return separator;
}

namespace {

void Connect(QAction* item, const MenuItem& row) {
  // The lambda holds its own copy of the command, so the table may be gone by the time the item is
  // chosen. With the item as context, the connection ends when the item is destroyed.
  if (row.command) QObject::connect(item, &QAction::triggered, item, [command = row.command] { command(); });
  // Separators pass through here too, so a row without a caption can still be kept.
  if (row.keep != nullptr) *row.keep = item;
}

}  // namespace

// The pop-up must already exist, and its items are appended after whatever it holds; the main
// menus are created here as children of the window.
void BuildMenus(QWidget* window, const QList<HiddenMenu>& mainMenus, QMenu* popup,
                const QList<MenuItem>& popupItems) {
  UseSelectionColours(popup);
  for (const HiddenMenu& row : mainMenus) {
    QMenu* menu = AddHiddenMenu(window, row.name, row.title);
    UseSelectionColours(menu);
    for (const MenuItem& item : row.items) {
      Connect(item.caption.isEmpty() ? AddSeparator(menu, item.name)
                                     : AddMainMenuItem(window, menu, item.name, item.caption, item.keys),
              item);
    }
  }
  for (const MenuItem& item : popupItems) {
    Connect(item.caption.isEmpty() ? AddSeparator(popup, item.name)
                                   : AddPopupItem(popup, item.name, item.caption, item.keys),
            item);
  }
}

}  // namespace shell
