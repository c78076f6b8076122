#pragma once

#include <QRadioButton>

namespace shell {

// The round choice button beside an answer. Qt's radio button takes a
// click only on its mark and its text; an answer shown without a label
// ("-" style) has no text, so only the small mark would take the click.
// This one takes a click anywhere on itself, whatever its label.
class ChoiceButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace shell
