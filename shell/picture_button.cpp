/*
 * Sets up a fixed-size, frameless tool button whose whole look is one QIcon holding a picture for
 * each of two modes.
 */
#include "shell/picture_button.h"

#include <QIcon>

#include "shell/svg_picture.h"

namespace shell {

PictureButton::PictureButton(const QString& name, const QString& hint, const QString& resource,
                             const QSize& size, QWidget* parent, const QString& hotResource)
    : QToolButton(parent) {
  setObjectName(name);
  setToolTip(hint);
  setAccessibleName(hint);
  setFocusPolicy(Qt::NoFocus);
  // QToolButton draws the icon's Active picture under the pointer only while auto-raise is on.
  setAutoRaise(true);
  setAttribute(Qt::WA_Hover);
  setCursor(Qt::ArrowCursor);
  QIcon icon;
  icon.addFile(PictureResource(resource), size, QIcon::Normal, QIcon::Off);
  // Without a hotResource both modes get the same picture, so hovering changes nothing.
  icon.addFile(PictureResource(hotResource.isEmpty() ? resource : hotResource), size, QIcon::Active, QIcon::Off);
  setIcon(icon);
  setIconSize(size);
  setFixedSize(size);
  setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; background: transparent; }"));
}

}  // namespace shell
