#pragma once

#include <QToolButton>

namespace shell {

// A flat picture button (close, new test, save, question navigation). It
// takes no focus, shows its hint as a tooltip and offers it as its accessible
// name; `hotResource`, when given, is shown while the pointer is over it.
class PictureButton : public QToolButton {
  Q_OBJECT

 public:
  PictureButton(const QString& name, const QString& hint, const QString& resource,
                const QSize& size, QWidget* parent, const QString& hotResource = QString());
};

}  // namespace shell
