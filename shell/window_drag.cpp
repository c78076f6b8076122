/*
 * Turns mouse events on handle widgets into moves of their window. The event filter passes press,
 * motion and release to the three drag methods: a press stores the grab point, motion places the
 * window from it, and a release ends the drag.
 */
#include "shell/window_drag.h"

#include <QMouseEvent>
#include <QWidget>

namespace shell {

WindowDragger::WindowDragger(QWidget* window, DragButtons buttons)
    : QObject(window), window_(window), buttons_(buttons) {}

void WindowDragger::AddHandle(QWidget* handle) {
  // Right-button events must reach the handle itself, so that the trainer can
  // drag with it; the pop-up menu then opens on release.
  handle->setContextMenuPolicy(Qt::PreventContextMenu);
  handle->installEventFilter(this);
}

bool WindowDragger::Takes(Qt::MouseButton button) const {
  return buttons_ == DragButtons::Any || button == Qt::LeftButton;
}

void WindowDragger::WindowDragStart(QWidget* handle, Qt::MouseButton button, int x, int y) {
  if (!Takes(button)) return;
  dragging_ = true;
  dragStartX_ = x;
  dragStartY_ = y;
  // mapTo requires `window_` to be an ancestor of the handle.
  handleInWindow_ = handle->mapTo(window_, QPoint(0, 0));
}

void WindowDragger::WindowDrag(const QPoint& pointer) {
  if (!dragging_) return;
  // Handle at (10, 5), grabbed at (20, 8), pointer at (500, 300): the window goes to (470, 287).
  window_->move(pointer - handleInWindow_ - QPoint(dragStartX_, dragStartY_));
}

void WindowDragger::WindowDragEnd(Qt::MouseButton button) {
  if (!Takes(button)) return;
  dragging_ = false;
}

bool WindowDragger::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a double-click as this type, so it too can start a drag.
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Stored for every button, even one that starts no drag, because the right-button release
      // compares against it.
      windowAtPress_ = window_->pos();
      const QPoint at = mouse->position().toPoint();
      WindowDragStart(static_cast<QWidget*>(watched), mouse->button(), at.x(), at.y());
      return true;
    }
    case QEvent::MouseMove: {
      WindowDrag(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      WindowDragEnd(mouse->button());
      if (mouse->button() == Qt::RightButton && window_->pos() == windowAtPress_) {
        emit contextMenuRequested(mouse->globalPosition().toPoint());
      }
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace shell
