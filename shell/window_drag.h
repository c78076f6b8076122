#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace shell {

// Which mouse buttons start and end a drag: the editor drags with the left
// button only, the trainer with any button.
enum class DragButtons { LeftOnly, Any };

// Moves a window while a mouse button is held on one of its drag handles
// (the title strip's picture and labels). The handles keep the right button
// for themselves: a right-button release that did not move the window asks
// for the pop-up menu at the pointer instead.
class WindowDragger : public QObject {
  Q_OBJECT

 public:
  WindowDragger(QWidget* window, DragButtons buttons);

  void AddHandle(QWidget* handle);

  // The three handlers the handles share. A press remembers where in the
  // handle the pointer is (x, y); while dragging, the window is placed so
  // that this point of the handle stays under the pointer, whose screen
  // position `pointer` is. (Screen positions, not positions within the
  // handle, since the window manager may not yet have reported the last
  // move when the next pointer motion arrives.)
  void WindowDragStart(QWidget* handle, Qt::MouseButton button, int x, int y);
  void WindowDrag(const QPoint& pointer);
  void WindowDragEnd(Qt::MouseButton button);

  bool Dragging() const { return dragging_; }

 signals:
  void contextMenuRequested(const QPoint& globalPos);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Takes(Qt::MouseButton button) const;

  QWidget* window_;
  DragButtons buttons_;
  bool dragging_ = false;
  int dragStartX_ = 0;
  int dragStartY_ = 0;
  QPoint handleInWindow_;
  QPoint windowAtPress_;
};

}  // namespace shell
