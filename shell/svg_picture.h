#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace shell {

// A picture that draws an SVG resource stretched over the whole widget. It
// does not take the mouse: presses go to an event filter or the parent.
class SvgPicture : public QWidget {
  Q_OBJECT

 public:
  SvgPicture(const QString& name, const QString& resource, QWidget* parent);

  bool HasPicture() const { return renderer_.isValid(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer renderer_;
};

}  // namespace shell
