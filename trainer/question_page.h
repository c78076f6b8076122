#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "core/question_record.h"
#include "shell/key_release_filter.h"

class QLabel;
class QRadioButton;
class QWidget;

namespace trainer {

// The question page of a run: the number strip, the question text, the four
// answer buttons `rb1`..`rb4` with their texts. It shows one question at a
// time and knows which answer is selected; confirming is the window's work,
// which the page asks for through `confirm` (Enter on an answer button, or a
// press on one with Ctrl held).
class QuestionPage : public QObject {
  Q_OBJECT

 public:
  // `page` is the whole page, `content` its area below the title strip;
  // `titleStrip` and `buttonBar` are the page's other two strips.
  QuestionPage(QWidget* content, QWidget* titleStrip, QWidget* buttonBar,
               std::function<void()> confirm);

  // Shows question `index` (0-based): its number, text and answers, with no
  // answer selected and the focus on the first answer button.
  // `count` is the number of questions in the run.
  void ShowQuestion(int index, int count, const core::QuestionRecord& question);

  // 1..4 for the selected answer, 0 when none is selected.
  int SelectedAnswer() const;

  // Selects answer 1..4.
  void SelectAnswer(int answer);

  // The focus to the first answer button (which selects itself).
  void FocusFirstAnswer();

  // Key released on an answer button: A-D and the keypad's 1-4 select,
  // Enter confirms.
  void rb1KeyUp(int key, Qt::KeyboardModifiers modifiers);

  // The focus entered one of the page's strips: it goes back to the answers.
  void pnlQuestionsBttnBarEnter();
  // The strips around the answers, which hand the focus back to them; Tab
  // hands it on before a strip takes it (KeyField::BindTabHandOff).
  const std::array<QWidget*, 3>& Strips() const { return strips_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ClearSelection();
  // Selects answer 1..4 chosen by its key and gives it the focus.
  void ChooseAnswer(int answer);
  QRadioButton* Button(int answer) const { return buttons_[static_cast<std::size_t>(answer - 1)]; }

  std::function<void()> confirm_;
  shell::KeyReleaseFilter releases_;
  QWidget* pnlQuestionsNavBar;
  QLabel* lblQuestionNum1;
  QLabel* lblQuestionText;
  std::array<QRadioButton*, 4> buttons_{};
  std::array<QLabel*, 4> answers_{};
  std::array<QWidget*, 3> strips_{};
};

}  // namespace trainer
