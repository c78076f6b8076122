#pragma once

#include <QLabel>

namespace shell {

// A page link: a label in teal, Arial 13 px bold and underlined, with a hand
// pointer, that emits clicked() when the left button is released over it.
// A disabled link is drawn grey and takes no clicks.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& name, const QString& text, QWidget* parent);

  // Changes the look (the home page address is a blue Courier New link).
  void SetLook(const QFont& font, const QColor& colour);

  // What a click does, for a screen reader's press action.
  void Activate();

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace shell
