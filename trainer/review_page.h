#pragma once

#include <QColor>
#include <QWidget>

#include "shell/key_release_filter.h"
#include "trainer/reviewed_question.h"

class QPlainTextEdit;

namespace trainer {

// Colours of the review, on its white page: both reach well over 4.5:1, and
// the words beside them say the same, for readers who do not see colours.
inline constexpr QColor kRightColour{0, 100, 0};  // dark green, 7.4:1
inline constexpr QColor kWrongColour{160, 0, 0};  // dark red, 8.3:1

// The review of a finished run, "Prehľad odpovedí": every question of the
// run in the order it was put, with its four answers; the pupil's answer and
// the right one are marked in words ("tvoja odpoveď", "správna odpoveď") and
// by colour, and each question's heading says whether it was answered right.
// One read-only box `memReview`, which keeps the focus so that its caret
// walks the lines and a screen reader reads them; the text keys also scroll
// it from the key field. The window names the box by its page's title.
class ReviewPage final : public QWidget {
  Q_OBJECT

 public:
  explicit ReviewPage(QWidget* parent = nullptr);

  // Writes the review of a run's questions, in the order they were put.
  void Show(const ReviewedQuestions& questions);

  // The review box.
  [[nodiscard]] QPlainTextEdit* Box() const { return memReview; }

  // The focus to the review box.
  void FocusFirst();

  // A text key (shell::ApplyTextKey) pressed elsewhere, in the key field:
  // it scrolls the box, or moves its caret, and the result is true. False
  // when the box itself has the focus (it moves its own caret) or `key` is
  // not a text key.
  bool ApplyTextKey(int key);

 signals:
  // A key let go in the box, with the modifiers held at its press.
  void keyReleased(int key, Qt::KeyboardModifiers modifiers);

 private:
  shell::KeyReleaseFilter releases_;
  QPlainTextEdit* const memReview;
};

}  // namespace trainer
