#pragma once

#include <QWidget>
#include <array>

#include "core/question_record.h"
#include "shell/key_release_filter.h"

class QLabel;
class QRadioButton;

namespace shell {
class KeyField;
}

namespace trainer {

// The question page of a run: the number strip, the question text, the four
// answer buttons `rb1`..`rb4` with their texts. It shows one question at a
// time and knows which answer is selected; confirming is the window's work,
// which the page asks for with confirmRequested (Enter on an answer button,
// or a press on one with Ctrl held).
//
// The page's title strip and button bar (the PageFrame's) and its own number
// strip take the focus only by Tab, and hand it back to the answers; Tab
// itself hands it on before a strip takes it (KeyField::BindTabHandOff).
class QuestionPage final : public QWidget {
  Q_OBJECT

 public:
  // `titleStrip` and `buttonBar` are the strips of the PageFrame whose
  // content area holds the page.
  QuestionPage(QWidget* titleStrip, QWidget* buttonBar, shell::KeyField& keys, QWidget* parent);

  // Shows question `index` (0-based): its number, text and answers, with no
  // answer selected and the focus on the first answer button.
  // `count` is the number of questions in the run.
  void Show(int index, int count, const core::QuestionRecord& question);

  // 1..4 for the selected answer, 0 when none is selected.
  [[nodiscard]] int SelectedAnswer() const;

  // The focus to the first answer button (which selects itself).
  void FocusFirst();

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
  // The focus entered one of the strips: it goes back to the answers.
  void pnlQuestionsBttnBarEnter();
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
  const std::array<QWidget*, 3> strips_;
};

}  // namespace trainer
