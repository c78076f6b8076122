#pragma once

#include <QColor>

class QPlainTextEdit;
class QWidget;

namespace trainer {

class TestSession;

// Colours of the review, on its white page: both reach well over 4.5:1, and
// the words beside them say the same, for readers who do not see colours.
inline constexpr QColor kRightColour{0, 100, 0};  // dark green, 7.4:1
inline constexpr QColor kWrongColour{160, 0, 0};  // dark red, 8.3:1

// The review of a finished run, "Prehľad odpovedí": every question of the
// run in the order it was put, with its four answers; the pupil's answer and
// the right one are marked in words ("tvoja odpoveď", "správna odpoveď") and
// by colour, and each question's heading says whether it was answered right.
// One read-only box `memReview`, scrolled by the text keys.
class ReviewPage {
 public:
  explicit ReviewPage(QWidget* content);

  // Writes the review of the session's last run.
  void Show(const TestSession& session);

  QPlainTextEdit* Box() const { return memReview; }

 private:
  QPlainTextEdit* memReview;
};

}  // namespace trainer
