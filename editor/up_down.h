#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace editor {

// An up-down counter bound to a read-only field: the counter holds a
// position within its minimum and maximum and shows it as the field's text,
// so every change of the position runs the field's change handler. Two small
// arrow buttons step it by one; a step past either end does nothing.
class UpDown : public QWidget {
  Q_OBJECT

 public:
  UpDown(const QString& name, QLineEdit* field, int minimum, int maximum, int position,
         QWidget* parent);

  int Position() const { return position_; }
  // Brought into the range; the field is written when the position changes.
  void SetPosition(int value);

  int Maximum() const { return maximum_; }
  // A position above the new maximum comes down to it.
  void SetMaximum(int maximum);

  QToolButton* UpButton() const { return up_; }
  QToolButton* DownButton() const { return down_; }

 signals:
  // Before an arrow button changes the position.
  void changing();

 private:
  void Step(int delta);

  QLineEdit* field_;
  QToolButton* up_;
  QToolButton* down_;
  int minimum_;
  int maximum_;
  int position_;
};

}  // namespace editor
