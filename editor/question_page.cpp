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
#include "editor/editor_session.h"
#include "editor/field_rules.h"
#include "editor/up_down.h"
#include "shell/choice_button.h"
#include "shell/core_bridge.h"
#include "shell/key_field.h"
#include "shell/picture_button.h"
#include "shell/popup_shortcuts.h"

namespace editor {

namespace {

// The captions of rb1 to rb4 for each entry of cbAnswers.
constexpr int kStyleLetters = 1;  // "A B C D"

const std::array<std::array<QString, 4>, 3> kAnswerStyles{{
    {QString(), QString(), QString(), QString()},
    {QStringLiteral("&A"), QStringLiteral("&B"), QStringLiteral("&C"), QStringLiteral("&D")},
    {QStringLiteral("&1"), QStringLiteral("&2"), QStringLiteral("&3"), QStringLiteral("&4")},
}};

constexpr int kMaxQuestions = static_cast<int>(core::kMaxQuestions);
constexpr QSize kGlyph(22, 22);
constexpr int kNumberWidth = 32;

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

shell::PictureButton* NavigationButton(QWidget* parent, const char* name, const char* hint, const char* art) {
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
  list->addItems({QStringLiteral("-"), QStringLiteral("A B C D"), QStringLiteral("1 2 3 4")});
  list->setCurrentIndex(kStyleLetters);
  return list;
}

}  // namespace

QuestionPage::QuestionPage(EditorSession& session, PageFill& fill, QWidget* parent)
    : QWidget(parent),
      session_(session),
      fill_(fill),
      edtQuestionNum(NumberField(this, QStringLiteral("edtQuestionNum"), QStringLiteral("Otázka č."))),
      udQuestionNum(new UpDown(QStringLiteral("udQuestionNum"), edtQuestionNum, 1, kMaxQuestions, 1, this)),
      sbFirstQuestion(NavigationButton(this, "sbFirstQuestion", "Prvá otázka", ":/art/first.svg")),
      sbPriorQuestion(NavigationButton(this, "sbPriorQuestion", "Predošlá otázka", ":/art/prior.svg")),
      sbNextQuestion(NavigationButton(this, "sbNextQuestion", "Nasledovná otázka", ":/art/next.svg")),
      sbLastQuestion(NavigationButton(this, "sbLastQuestion", "Posledná otázka", ":/art/last.svg")),
      sbAddQuestion(NavigationButton(this, "sbAddQuestion", "Pridať novú otázku", ":/art/add_question.svg")),
      edtQuestionsCount(NumberField(this, QStringLiteral("edtQuestionsCount"), QStringLiteral("Počet otázok"))),
      udQuestionsCount(new UpDown(QStringLiteral("udQuestionsCount"), edtQuestionsCount, 1, kMaxQuestions,
                                  kMaxQuestions, this)),
      cbAnswers(AnswerStyleList(this)),
      memQuestionText(EditBox(this, QStringLiteral("memQuestionText"), QStringLiteral("Text otázky"))),
      choices_(new QButtonGroup(this)) {
  udQuestionNum->hide();

  auto* strip = new QHBoxLayout();
  strip->setSpacing(2);
  const QList<QLabel*> labels = {
      Label(this, QStringLiteral("lblQuestionNum"), QStringLiteral("Otázka č."), edtQuestionNum),
      Label(this, QStringLiteral("lblQuestionsCount"), QStringLiteral("Počet otázok"), edtQuestionsCount),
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
    rb[i] = new shell::ChoiceButton(kAnswerStyles[kStyleLetters][i], this);
    rb[i]->setObjectName(QStringLiteral("rb") + number);
    rb[i]->setAccessibleName(QStringLiteral("Správna odpoveď ") + number);
    rb[i]->setMinimumWidth(44);
    choices_->addButton(rb[i], i);
    memAnswer[i] = EditBox(this, QStringLiteral("memAnswer") + number, QStringLiteral("Odpoveď ") + number);
    answers->addWidget(rb[i], i, 0, Qt::AlignTop);
    answers->addWidget(memAnswer[i], i, 1);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(6);
  layout->addLayout(strip);
  layout->addWidget(memQuestionText, 3);
  layout->addLayout(answers, 8);

  connect(edtQuestionNum, &QLineEdit::textChanged, this, &QuestionPage::QuestionNumChanged);
  connect(edtQuestionsCount, &QLineEdit::textChanged, this, &QuestionPage::QuestionsCountChanged);
  // The counter's arrows store the question on screen before they move.
  connect(udQuestionNum, &UpDown::changing, this, &QuestionPage::SaveQuestion);
  connect(sbFirstQuestion, &QToolButton::clicked, this, [this] { GoToQuestion(1); });
  connect(sbPriorQuestion, &QToolButton::clicked, this, [this] { GoToQuestion(QuestionNum() - 1); });
  connect(sbNextQuestion, &QToolButton::clicked, this, [this] { GoToQuestion(QuestionNum() + 1); });
  connect(sbLastQuestion, &QToolButton::clicked, this, [this] { GoToQuestion(QuestionsCount()); });
  connect(sbAddQuestion, &QToolButton::clicked, this, &QuestionPage::AddQuestion);
  // Choosing the same style again applies it again (to added questions).
  connect(cbAnswers, &QComboBox::activated, this, &QuestionPage::ApplyAnswerStyle);
  // An edit of the question, of an answer or of the choice marks the test
  // modified.
  connect(memQuestionText, &QPlainTextEdit::textChanged, this, &QuestionPage::questionTyped);
  for (int i = 0; i < 4; ++i) {
    connect(memAnswer[i], &QPlainTextEdit::textChanged, this, &QuestionPage::questionTyped);
    connect(rb[i], &QRadioButton::toggled, this, &QuestionPage::questionTyped);
  }
}

void QuestionPage::BindKeys(shell::KeyField& keys, shell::PopupShortcuts& popup) const {
  keys.BindKeyUp(cbAnswers);
  keys.BindKeyUp(memQuestionText);
  for (QPlainTextEdit* answer : memAnswer) keys.BindKeyUp(answer);
  for (QRadioButton* choice : rb) keys.BindKeyUp(choice);
  popup.AddCarrier(memQuestionText);
  keys.BindFocusHandOff(edtQuestionNum);
  keys.BindFocusHandOff(edtQuestionsCount);
}

void QuestionPage::FocusFirst() { memQuestionText->setFocus(Qt::OtherFocusReason); }

void QuestionPage::LabelWith(QLabel* title) const { title->setBuddy(memQuestionText); }

int QuestionPage::QuestionNum() const { return udQuestionNum->Position(); }

int QuestionPage::QuestionsCount() const { return udQuestionsCount->Position(); }

core::QuestionRecord QuestionPage::ShowQuestion(int index) {
  const Showing showing(fill_);
  core::QuestionRecord record =
      core::ParseQuestionRecord(session_.Test().records.at(static_cast<std::size_t>(index)));
  SetBoxText(memQuestionText, shell::DisplayText(record.text));
  ClearChoice();
  for (std::size_t i = 0; i < 4; ++i) {
    rb[i]->setText(QString::fromStdString(record.answers[i].label));
    SetBoxText(memAnswer[i], shell::DisplayText(record.answers[i].text));
  }
  return record;
}

void QuestionPage::QuestionNumChanged() {
  const int number = QuestionNum();
  if (static_cast<int>(session_.Test().records.size()) < number) return;
  const Showing showing(fill_);
  const core::QuestionRecord record = ShowQuestion(number - 1);
  if (const std::optional<int> correct = record.FirstCorrect()) rb[*correct]->setChecked(true);
}

void QuestionPage::ShowCurrentQuestion() { QuestionNumChanged(); }

void QuestionPage::SaveQuestion() {
  const int number = QuestionNum();
  // The record has no escape for its separators: a "{;}" in the question or
  // a ";" in an answer would split it there when it is read back, and the
  // answers would shift against their flags (the trainer would then count
  // another answer as the right one). They are stored as "{,}" and ",".
  std::array<core::Answer, 4> answers;
  for (std::size_t i = 0; i < 4; ++i) {
    answers[i] = {rb[i]->text().toStdString(),
                  BoxText(memAnswer[i]).replace(QLatin1Char(';'), QLatin1Char(',')).toStdString()};
  }
  const QString text = BoxText(memQuestionText).replace(QStringLiteral("{;}"), QStringLiteral("{,}"));
  std::string record = core::BuildQuestionRecord(number, text.toStdString(), answers, SelectedChoice());
  const bool past = static_cast<int>(session_.Test().records.size()) < number;
  session_.StoreQuestion(number, std::move(record));
  if (past) {
    memQuestionText->clear();
    for (QPlainTextEdit* answer : memAnswer) answer->clear();
    ClearChoice();
  }
  emit stored();
}

void QuestionPage::GoToQuestion(int number) {
  {
    // Leafing through the questions is no edit.
    const Showing showing(fill_);
    SaveQuestion();
    // The counter keeps the number within 1 and the number of questions; a
    // changed number shows its question.
    udQuestionNum->SetPosition(number);
  }
  // The focus stays on the button or in the box that moved: a screen reader
  // says which question is shown now.
  emit spoken(QStringLiteral("Otázka č. %1 z %2").arg(QuestionNum()).arg(QuestionsCount()));
}

void QuestionPage::QuestionKey(int key) {
  switch (key) {
    case Qt::Key_Home:
      GoToQuestion(1);
      break;
    case Qt::Key_End:
      GoToQuestion(QuestionsCount());
      break;
    case Qt::Key_Left:
      GoToQuestion(QuestionNum() - 1);
      break;
    case Qt::Key_Right:
      GoToQuestion(QuestionNum() + 1);
      break;
    default:
      break;
  }
}

void QuestionPage::QuestionsCountChanged() {
  // A lower count brings the current number down and shows that question;
  // the question shown before is not stored.
  udQuestionNum->SetMaximum(QuestionsCount());
  emit edited(TestPart::QuestionsCount);
}

void QuestionPage::AddQuestion() {
  const int before = QuestionsCount();
  udQuestionsCount->SetPosition(before + 1);
  // At the most questions the count stays, and so the change handler runs
  // here: the test counts as modified all the same.
  if (QuestionsCount() == before) QuestionsCountChanged();
  GoToQuestion(QuestionsCount());
  memQuestionText->setFocus(Qt::OtherFocusReason);
}

void QuestionPage::ApplyAnswerStyle() {
  {
    const Showing showing(fill_);
    SaveQuestion();
    const int style = cbAnswers->currentIndex();
    std::array<std::string, 4> labels;
    for (std::size_t i = 0; i < 4; ++i) {
      if (style >= 0 && style < static_cast<int>(kAnswerStyles.size())) {
        labels[i] = kAnswerStyles[static_cast<std::size_t>(style)][i].toStdString();
      }
    }
    session_.RelabelAnswers(labels);
    if (QuestionsCount() > 1) {
      // The question on screen is shown afresh from its record, as after
      // leafing to it: caret at the start, nothing to undo.
      memQuestionText->clear();
      for (QPlainTextEdit* answer : memAnswer) answer->clear();
      QuestionNumChanged();
    } else {
      // The only question stays as typed; its buttons take the new labels.
      for (std::size_t i = 0; i < 4; ++i) rb[i]->setText(QString::fromStdString(labels[i]));
    }
  }
  emit edited(TestPart::Question);
}

void QuestionPage::StartNewTest() {
  udQuestionsCount->SetPosition(session_.Test().questionsCount);
  udQuestionNum->SetPosition(1);
  QuestionsCountChanged();
  for (QPlainTextEdit* answer : memAnswer) answer->clear();
  QuestionNumChanged();
  cbAnswers->setCurrentIndex(kStyleLetters);
  ApplyAnswerStyle();
}

void QuestionPage::SetQuestionsCount(int count) {
  udQuestionsCount->SetPosition(count);
  QuestionsCountChanged();
}

void QuestionPage::ShowFirstQuestion() {
  udQuestionNum->SetPosition(1);
  QuestionNumChanged();
}

std::optional<int> QuestionPage::SelectedChoice() const {
  const int checked = choices_->checkedId();
  return checked >= 0 ? std::optional<int>(checked) : std::nullopt;
}

void QuestionPage::ClearChoice() {
  // An exclusive group keeps one button checked; no choice at all needs the
  // group opened for a moment.
  choices_->setExclusive(false);
  for (QRadioButton* choice : rb) choice->setChecked(false);
  choices_->setExclusive(true);
}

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
