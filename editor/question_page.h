#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/question_record.h"
#include "editor/showing.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace shell {
class KeyField;
class PictureButton;
class PopupShortcuts;
}  // namespace shell

namespace editor {

class EditorSession;
class UpDown;

// The question page "Otázky": the navigation strip (number, first, previous,
// next, last, add, the number of questions, the answer style), the question
// text and the four answers, each with its choice button.
//
// The questions are the records of the editor session, one question record a
// line; the page shows the record of the current number and stores the
// shown question back into its record before it shows another one. The
// number of questions (1 to 20) may be lower than the number of records:
// the records beyond it are kept, neither shown nor saved, and come back
// when the number is raised again.
//
// Showing a question fills controls whose change handlers report edits; the
// page fills them inside a Showing, so that they are no edit. The author's
// typing in the question area is an edit at once; it reaches the record
// when the question is stored.
class QuestionPage : public QWidget {
  Q_OBJECT

 public:
  QuestionPage(EditorSession& session, PageFill& fill, QWidget* parent);

  // The editing controls give their released keys to the window's key field
  // (the question box also carries the pop-up menu's keys); the number
  // fields hand the focus on to it.
  void BindKeys(shell::KeyField& keys, shell::PopupShortcuts& popup) const;
  // The question box takes the focus.
  void FocusFirst();
  // The question box, which the page's title names for a screen reader.
  void LabelWith(QLabel* title) const;

  int QuestionNum() const;
  int QuestionsCount() const;

  // Stores the question area into the record of the current number (no
  // edit).
  void SaveQuestion();
  // Shows the record of the current number with its correct answer (after a
  // fill of the whole test).
  void ShowCurrentQuestion();
  // The question keys: Home, End, ← and → show the first, last, previous and
  // next question.
  void QuestionKey(int key);

  // A new test (the session's records already made): the 20 questions,
  // question 1 shown, the labels "A B C D" applied to all.
  void StartNewTest();
  // The number of questions becomes `count` (brought within 1 to 20); a
  // count that stays as it was is applied all the same.
  void SetQuestionsCount(int count);
  // Makes question 1 current and shows it with its correct answer, also when
  // it was current already; the question shown before is not stored.
  void ShowFirstQuestion();

  // Locks the page against editing, or releases it; the navigation stays.
  void SetLocked(bool locked);

 signals:
  // The answer style or the number of questions changed (an edit unless the
  // page is being filled).
  void edited(editor::TestPart part);
  // The question area changed: the author typed or chose another answer,
  // or showing a question filled it (which, inside a fill, is no edit).
  void questionTyped();
  // The question on screen went into its record.
  void stored();
  // What a screen reader should say at once (the question now shown).
  void spoken(const QString& text);

 private:
  // Shows record `index` of the session (labels, texts, no choice) and
  // returns it taken apart, for the caller to select the correct answer.
  core::QuestionRecord ShowQuestion(int index);
  void QuestionNumChanged();
  void QuestionsCountChanged();
  void GoToQuestion(int number);
  void AddQuestion();
  // Rewrites the labels of every question by the chosen style: an edit.
  void ApplyAnswerStyle();
  std::optional<int> SelectedChoice() const;
  void ClearChoice();

  EditorSession& session_;
  PageFill& fill_;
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
};

}  // namespace editor
