#pragma once

#include <QWidget>
#include <array>

#include "core/question_record.h"
#include "shell/key_release_filter.h"

class QLabel;
class QRadioButton;

namespace trainer {

// The question page of a run: the number strip, the question text, the four
// answer buttons `rb1`..`rb4` with their texts. It shows one question at a
// time and knows which answer is selected; confirming is the window's work,
// which the page asks for with confirmRequested (Enter on an answer button,
// or a press on one with Ctrl held).
//
// The page's own number strip takes the focus only by Tab, and hands it
// back to the answers (FocusAnswers); the window does the same for the
// strips around the page and has Tab itself hand the focus on before a strip
// takes it (KeyField::BindTabHandOff).
class QuestionPage final : public QWidget {
  Q_OBJECT

 public:
  explicit QuestionPage(QWidget* parent = nullptr);

  // Shows question `index` (0-based): its number, text and answers, with no
  // answer selected and the focus on the first answer button.
  // `count` is the number of questions in the run.
  void Show(int index, int count, const core::QuestionRecord& question);

  // 1..4 for the selected answer, 0 when none is selected.
  [[nodiscard]] int SelectedAnswer() const;

  // The focus to the first answer button (which selects itself).
  void FocusFirst();

  // The focus back to the answers from a strip around them: to the first
  // answer, or to the last when the first is selected; the answer that gets
  // it is selected.
  void FocusAnswers();

  // The page's number strip.
  [[nodiscard]] QWidget* NumberStrip() const { return pnlQuestionsNavBar; }

 signals:
  void confirmRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Answer {
    QRadioButton* button;
    QLabel* text;
  };
  static std::array<Answer, 4> MakeAnswers(QWidget* page);

  // Key released on any of the four answer buttons: A-D and the keypad's
  // 1-4 select, Enter confirms.
  void AnswerKeyUp(int key, Qt::KeyboardModifiers modifiers);
  // Selects answer 1..4.
  void SelectAnswer(int answer);
  void ClearSelection();
  // Selects answer 1..4 chosen by its key and gives it the focus.
  void ChooseAnswer(int answer);
  [[nodiscard]] QRadioButton* Button(int answer) const {
    return answers_[static_cast<std::size_t>(answer - 1)].button;
  }
  [[nodiscard]] bool IsButton(const QObject* object) const;

  shell::KeyReleaseFilter releases_;
  // In the order they are made.
  QWidget* const pnlQuestionsNavBar;
  QLabel* const lblQuestionNum;
  QLabel* const lblQuestionNum1;
  QLabel* const lblQuestionText;
  const std::array<Answer, 4> answers_;
};

}  // namespace trainer
