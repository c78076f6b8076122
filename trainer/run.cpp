// A run of the loaded test: the session keeps the answers; the window puts
// the questions one by one and shows the results.

#include <QAction>
#include <QStringList>
#include <QWidget>

#include "shell/page_frame.h"
#include "trainer/form_main.h"
#include "trainer/question_page.h"
#include "trainer/results_page.h"

namespace trainer {

void TFormMain::mmTestStartClick() {
  Complete();
  if (!session_.TestValid() || session_.TestRunning()) return;
  // A test without any question has nothing to put.
  if (!session_.Start()) return;
  mmViewQuestionsClick();
  ShowQuestion(session_.CurrentQuestion());
}

// A practice run is put like a full run; its questions keep their numbers.
void TFormMain::mmTestPracticeClick() {
  Complete();
  if (!session_.StartPractice()) return;
  mmViewQuestionsClick();
  ShowQuestion(session_.CurrentQuestion());
}

void TFormMain::ShowQuestion(int index) {
  questions_->Show(index, session_.QuestionCount(), session_.Question(index));
}

void TFormMain::mmTestNextQuestionClick() {
  // No question is passed without an answer.
  const TestSession::Step step = session_.Answer(questions_->SelectedAnswer());
  if (step == TestSession::Step::Ignored) return;
  Page(shell::kQuestionsPage)->setFocus(Qt::OtherFocusReason);
  if (step == TestSession::Step::NextQuestion) {
    ShowQuestion(session_.CurrentQuestion());
  } else {
    EvaluateTest();
  }
}

void TFormMain::EvaluateTest() {
  if (session_.Practice()) {
    std::string wrongList;
    for (const int index : session_.WrongQuestions()) wrongList += std::to_string(index + 1) + "; ";
    results_->ShowPractice(session_.RunScore(), static_cast<int>(session_.RunQuestions().size()),
                           wrongList);
  } else {
    results_->Show(session_.Evaluate());
  }
  RevealPage(shell::kEvaluationPage);
  // The keys go to the key field, whose description tells a screen reader
  // the results.
  memEnter();
}

QString TFormMain::PageSpeech(int number) const {
  if (number == shell::kEvaluationPage && results_ != nullptr) return results_->SpokenText();
  if (number == shell::kTestInfoPage && session_.TestValid())
    return QStringLiteral("Test: ") + LoadedTestName();
  if (number == shell::kInstructionsPage && session_.TestValid()) {
    // The instructions themselves: the box hands the focus to the key field,
    // so a screen reader reads them from the field's description, line by
    // line, before the pupil starts.
    const QStringList lines = session_.InstructionLines();
    QString speech = QStringLiteral("Test: ") + LoadedTestName();
    if (!lines.isEmpty()) speech += QStringLiteral(". Pokyny:\n") + lines.join(QLatin1Char('\n'));
    return speech;
  }
  return {};
}

}  // namespace trainer
