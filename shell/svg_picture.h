#pragma once

#include <QString>
#include <QWidget>
#include <memory>

namespace shell {

// A picture that draws an artwork resource (":/art/….svg") stretched over
// the whole widget. It does not take the mouse: presses go to an event
// filter or the parent.
//
// Where Qt Svg is at hand (Linux) the SVG itself is drawn; a build without
// it (Windows) has the artwork as PNGs drawn at build time, at 1× and 2×
// (svg_picture_png.cpp).
class SvgPicture : public QWidget {
  Q_OBJECT

 public:
  SvgPicture(const QString& name, const QString& resource, QWidget* parent);
  ~SvgPicture() override;

  bool HasPicture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Drawing;
  std::unique_ptr<Drawing> drawing_;
};

// The resource an artwork ":/art/….svg" is loaded from in this build: the
// SVG itself, or its PNG (whose 2× twin QIcon finds by itself).
QString PictureResource(const QString& svgResource);

}  // namespace shell
