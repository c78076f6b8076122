/*
 * Draws an SVG resource across a whole widget, with the renderer loaded once in the constructor
 * and used again for each paint.
 */
#include "shell/svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace shell {

struct SvgPicture::Drawing {
  QSvgRenderer renderer;
};

SvgPicture::SvgPicture(const QString& name, const QString& resource, QWidget* parent)
    : QWidget(parent), drawing_(std::make_unique<Drawing>()) {
  setObjectName(name);
  drawing_->renderer.load(resource);
  drawing_->renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

// Defined here, where Drawing is a complete type, because unique_ptr needs that to delete it.
SvgPicture::~SvgPicture() = default;

bool SvgPicture::HasPicture() const { return drawing_->renderer.isValid(); }

void SvgPicture::paintEvent(QPaintEvent*) {
  if (!drawing_->renderer.isValid()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  drawing_->renderer.render(&painter, QRectF(rect()));
}

QString PictureResource(const QString& svgResource) { return svgResource; }

}  // namespace shell
