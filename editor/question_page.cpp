/*
 * Shows one test question at a time and reports what the author does, without storing anything
 * itself. The window fills the page through the Show methods, and edits, a new count, a chosen
 * style and a wish to see another question leave as signals. Two counters hold the numbers:
 * udQuestionsCount the number of questions, and udQuestionNum the current one, whose maximum
 * follows the count. Filling the boxes fires the same Qt signals as typing, so showing_ is set
 * while the page is filled, and Changed and the count handler stay silent then. ShowCount has to
 * come before ShowQuestion when the number lies above the old count.
 */
#include "editor/question_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>

#include "core/evaluation.h"
#include "editor/fields.h"
#include "editor/up_down.h"
#include "shell/choice_button.h"
#include "shell/picture_button.h"

namespace editor {

namespace {

constexpr int kMaxQuestions = static_cast<int>(core::kMaxQuestions);
constexpr QSize kGlyph(22, 22);
constexpr int kNumberWidth = 32;

// The author cannot type a number here; it changes through the UpDown built on the field, which is
// also where the page reads it back.
QLineEdit* NumberField(QWidget* parent, const QString& name, const QString& caption) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setAccessibleName(caption);
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab
  field->setAlignment(Qt::AlignRight);
  field->setFixedSize(kNumberWidth, 22);
  return field;
}

QLabel* Label(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setBuddy(buddy);
  return label;
}

// The hint is read as UTF-8 because the Slovak captions go beyond Latin-1; the object name and the
// art path are plain ASCII.
shell::PictureButton* NavigationButton(QWidget* parent, const char* name, const char* hint,
                                       const char* art) {
  auto* button = new shell::PictureButton(QString::fromLatin1(name), QString::fromUtf8(hint),
                                          QString::fromLatin1(art), kGlyph, parent);
  // Tab reaches the question buttons and Space presses them, for work
  // without a mouse.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

QComboBox* AnswerStyleList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QStringLiteral("cbAnswers"));
  list->setAccessibleName(QStringLiteral("Odpovede"));
  // The index of an entry is the style number that answerStyleChosen sends, and kStyleLetters
  // serves both as an index here and as the argument of AnswerLabels. The order of the entries
  // must therefore match the style numbers.
  list->addItems({QStringLiteral("-"), QStringLiteral("A B C D"), QStringLiteral("1 2 3 4")});
  list->setCurrentIndex(kStyleLetters);
  return list;
}

}  // namespace

// The initializers run in the order the header declares the members, so each number field exists
// before the UpDown that takes it. All widgets are children of the page, which deletes them.
QuestionPage::QuestionPage(QWidget* parent)
    : QWidget(parent),
      edtQuestionNum(
          NumberField(this, QStringLiteral("edtQuestionNum"), QStringLiteral("Otázka č."))),
      udQuestionNum(
          new UpDown(QStringLiteral("udQuestionNum"), edtQuestionNum, 1, kMaxQuestions, 1, this)),
      sbFirstQuestion(NavigationButton(this, "sbFirstQuestion", "Prvá otázka", ":/art/first.svg")),
      sbPriorQuestion(
          NavigationButton(this, "sbPriorQuestion", "Predošlá otázka", ":/art/prior.svg")),
      sbNextQuestion(
          NavigationButton(this, "sbNextQuestion", "Nasledovná otázka", ":/art/next.svg")),
      sbLastQuestion(NavigationButton(this, "sbLastQuestion", "Posledná otázka", ":/art/last.svg")),
      sbAddQuestion(
          NavigationButton(this, "sbAddQuestion", "Pridať novú otázku", ":/art/add_question.svg")),
      edtQuestionsCount(
          NumberField(this, QStringLiteral("edtQuestionsCount"), QStringLiteral("Počet otázok"))),
      udQuestionsCount(new UpDown(QStringLiteral("udQuestionsCount"), edtQuestionsCount, 1,
                                  kMaxQuestions, kMaxQuestions, this)),
      cbAnswers(AnswerStyleList(this)),
      memQuestionText(
          EditBox(this, QStringLiteral("memQuestionText"), QStringLiteral("Text otázky"))),
      choices_(new QButtonGroup(this)) {
  // The counter still holds the current number and its limit; the author moves it only through the
  // navigation.
  udQuestionNum->hide();

  auto* strip = new QHBoxLayout();
  strip->setSpacing(2);
  const QList<QLabel*> labels = {
      Label(this, QStringLiteral("lblQuestionNum"), QStringLiteral("Otázka č."), edtQuestionNum),
      Label(this, QStringLiteral("lblQuestionsCount"), QStringLiteral("Počet otázok"),
            edtQuestionsCount),
      Label(this, QStringLiteral("lblAnswers"), QStringLiteral("Odpovede"), cbAnswers)};
  // The strip's labels come before the question box among the page's
  // children, as a screen reader walks them.
  for (QLabel* label : labels) label->stackUnder(memQuestionText);
  strip->addWidget(labels[0]);
  strip->addSpacing(4);
  strip->addWidget(edtQuestionNum);
  strip->addSpacing(8);
  for (QWidget* navigation : {sbFirstQuestion, sbPriorQuestion, sbNextQuestion, sbLastQuestion}) {
    strip->addWidget(navigation);
  }
  strip->addSpacing(8);
  strip->addWidget(sbAddQuestion);
  strip->addStretch(1);
  strip->addWidget(labels[1]);
  strip->addSpacing(4);
  strip->addWidget(edtQuestionsCount);
  strip->addWidget(udQuestionsCount);
  strip->addSpacing(12);
  strip->addWidget(labels[2]);
  strip->addSpacing(4);
  strip->addWidget(cbAnswers);

  auto* answers = new QGridLayout();
  answers->setHorizontalSpacing(6);
  answers->setVerticalSpacing(4);
  answers->setColumnStretch(1, 1);
  for (int i = 0; i < 4; ++i) {
    const QString number = QString::number(i + 1);
    rb[i] = new shell::ChoiceButton(
        QString::fromStdString(AnswerLabels(kStyleLetters)[static_cast<std::size_t>(i)]), this);
    rb[i]->setObjectName(QStringLiteral("rb") + number);
    rb[i]->setAccessibleName(QStringLiteral("Správna odpoveď ") + number);
    rb[i]->setMinimumWidth(44);
    // The id is the index of the answer, 0 to 3, so checkedId() gives the value stored as the
    // right answer: rb3 has id 2.
    choices_->addButton(rb[i], i);
    memAnswer[i] =
        EditBox(this, QStringLiteral("memAnswer") + number, QStringLiteral("Odpoveď ") + number);
    // The answer box grows with the window; aligned to the top, the button stays beside the first
    // line of the text.
    answers->addWidget(rb[i], i, 0, Qt::AlignTop);
    answers->addWidget(memAnswer[i], i, 1);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(6);
  layout->addLayout(strip);
  // Spare height is shared in 11 parts, 3 for the question text and 8 for the four answers.
  layout->addWidget(memQuestionText, 3);
  layout->addLayout(answers, 8);

  // The connections come after the widgets are built and given their start values, so that
  // building the page sends no signal.
  connect(edtQuestionsCount, &QLineEdit::textChanged, this, [this] {
    if (!showing_) emit countEdited(QuestionsCount());
  });
  // The buttons only ask. The number on screen stays until the window calls ShowQuestion, so
  // previous at question 1 asks for 0 and leaves it to the window to bring that into range.
  connect(sbFirstQuestion, &QToolButton::clicked, this, [this] { emit questionWanted(1); });
  connect(sbPriorQuestion, &QToolButton::clicked, this,
          [this] { emit questionWanted(QuestionNum() - 1); });
  connect(sbNextQuestion, &QToolButton::clicked, this,
          [this] { emit questionWanted(QuestionNum() + 1); });
  connect(sbLastQuestion, &QToolButton::clicked, this,
          [this] { emit questionWanted(QuestionsCount()); });
  connect(sbAddQuestion, &QToolButton::clicked, this, &QuestionPage::AddQuestion);
  // Choosing the same style again applies it again (to added questions).
  connect(cbAnswers, &QComboBox::activated, this, &QuestionPage::answerStyleChosen);
  // An edit of the question, of an answer or of the choice.
  connect(memQuestionText, &QPlainTextEdit::textChanged, this, &QuestionPage::Changed);
  for (int i = 0; i < 4; ++i) {
    connect(memAnswer[i], &QPlainTextEdit::textChanged, this, &QuestionPage::Changed);
    // Moving from one choice to another toggles two buttons, one off and one on, so edited goes
    // out twice for one click.
    connect(rb[i], &QRadioButton::toggled, this, &QuestionPage::Changed);
  }
}

QList<QWidget*> QuestionPage::KeyControls() const {
  QList<QWidget*> controls{cbAnswers, memQuestionText};
  for (QPlainTextEdit* answer : memAnswer) controls.append(answer);
  for (QRadioButton* choice : rb) controls.append(choice);
  return controls;
}

QWidget* QuestionPage::QuestionBox() const {
  return memQuestionText;
}

QList<QWidget*> QuestionPage::NumberFields() const {
  return {edtQuestionNum, edtQuestionsCount};
}

void QuestionPage::FocusFirst() {
  memQuestionText->setFocus(Qt::OtherFocusReason);
}

int QuestionPage::QuestionNum() const {
  return udQuestionNum->Position();
}

int QuestionPage::QuestionsCount() const {
  return udQuestionsCount->Position();
}

void QuestionPage::Changed() {
  if (!showing_) emit edited(QuestionNum(), Values());
}

// The labels are read back from the buttons, so a question keeps the labels it was shown with,
// whatever style the list shows.
QuestionValues QuestionPage::Values() const {
  QuestionValues question;
  question.text = BoxText(memQuestionText);
  for (std::size_t i = 0; i < 4; ++i) {
    question.answers[i] = BoxText(memAnswer[i]);
    question.labels[i] = rb[i]->text();
  }
  question.correct = SelectedChoice();
  return question;
}

// showing_ is a plain flag, not a count: a Show method called inside another would clear it early,
// and the rest of the filling would go out as edits.
void QuestionPage::ShowQuestion(int number, const QuestionValues& question, bool afresh) {
  showing_ = true;
  const auto show = [afresh](QPlainTextEdit* box, const QString& text) {
    // Setting the text puts the caret at the start and drops the undo history, so a window that
    // answers each edit by showing the question again would disturb the typing without this
    // comparison.
    if (afresh || BoxText(box) != text) box->setPlainText(text);
  };
  udQuestionNum->SetPosition(number);
  show(memQuestionText, question.text);
  // Needed because a choice is set below only when the question has one; otherwise the choice of
  // the question shown before would remain.
  ClearChoice();
  for (std::size_t i = 0; i < 4; ++i) {
    rb[i]->setText(question.labels[i]);
    show(memAnswer[i], question.answers[i]);
  }
  // An index outside 0 to 3 is treated like no right answer: with 4, no button is checked.
  if (question.correct && *question.correct >= 0 && *question.correct < 4) {
    rb[static_cast<std::size_t>(*question.correct)]->setChecked(true);
  }
  showing_ = false;
}

void QuestionPage::ShowLabels(const std::array<QString, 4>& labels) {
  showing_ = true;
  for (std::size_t i = 0; i < 4; ++i) rb[i]->setText(labels[i]);
  showing_ = false;
}

void QuestionPage::ShowCount(int count) {
  showing_ = true;
  udQuestionsCount->SetPosition(count);
  // The maximum is taken from the counter and not from `count`, so it follows any limit the
  // counter has put on it. With question 9 on screen and a new count of 5, the number drops to 5
  // while the boxes still hold question 9; an edit before the next ShowQuestion would go out under
  // number 5.
  udQuestionNum->SetMaximum(QuestionsCount());
  showing_ = false;
}

// No showing_ is needed: QComboBox sends activated only for a choice by the user, not for
// setCurrentIndex.
void QuestionPage::ShowAnswerStyle(int style) {
  cbAnswers->setCurrentIndex(style);
}

void QuestionPage::QuestionKey(int key) {
  switch (key) {
    case Qt::Key_Home:
      emit questionWanted(1);
      break;
    case Qt::Key_End:
      emit questionWanted(QuestionsCount());
      break;
    case Qt::Key_Left:
      emit questionWanted(QuestionNum() - 1);
      break;
    case Qt::Key_Right:
      emit questionWanted(QuestionNum() + 1);
      break;
    default:
      break;
  }
}

void QuestionPage::AddQuestion() {
  // At the most questions the number stays, and the test counts as changed
  // all the same.
  emit countEdited(QuestionsCount() + 1);
  // The count is read again after countEdited has been handled. If the window answers 6 with
  // ShowCount(6), question 6 is asked for; if the count stays at 20, question 20 is.
  emit questionWanted(QuestionsCount());
  memQuestionText->setFocus(Qt::OtherFocusReason);
}

std::optional<int> QuestionPage::SelectedChoice() const {
  // checkedId() is -1 when no button is checked.
  const int checked = choices_->checkedId();
  return checked >= 0 ? std::optional<int>(checked) : std::nullopt;
}

// Unchecking a button fires toggled, so this is called while showing_ is set.
void QuestionPage::ClearChoice() {
  // An exclusive group keeps one button checked; no choice at all needs the
  // group opened for a moment.
  choices_->setExclusive(false);
  for (QRadioButton* choice : rb) choice->setChecked(false);
  choices_->setExclusive(true);
}

// The text boxes become read-only rather than disabled, so their text can still be selected and
// copied.
void QuestionPage::SetLocked(bool locked) {
  memQuestionText->setReadOnly(locked);
  for (QPlainTextEdit* answer : memAnswer) answer->setReadOnly(locked);
  cbAnswers->setEnabled(!locked);
  for (QRadioButton* choice : rb) choice->setEnabled(!locked);
  udQuestionNum->setEnabled(!locked);
  udQuestionsCount->setEnabled(!locked);
  sbAddQuestion->setEnabled(!locked);
}

}  // namespace editor
