#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "core/line_list.h"
#include "core/question_record.h"
#include "core/test_document.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace shell {
class PictureButton;
}

namespace editor {

class EditorSession;
class PageHost;
class UpDown;

// The question page "Otázky" and the instruction page "Pokyny pre test".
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
class QuestionsPage {
 public:
  static constexpr int kStyleLetters = 1;  // "A B C D"

  QuestionsPage(QWidget* content, QWidget* instructionsContent, PageHost& host, EditorSession& session);

  // The navigation strip.
  QLineEdit* edtQuestionNum;
  UpDown* udQuestionNum;  // hidden; its maximum is the number of questions
  shell::PictureButton* sbFirstQuestion;
  shell::PictureButton* sbPriorQuestion;
  shell::PictureButton* sbNextQuestion;
  shell::PictureButton* sbLastQuestion;
  shell::PictureButton* sbAddQuestion;
  QLineEdit* edtQuestionsCount;
  UpDown* udQuestionsCount;
  QComboBox* cbAnswers;
  // The question area: memAnswer[0] is memAnswer1, rb[0] is rb1, and so on.
  QPlainTextEdit* memQuestionText;
  std::array<QPlainTextEdit*, 4> memAnswer;
  std::array<QRadioButton*, 4> rb;
  // The instruction page.
  QPlainTextEdit* memInstructions;

  int QuestionNum() const;
  int QuestionsCount() const;

  // Shows record `index` of the session (labels, texts, no choice) and
  // returns it taken apart, for the caller to select the correct answer.
  core::QuestionRecord ShowQuestion(int index);
  // Stores the question area into the record of the current number (no
  // edit).
  void SaveQuestion();
  void edtQuestionNumChange();
  void edtQuestionsCountChange();
  void sbFirstQuestionClick();
  void sbPriorQuestionClick();
  void sbNextQuestionClick();
  void sbLastQuestionClick();
  // The question keys: Home, End, ← and → show the first, last, previous and
  // next question.
  void QuestionKey(int key);
  void sbAddQuestionClick();
  void udQuestionNumChanging();
  // Rewrites the labels of every question by the chosen style: an edit.
  void cbAnswersChange();
  void memInstructionsChange();

  // A new test (the session's records already made): the 20 questions,
  // question 1 shown, the labels "A B C D" applied to all, the default
  // instructions.
  void StartNewTest();

  // The number of questions becomes `count` (brought within 1 to 20); a
  // count that stays as it was is applied all the same.
  void SetQuestionsCount(int count);
  // Makes question 1 current and shows it with its correct answer, also when
  // it was current already; the question shown before is not stored.
  void ShowFirstQuestion();

  // Locks the page against editing, or releases it; the navigation stays.
  void SetLocked(bool locked);

  // Controls bound to the window's key handler, and the read-only fields
  // that hand the focus to the hidden key field.
  QList<QWidget*> KeyControls() const;
  QList<QWidget*> ReadOnlyFields() const;

 private:
  void BuildQuestionPage(QWidget* content);
  void BuildInstructionPage(QWidget* content);
  void GoToQuestion(int number);
  std::optional<int> SelectedChoice() const;
  void ClearChoice();
  void ApplyStyle(int style);

  PageHost& host_;
  EditorSession& session_;
  QButtonGroup* choices_ = nullptr;
};

}  // namespace editor
