#include "trainer/question_page.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>

#include "shell/accessibility.h"
#include "shell/choice_button.h"
#include "shell/core_bridge.h"
#include "shell/look.h"

namespace trainer {

namespace {

// Places are given from the top of the page; the content starts below the
// 28-pixel title strip.
constexpr int kTop = 28;
constexpr QColor kNavBarColour{232, 242, 242};

// A button's label as spoken: "&A" is "A".
QString SpokenLabel(QString label) {
  label.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return label;
}

}  // namespace

std::array<QuestionPage::Answer, 4> QuestionPage::MakeAnswers(QWidget* page) {
  const int buttonY[] = {201, 249, 297, 345};
  const int answerX[] = {80, 80, 82, 80};
  std::array<Answer, 4> answers{};
  for (int i = 0; i < 4; ++i) {
    auto* button = new shell::ChoiceButton(page);
    button->setObjectName(QStringLiteral("rb%1").arg(i + 1));
    button->setFont(shell::MakeFont(shell::kArial, 13, shell::Weight::Bold));
    button->setGeometry(14, buttonY[i] - kTop, 40, 20);
    button->setAccessibleName(QStringLiteral("Odpoveď %1").arg(i + 1));

    QLabel* text = shell::MakeLabel(page, QStringLiteral("lblAnswer%1").arg(i + 1), QString(),
                                    shell::MakeFont(shell::kArialNarrow, 16),
                                    QPoint(answerX[i], buttonY[i] - kTop));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setFixedSize(512, 40);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);  // the texts do not react to clicks
    answers[static_cast<std::size_t>(i)] = {button, text};
  }
  return answers;
}

QuestionPage::QuestionPage(QWidget* parent)
    : QWidget(parent),
      pnlQuestionsNavBar(
          shell::MakePanel(this, QStringLiteral("pnlQuestionsNavBar"), kNavBarColour)),
      lblQuestionNum(shell::MakeLabel(
          pnlQuestionsNavBar, QStringLiteral("lblQuestionNum"), QStringLiteral("Otázka č."),
          shell::MakeFont(shell::kArial, 13, shell::Weight::Bold), QPoint(14, 10))),
      lblQuestionNum1(shell::MakeLabel(
          pnlQuestionsNavBar, QStringLiteral("lblQuestionNum1"), QString(),
          shell::MakeFont(shell::kArial, 13, shell::Weight::Bold), QPoint(89, 10))),
      lblQuestionText(shell::MakeLabel(this, QStringLiteral("lblQuestionText"), QString(),
                                       shell::MakeFont(shell::kArial, 16), QPoint(16, 64 - kTop))),
      answers_(MakeAnswers(this)) {
  pnlQuestionsNavBar->setGeometry(0, 0, 600, 33);
  lblQuestionNum->setBuddy(lblQuestionNum1);

  lblQuestionText->setTextFormat(Qt::PlainText);
  lblQuestionText->setWordWrap(true);
  lblQuestionText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblQuestionText->setFixedSize(556, 128);

  QList<QAbstractButton*> buttons;
  for (const Answer& answer : answers_) {
    answer.button->installEventFilter(this);
    releases_.Bind(answer.button, [this](int key, Qt::KeyboardModifiers modifiers) {
      AnswerKeyUp(key, modifiers);
    });
    buttons.append(answer.button);
  }
  // The question is the answers' label: a screen reader finds it from each
  // of them, and them from it.
  shell::LabelButtons(lblQuestionText, buttons);

  // The number strip can take the focus only by Tab; when it does, the
  // focus goes back to the answers.
  pnlQuestionsNavBar->setFocusPolicy(Qt::TabFocus);
  pnlQuestionsNavBar->installEventFilter(this);
}

void QuestionPage::Show(int index, int count, const core::QuestionRecord& question) {
  lblQuestionNum1->setText(QString::number(index + 1) + QStringLiteral("."));
  lblQuestionNum1->adjustSize();
  lblQuestionText->setText(shell::DisplayText(question.text));
  // What a screen reader says on an answer that takes the focus: the
  // question (the answers' label), the answer (its letter and text), then
  // the question's number and the count. The question's text is not
  // repeated here: the reader says it already as the answers' label.
  const QString spokenQuestion = QStringLiteral("Otázka %1 z %2").arg(index + 1).arg(count);
  lblQuestionNum1->setAccessibleDescription(QStringLiteral("z %1").arg(count));
  for (int i = 0; i < 4; ++i) {
    const core::Answer& answer = question.answers[static_cast<std::size_t>(i)];
    QRadioButton* button = Button(i + 1);
    button->setText(QString::fromStdString(answer.label));
    const QString text = shell::DisplayText(answer.text);
    answers_[static_cast<std::size_t>(i)].text->setText(text);
    button->setAccessibleName(SpokenLabel(button->text()) + QStringLiteral(": ") + text);
    button->setAccessibleDescription(spokenQuestion);
  }
  if (Button(1)->hasFocus()) {
    // The focus stays on the first answer: tell a screen reader again, so
    // that it says the new question.
    QAccessibleEvent focus(Button(1), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
  Button(1)->setFocus(Qt::OtherFocusReason);
  ClearSelection();
}

int QuestionPage::SelectedAnswer() const {
  for (int answer = 1; answer <= 4; ++answer)
    if (Button(answer)->isChecked()) return answer;
  return 0;
}

void QuestionPage::SelectAnswer(int answer) {
  if (answer >= 1 && answer <= 4) Button(answer)->setChecked(true);
}

void QuestionPage::ChooseAnswer(int answer) {
  SelectAnswer(answer);
  // The focus follows the choice, so that a screen reader says it.
  Button(answer)->setFocus(Qt::OtherFocusReason);
}

void QuestionPage::FocusFirst() {
  Button(1)->setFocus(Qt::OtherFocusReason);
  SelectAnswer(1);  // a button that receives the focus selects itself
}

void QuestionPage::ClearSelection() {
  // A checked button of an exclusive group cannot be unchecked directly.
  for (const Answer& answer : answers_) {
    answer.button->setAutoExclusive(false);
    answer.button->setChecked(false);
    answer.button->setAutoExclusive(true);
  }
}

void QuestionPage::AnswerKeyUp(int key, Qt::KeyboardModifiers modifiers) {
  if (key >= Qt::Key_A && key <= Qt::Key_D) {
    ChooseAnswer(key - Qt::Key_A + 1);
  } else if ((modifiers & Qt::KeypadModifier) && key >= Qt::Key_1 && key <= Qt::Key_4) {
    ChooseAnswer(key - Qt::Key_1 + 1);
  } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    emit confirmRequested();
  }
}

void QuestionPage::FocusAnswers() {
  QRadioButton* target = Button(SelectedAnswer() == 1 ? 4 : 1);
  target->setFocus(Qt::OtherFocusReason);
  target->setChecked(true);
}

bool QuestionPage::eventFilter(QObject* watched, QEvent* event) {
  if (IsButton(watched)) {
    switch (event->type()) {
      case QEvent::FocusIn: {
        // rb1Enter: a button that gets the focus selects itself, except when
        // a press with Ctrl gave it the focus: that press confirms the answer
        // that was selected before it.
        const bool ctrlPress = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason &&
                               (QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
        if (!ctrlPress) static_cast<QRadioButton*>(watched)->setChecked(true);
        break;
      }
      case QEvent::MouseButtonPress:  // rb4MouseDown: Ctrl + press confirms at once
        if (static_cast<QMouseEvent*>(event)->modifiers() & Qt::ControlModifier) {
          emit confirmRequested();
          return true;  // the press is used up; it selects nothing on the next question
        }
        break;
      default:
        break;
    }
  } else if (event->type() == QEvent::FocusIn && watched == pnlQuestionsNavBar) {
    FocusAnswers();
  }
  return QWidget::eventFilter(watched, event);
}

bool QuestionPage::IsButton(const QObject* object) const {
  return std::any_of(answers_.begin(), answers_.end(),
                     [object](const Answer& answer) { return answer.button == object; });
}

}  // namespace trainer
