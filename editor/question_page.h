#pragma once

#include <QList>
#include <QWidget>
#include <array>
#include <optional>

#include "editor/test_rules.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace shell {
class PictureButton;
}  // namespace shell

namespace editor {

class UpDown;

// The question page "Otázky", a view: the navigation strip (number, first,
// previous, next, last, add, the number of questions, the answer style),
// the question text and the four answers, each with its choice button.
//
// It shows one question at a time, the one it is given with its number,
// and the number of questions. What the author does goes out as signals:
// an edit of the question on screen (every key and every choice, with the
// whole question as values), a new number of questions, a chosen answer
// style, and the number of the question the author wants to see next,
// which the window answers by showing it.
class QuestionPage : public QWidget {
  Q_OBJECT

 public:
  explicit QuestionPage(QWidget* parent = nullptr);

  // The question with number `number` (1 to the number of questions); no
  // edit. A box that shows its text already is left as it is (caret, undo),
  // unless `afresh` asks for every box anew: caret at the start, nothing to
  // undo.
  void ShowQuestion(int number, const QuestionValues& question, bool afresh = false);
  // New labels for the choice buttons of the question on screen, which
  // stays as typed.
  void ShowLabels(const std::array<QString, 4>& labels);
  // The number of questions (1 to 20); a current number above it comes
  // down to it (the window then shows that question).
  void ShowCount(int count);
  // The answer style shown in the list (a new test starts with "A B C D").
  void ShowAnswerStyle(int style);

  [[nodiscard]] int QuestionNum() const;
  [[nodiscard]] int QuestionsCount() const;
  // The question on screen as the author left it.
  [[nodiscard]] QuestionValues Values() const;

  // The question keys: Home, End, ← and → ask for the first, last,
  // previous and next question.
  void QuestionKey(int key);

  // The controls whose released keys the window's key field takes, the one
  // that carries the pop-up menu's keys, and the number fields, which hand
  // the focus on to it.
  [[nodiscard]] QList<QWidget*> KeyControls() const;
  [[nodiscard]] QWidget* QuestionBox() const;
  [[nodiscard]] QList<QWidget*> NumberFields() const;
  // The question box takes the focus.
  void FocusFirst();
  // Locks the page against editing, or releases it; the navigation stays.
  void SetLocked(bool locked);

 signals:
  // The author typed in the question area or chose another answer.
  void edited(int number, const editor::QuestionValues& question);
  // The author set another number of questions (the add button asks for
  // one more, also at the most, where the number stays).
  void countEdited(int count);
  // The author chose answer style `style` (also the one shown).
  void answerStyleChosen(int style);
  // The author wants to see question `number` (not yet brought within 1 and
  // the number of questions).
  void questionWanted(int number);

 private:
  void Changed();
  void AddQuestion();
  std::optional<int> SelectedChoice() const;
  void ClearChoice();

  // The navigation strip.
  QLineEdit* const edtQuestionNum;
  UpDown* const udQuestionNum;  // hidden; its maximum is the number of questions
  shell::PictureButton* const sbFirstQuestion;
  shell::PictureButton* const sbPriorQuestion;
  shell::PictureButton* const sbNextQuestion;
  shell::PictureButton* const sbLastQuestion;
  shell::PictureButton* const sbAddQuestion;
  QLineEdit* const edtQuestionsCount;
  UpDown* const udQuestionsCount;
  QComboBox* const cbAnswers;
  // The question area: memAnswer[0] is memAnswer1, rb[0] is rb1, and so on.
  QPlainTextEdit* const memQuestionText;
  QButtonGroup* const choices_;
  std::array<QRadioButton*, 4> rb{};
  std::array<QPlainTextEdit*, 4> memAnswer{};
  bool showing_ = false;  // the page is being filled: no edit
};

}  // namespace editor
