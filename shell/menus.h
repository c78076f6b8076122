#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace shell {

// The hidden main menu: menus that are never shown and exist to carry the
// commands and their shortcut keys. The window itself carries each item, so
// its shortcut works wherever the focus is in the window; items are never
// disabled.
QMenu* AddHiddenMenu(QWidget* window, const QString& name, const QString& title);
QAction* AddMainMenuItem(QWidget* window, QMenu* menu, const QString& name, const QString& caption,
                         const QKeySequence& keys = QKeySequence());

// Items of the pop-up menu show their shortcut; the keys reach them only
// through PopupShortcuts (for the controls that carry the pop-up).
QAction* AddPopupItem(QMenu* popup, const QString& name, const QString& caption,
                      const QKeySequence& keys = QKeySequence());

QAction* AddSeparator(QMenu* menu, const QString& name);

// One item of a menu table. An item without a caption is a separator; an
// item without a command does nothing when chosen. `keep`, when given,
// receives the item, for the enabling rules.
struct MenuItem {
  QString name;
  QString caption;
  QKeySequence keys;
  std::function<void()> command;
  QAction** keep = nullptr;
};

// A hidden main menu and its items.
struct HiddenMenu {
  QString name;
  QString title;
  QList<MenuItem> items;
};

// The command that runs `handler` of `window`, for the tables of page
// commands, pages and menus.
template <typename Window>
std::function<void()> Bind(Window* window, void (Window::*handler)()) {
  return [window, handler] { (window->*handler)(); };
}

// Builds the hidden main menus of `window` and the items of its pop-up
// menu from their tables, in the order given.
void BuildMenus(QWidget* window, const QList<HiddenMenu>& mainMenus, QMenu* popup,
                const QList<MenuItem>& popupItems);

}  // namespace shell
