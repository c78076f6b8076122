// SvgPicture in a build without Qt Svg (Windows): the artwork was drawn to
// PNG at build time, ":/art/name.png" at its own size and
// ":/art/name@2x.png" at twice that for screens scaled above 100 %.
#include <QPainter>
#include <QPixmap>

#include "shell/svg_picture.h"

namespace shell {

struct SvgPicture::Drawing {
  QPixmap single;
  QPixmap twice;
};

SvgPicture::SvgPicture(const QString& name, const QString& resource, QWidget* parent)
    : QWidget(parent), drawing_(std::make_unique<Drawing>()) {
  setObjectName(name);
  const QString png = PictureResource(resource);
  drawing_->single.load(png);
  drawing_->twice.load(QString(png).replace(QStringLiteral(".png"), QStringLiteral("@2x.png")));
}

SvgPicture::~SvgPicture() = default;

bool SvgPicture::HasPicture() const { return !drawing_->single.isNull(); }

void SvgPicture::paintEvent(QPaintEvent*) {
  if (drawing_->single.isNull()) return;
  const QPixmap& pixmap = devicePixelRatioF() > 1.0 && !drawing_->twice.isNull() ? drawing_->twice : drawing_->single;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), pixmap);
}

QString PictureResource(const QString& svgResource) {
  QString png = svgResource;
  if (png.endsWith(QStringLiteral(".svg"))) png.replace(png.size() - 4, 4, QStringLiteral(".png"));
  return png;
}

}  // namespace shell
