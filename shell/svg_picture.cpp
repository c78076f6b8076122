#include "shell/svg_picture.h"

#include <QPainter>

namespace shell {

SvgPicture::SvgPicture(const QString& name, const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(resource) {
  setObjectName(name);
  renderer_.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

void SvgPicture::paintEvent(QPaintEvent*) {
  if (!renderer_.isValid()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer_.render(&painter, QRectF(rect()));
}

}  // namespace shell
