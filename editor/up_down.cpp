/*
 * Keeps a number within a range and mirrors it in a line edit. An arrow click goes through the
 * step function, which announces the change, and then through the position setter, which writes
 * the field. Setting the position or lowering the maximum from code writes the field without that
 * announcement.
 */
#include "editor/up_down.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace editor {

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, const QString& name, const QString& hint,
                         QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setArrowType(arrow);
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  // Tab reaches the arrows and Space presses them, for work without a mouse.
  button->setFocusPolicy(Qt::TabFocus);
  button->setAutoRepeat(true);
  button->setFixedSize(16, 11);
  return button;
}

}  // namespace

// The maximum is raised to the minimum first, because clamping needs an ordered range; the
// initializers rely on the members being declared in this order.
UpDown::UpDown(const QString& name, QLineEdit* field, int minimum, int maximum, int position,
               QWidget* parent)
    : QWidget(parent),
      field_(field),
      minimum_(minimum),
      maximum_(std::max(minimum, maximum)),
      position_(std::clamp(position, minimum_, maximum_)) {
  setObjectName(name);
  up_ = ArrowButton(Qt::UpArrow, name + QStringLiteral("Up"), QStringLiteral("Viac"), this);
  down_ = ArrowButton(Qt::DownArrow, name + QStringLiteral("Down"), QStringLiteral("Menej"), this);
  // A screen reader hears which number the arrows change.
  if (!field_->accessibleName().isEmpty()) {
    up_->setAccessibleName(QStringLiteral("Viac: ") + field_->accessibleName());
    down_->setAccessibleName(QStringLiteral("Menej: ") + field_->accessibleName());
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(up_);
  layout->addWidget(down_);
  setFixedSize(16, 22);
  // Written directly, since SetPosition would return early for a position already held.
  field_->setText(QString::number(position_));
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDown::SetPosition(int value) {
  value = std::clamp(value, minimum_, maximum_);
  if (value == position_) return;
  // Stored before the field is written, so a handler run by the text change already reads the new
  // position.
  position_ = value;
  field_->setText(QString::number(position_));
}

void UpDown::SetMaximum(int maximum) {
  maximum_ = std::max(minimum_, maximum);
  if (position_ > maximum_) SetPosition(maximum_);
}

void UpDown::Step(int delta) {
  // At either end the target equals the position, so no signal goes out. Otherwise listeners of
  // changing() still see the old position.
  const int target = std::clamp(position_ + delta, minimum_, maximum_);
  if (target == position_) return;
  emit changing();
  SetPosition(target);
}

}  // namespace editor
