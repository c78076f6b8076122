// A run of the loaded test: starting it, putting the questions one by one,
// confirming answers and scoring the run.

#include <QAction>
#include <QPlainTextEdit>

#include "core/question_record.h"
#include "shell/page_frame.h"
#include "trainer/form_main.h"
#include "trainer/question_page.h"
#include "trainer/results_page.h"

namespace trainer {

void TFormMain::mmTestStartClick() {
  Complete();
  if (!pmStartTest->isEnabled()) return;
  // A test without any question has nothing to put.
  if (doc_.memQuestions.empty()) return;
  pmViewQuestions->setEnabled(true);
  mmViewQuestionsClick();
  run_.answers.assign(run_.rightAnswers.size(), '0');
  ShowQuestion(0);
  TestRunning = true;
  TestEvaluated = false;
  EnablePM(pmViewQuestions);
}

void TFormMain::ShowQuestion(int index) {
  QuestionIndex = index;
  questions_->ShowQuestion(
      index, core::ParseQuestionRecord(doc_.memQuestions.at(static_cast<std::size_t>(index))));
}

void TFormMain::mmTestNextQuestionClick() {
  if (!TestRunning) return;
  const int answer = questions_->SelectedAnswer();
  if (answer == 0) return;  // no question is passed without an answer
  run_.answers[static_cast<std::size_t>(QuestionIndex)] = static_cast<char>('0' + answer);
  pnlQuestions->setFocus(Qt::OtherFocusReason);
  if (QuestionIndex < static_cast<int>(doc_.memQuestions.size()) - 1) {
    ShowQuestion(QuestionIndex + 1);
  } else {
    EvaluateTest();
  }
}

void TFormMain::EvaluateTest() {
  results_->Show(core::EvaluateRun(run_, doc_.memNorms, doc_.memInterpretations));
  ShowPanel(pnlEvaluation);
  TestRunning = false;
  TestEvaluated = true;
  EnablePM(pmViewResults);
}

void TFormMain::FocusFirstAnswer() { questions_->FocusFirstAnswer(); }

void TFormMain::memInstructionsKeyUp(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Right) {
    mmTestStartClick();
  } else if (key == Qt::Key_Left) {
    mmViewTestInfoClick();
  }
}

}  // namespace trainer
