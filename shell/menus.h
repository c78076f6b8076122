#pragma once

#include <QKeySequence>
#include <QString>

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

}  // namespace shell
