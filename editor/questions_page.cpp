/*
 * Lets the author edit the questions and the instructions, working directly on the test in the
 * session. One question is on screen at a time: SaveQuestion turns the boxes into the record with
 * the current number, and ShowQuestion fills them from a record. The counter udQuestionNum drives
 * the page, since a change of its field runs edtQuestionNumChange, which shows the record of the
 * new number. Whoever moves the counter must therefore call SaveQuestion first, or what was typed
 * is lost. Showing objects mark the stretches in which changed boxes are no edit by the author.
 */
#include "editor/questions_page.h"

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
#include "editor/page_host.h"
#include "editor/up_down.h"
#include "shell/picture_button.h"
#include "shell/core_bridge.h"

namespace editor {

namespace {

// The captions of rb1 to rb4 for each entry of cbAnswers.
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

QPlainTextEdit* TextBox(QWidget* parent, const QString& name, const QString& caption) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(name);
  box->setAccessibleName(caption);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Tab moves to the next control instead of writing a tab character into the text.
  box->setTabChangesFocus(true);
  return box;
}

}  // namespace

// The widgets belong to the two content widgets, and the connections live as long as those do.
// Their handlers capture this object, so it must not be destroyed while the content widgets can
// still send signals.
QuestionsPage::QuestionsPage(QWidget* content, QWidget* instructionsContent, PageHost& host,
                             EditorSession& session)
    : host_(host), session_(session) {
  BuildQuestionPage(content);
  BuildInstructionPage(instructionsContent);
}

void QuestionsPage::BuildQuestionPage(QWidget* content) {
  edtQuestionNum = NumberField(content, QStringLiteral("edtQuestionNum"), QStringLiteral("Otázka č."));
  udQuestionNum = new UpDown(QStringLiteral("udQuestionNum"), edtQuestionNum, 1, kMaxQuestions, 1,
                             content);
  // The hidden counter still holds the current number and its limit; QuestionNum reads it, and the
  // navigation moves it.
  udQuestionNum->hide();
  auto button = [content](const char* name, const char* hint, const char* art) {
    return new shell::PictureButton(QString::fromLatin1(name), QString::fromUtf8(hint),
                                    QString::fromLatin1(art), kGlyph, content);
  };
  sbFirstQuestion = button("sbFirstQuestion", "Prvá otázka", ":/art/first.svg");
  sbPriorQuestion = button("sbPriorQuestion", "Predošlá otázka", ":/art/prior.svg");
  sbNextQuestion = button("sbNextQuestion", "Nasledovná otázka", ":/art/next.svg");
  sbLastQuestion = button("sbLastQuestion", "Posledná otázka", ":/art/last.svg");
  sbAddQuestion = button("sbAddQuestion", "Pridať novú otázku", ":/art/add_question.svg");
  // Tab reaches the question buttons and Space presses them, for work
  // without a mouse.
  for (QWidget* each : {static_cast<QWidget*>(sbFirstQuestion), static_cast<QWidget*>(sbPriorQuestion),
                        static_cast<QWidget*>(sbNextQuestion), static_cast<QWidget*>(sbLastQuestion),
                        static_cast<QWidget*>(sbAddQuestion)})
    each->setFocusPolicy(Qt::TabFocus);
  edtQuestionsCount =
      NumberField(content, QStringLiteral("edtQuestionsCount"), QStringLiteral("Počet otázok"));
  udQuestionsCount = new UpDown(QStringLiteral("udQuestionsCount"), edtQuestionsCount, 1,
                                kMaxQuestions, kMaxQuestions, content);
  cbAnswers = new QComboBox(content);
  cbAnswers->setObjectName(QStringLiteral("cbAnswers"));
  cbAnswers->setAccessibleName(QStringLiteral("Odpovede"));
  // The index of an entry selects the row of kAnswerStyles, so both must keep the same order:
  // entry 2, "1 2 3 4", gives the captions "&1" to "&4".
  cbAnswers->addItems({QStringLiteral("-"), QStringLiteral("A B C D"), QStringLiteral("1 2 3 4")});
  cbAnswers->setCurrentIndex(kStyleLetters);

  auto* strip = new QHBoxLayout();
  strip->setSpacing(2);
  strip->addWidget(Label(content, QStringLiteral("lblQuestionNum"), QStringLiteral("Otázka č."),
                         edtQuestionNum));
  strip->addSpacing(4);
  strip->addWidget(edtQuestionNum);
  strip->addSpacing(8);
  for (QWidget* navigation : {sbFirstQuestion, sbPriorQuestion, sbNextQuestion, sbLastQuestion}) {
    strip->addWidget(navigation);
  }
  strip->addSpacing(8);
  strip->addWidget(sbAddQuestion);
  strip->addStretch(1);
  strip->addWidget(Label(content, QStringLiteral("lblQuestionsCount"),
                         QStringLiteral("Počet otázok"), edtQuestionsCount));
  strip->addSpacing(4);
  strip->addWidget(edtQuestionsCount);
  strip->addWidget(udQuestionsCount);
  strip->addSpacing(12);
  strip->addWidget(Label(content, QStringLiteral("lblAnswers"), QStringLiteral("Odpovede"),
                         cbAnswers));
  strip->addSpacing(4);
  strip->addWidget(cbAnswers);

  memQuestionText = TextBox(content, QStringLiteral("memQuestionText"), QStringLiteral("Text otázky"));
  choices_ = new QButtonGroup(content);
  auto* answers = new QGridLayout();
  answers->setHorizontalSpacing(6);
  answers->setVerticalSpacing(4);
  answers->setColumnStretch(1, 1);
  for (int i = 0; i < 4; ++i) {
    const QString number = QString::number(i + 1);
    rb[i] = new QRadioButton(kAnswerStyles[kStyleLetters][i], content);
    rb[i]->setObjectName(QStringLiteral("rb") + number);
    rb[i]->setAccessibleName(QStringLiteral("Správna odpoveď ") + number);
    rb[i]->setMinimumWidth(44);
    // The id is the index of the answer, 0 to 3, which SelectedChoice returns and SaveQuestion
    // passes on as the right answer.
    choices_->addButton(rb[i], i);
    memAnswer[i] = TextBox(content, QStringLiteral("memAnswer") + number,
                           QStringLiteral("Odpoveď ") + number);
    answers->addWidget(rb[i], i, 0, Qt::AlignTop);
    answers->addWidget(memAnswer[i], i, 1);
  }

  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(6);
  layout->addLayout(strip);
  // Spare height is shared in 11 parts, 3 for the question text and 8 for the four answers.
  layout->addWidget(memQuestionText, 3);
  layout->addLayout(answers, 8);

  // Connected only now, because the handlers reach the answer boxes and choice buttons built
  // above, and because the start values should not run them.
  QObject::connect(edtQuestionNum, &QLineEdit::textChanged, content,
                   [this] { edtQuestionNumChange(); });
  QObject::connect(edtQuestionsCount, &QLineEdit::textChanged, content,
                   [this] { edtQuestionsCountChange(); });
  // SaveQuestion stores under the number the counter holds at that moment, so this signal has to
  // arrive before the counter moves.
  QObject::connect(udQuestionNum, &UpDown::changing, content, [this] { udQuestionNumChanging(); });
  QObject::connect(sbFirstQuestion, &QToolButton::clicked, content,
                   [this] { sbFirstQuestionClick(); });
  QObject::connect(sbPriorQuestion, &QToolButton::clicked, content,
                   [this] { sbPriorQuestionClick(); });
  QObject::connect(sbNextQuestion, &QToolButton::clicked, content,
                   [this] { sbNextQuestionClick(); });
  QObject::connect(sbLastQuestion, &QToolButton::clicked, content,
                   [this] { sbLastQuestionClick(); });
  QObject::connect(sbAddQuestion, &QToolButton::clicked, content, [this] { sbAddQuestionClick(); });
  // Choosing the same style again applies it again (to added questions).
  QObject::connect(cbAnswers, &QComboBox::activated, content, [this] { cbAnswersChange(); });
  // An edit of the question, of an answer or of the choice marks the test
  // modified, through the handler the test name has.
  QObject::connect(memQuestionText, &QPlainTextEdit::textChanged, content,
                   [this] { host_.edtTestNameChange(); });
  for (int i = 0; i < 4; ++i) {
    QObject::connect(memAnswer[i], &QPlainTextEdit::textChanged, content,
                     [this] { host_.edtTestNameChange(); });
    QObject::connect(rb[i], &QRadioButton::toggled, content, [this] { host_.edtTestNameChange(); });
  }
}

void QuestionsPage::BuildInstructionPage(QWidget* content) {
  memInstructions = TextBox(content, QStringLiteral("memInstructions"), QStringLiteral("Pokyny pre test"));
  memInstructions->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->addWidget(memInstructions);
  QObject::connect(memInstructions, &QPlainTextEdit::textChanged, content,
                   [this] { memInstructionsChange(); });
}

// Question numbers start at 1 and the records at 0: question 1 is record 0.
int QuestionsPage::QuestionNum() const { return udQuestionNum->Position(); }

int QuestionsPage::QuestionsCount() const { return udQuestionsCount->Position(); }

// Fills the boxes and the labels from the record at `index`, which must exist, and leaves all
// choice buttons unchecked. The right answer is left to the caller, who gets the parsed record
// back for it.
core::QuestionRecord QuestionsPage::ShowQuestion(int index) {
  const Showing showing(host_);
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

void QuestionsPage::edtQuestionNumChange() {
  const int number = QuestionNum();
  // With 3 records and a number of 4 there is nothing to read, and the boxes stay as they are.
  // Without this check ShowQuestion would read past the records.
  if (static_cast<int>(session_.Test().records.size()) < number) return;
  // The guard inside ShowQuestion ends when it returns, but setChecked below fires toggled too, so
  // this one covers both. Coming from GoToQuestion, the guards lie three deep, so Showing has to
  // bear nesting.
  const Showing showing(host_);
  const core::QuestionRecord record = ShowQuestion(number - 1);
  // The page holds one choice at most, so one index is enough: index 2 checks rb3. With no right
  // answer in the record, all buttons stay unchecked.
  if (const std::optional<int> correct = record.FirstCorrect()) rb[*correct]->setChecked(true);
}

// Stores what is on screen under the current number, whichever question the boxes were filled
// from. It has to run before the counter moves, never between the move and the showing of the new
// question.
void QuestionsPage::SaveQuestion() {
  const int number = QuestionNum();
  // The record has no escape for its separators: a "{;}" in the question or
  // a ";" in an answer would split it there when it is read back, and the
  // answers would shift against their flags (the trainer would then count
  // another answer as the right one). They are stored as "{,}" and ",".
  std::array<core::Answer, 4> answers;
  for (std::size_t i = 0; i < 4; ++i) {
    // Only the copy taken from the box is changed: "1;2" is stored as "1,2", while the box keeps
    // what was typed until the question is shown again.
    answers[i] = {rb[i]->text().toStdString(),
                  BoxText(memAnswer[i]).replace(QLatin1Char(';'), QLatin1Char(',')).toStdString()};
  }
  // A lone ";" is no separator in the question text and stays: "a;b" is stored as typed, while
  // "a{;}b" becomes "a{,}b".
  const QString text =
      BoxText(memQuestionText).replace(QStringLiteral("{;}"), QStringLiteral("{,}"));
  std::string record =
      core::BuildQuestionRecord(number, text.toStdString(), answers, SelectedChoice());
  // Worked out before storing, because StoreQuestion changes the records it is compared with.
  const bool past = static_cast<int>(session_.Test().records.size()) < number;
  session_.StoreQuestion(number, std::move(record));
  // The next number may have no record either, and edtQuestionNumChange then leaves the boxes
  // alone. With 3 records, leaving question 4 for 5 stores question 4 and blanks the boxes, so its
  // text does not appear again as question 5.
  if (past) {
    memQuestionText->clear();
    for (QPlainTextEdit* answer : memAnswer) answer->clear();
    ClearChoice();
  }
  host_.Refresh();
}

// All leafing by buttons and keys comes through here. `number` may lie outside the range: previous
// at question 1 asks for 0, the counter stays at 1, and question 1 is announced again.
void QuestionsPage::GoToQuestion(int number) {
  {
    // Leafing through the questions is no edit.
    const Showing showing(host_);
    SaveQuestion();
    // The counter keeps the number within 1 and the number of questions; a
    // changed number shows its question.
    udQuestionNum->SetPosition(number);
  }
  // The focus stays on the button or in the box that moved: a screen reader
  // says which question is shown now.
  host_.Announce(QStringLiteral("Otázka č. %1 z %2").arg(QuestionNum()).arg(QuestionsCount()));
}

void QuestionsPage::sbFirstQuestionClick() { GoToQuestion(1); }

void QuestionsPage::QuestionKey(int key) {
  switch (key) {
    case Qt::Key_Home:
      sbFirstQuestionClick();
      break;
    case Qt::Key_End:
      sbLastQuestionClick();
      break;
    case Qt::Key_Left:
      sbPriorQuestionClick();
      break;
    case Qt::Key_Right:
      sbNextQuestionClick();
      break;
    default:
      break;
  }
}

void QuestionsPage::sbPriorQuestionClick() { GoToQuestion(QuestionNum() - 1); }

void QuestionsPage::sbNextQuestionClick() { GoToQuestion(QuestionNum() + 1); }

void QuestionsPage::sbLastQuestionClick() { GoToQuestion(QuestionsCount()); }

void QuestionsPage::udQuestionNumChanging() { SaveQuestion(); }

// Also called directly by methods that set the count, since the field sends textChanged only when
// its text really changes.
void QuestionsPage::edtQuestionsCountChange() {
  // A lower count brings the current number down and shows that question;
  // the question shown before is not stored.
  udQuestionNum->SetMaximum(QuestionsCount());
  host_.Edited(TestPart::QuestionsCount);
}

void QuestionsPage::sbAddQuestionClick() {
  const int before = QuestionsCount();
  // The count goes up first because it is the maximum of the current number: from 5 questions, the
  // handler raises the maximum to 6, and only then can sbLastQuestionClick reach question 6.
  udQuestionsCount->SetPosition(before + 1);
  // At the most questions the count stays, and so the change handler runs
  // here: the test counts as modified all the same.
  if (QuestionsCount() == before) edtQuestionsCountChange();
  sbLastQuestionClick();
  memQuestionText->setFocus(Qt::OtherFocusReason);
}

// Gives all questions the chosen labels by leafing through them: each is shown, relabelled and
// stored again, with its text and right answer going through the boxes. Numbers up to the count
// are stored even if they had no record before.
void QuestionsPage::cbAnswersChange() {
  {
    const Showing showing(host_);
    // The loop moves the counter, which refills the boxes, so the question on screen is stored
    // before it starts.
    SaveQuestion();
    const int remembered = QuestionNum();
    const int style = cbAnswers->currentIndex();
    for (int number = 1; number <= QuestionsCount(); ++number) {
      udQuestionNum->SetPosition(number);
      ApplyStyle(style);
      SaveQuestion();
    }
    udQuestionNum->SetPosition(remembered);
  }
  // The whole run counts as one edit, reported after the guard has ended.
  host_.Edited(TestPart::Question);
}

// Changes only the captions on screen; SaveQuestion puts them into the record. An index outside
// the table, such as the -1 of a list without a selection, gives empty captions like entry 0.
void QuestionsPage::ApplyStyle(int style) {
  for (std::size_t i = 0; i < 4; ++i) {
    rb[i]->setText(style >= 0 && style < static_cast<int>(kAnswerStyles.size())
                       ? kAnswerStyles[static_cast<std::size_t>(style)][i]
                       : QString());
  }
}

void QuestionsPage::memInstructionsChange() { host_.Edited(TestPart::Instructions); }

// Expects the session to hold the new test already. The handlers are called by hand because a
// counter that already has the wanted number, or a list index set from code, sends no signal that
// would run them. cbAnswersChange begins by storing the boxes, so question 1 is brought up before
// it.
void QuestionsPage::StartNewTest() {
  udQuestionsCount->SetPosition(session_.Test().questionsCount);
  udQuestionNum->SetPosition(1);
  edtQuestionsCountChange();
  for (QPlainTextEdit* answer : memAnswer) answer->clear();
  edtQuestionNumChange();
  cbAnswers->setCurrentIndex(kStyleLetters);
  cbAnswersChange();
  memInstructions->setPlainText(shell::DisplayLines(session_.Test().instructions));
}

void QuestionsPage::SetQuestionsCount(int count) {
  udQuestionsCount->SetPosition(count);
  // Called by hand for the case that the count was the same already; when the number does change,
  // the handler runs twice with the same count.
  edtQuestionsCountChange();
}

// Does not store the question on screen: if question 1 has a record, it replaces whatever the
// boxes hold. A caller that wants to keep typed text must have it stored first. The direct call
// covers the case that the counter stood at 1 already.
void QuestionsPage::ShowFirstQuestion() {
  udQuestionNum->SetPosition(1);
  edtQuestionNumChange();
}

std::optional<int> QuestionsPage::SelectedChoice() const {
  // checkedId() is -1 when no button is checked, which becomes an empty optional and so a record
  // without a right answer.
  const int checked = choices_->checkedId();
  return checked >= 0 ? std::optional<int>(checked) : std::nullopt;
}

void QuestionsPage::ClearChoice() {
  // An exclusive group keeps one button checked; no choice at all needs the
  // group opened for a moment.
  choices_->setExclusive(false);
  for (QRadioButton* choice : rb) choice->setChecked(false);
  choices_->setExclusive(true);
}

// The first, previous, next and last buttons are left enabled, so a locked test can still be
// leafed through; read-only boxes also let their text be selected and copied.
void QuestionsPage::SetLocked(bool locked) {
  memQuestionText->setReadOnly(locked);
  for (QPlainTextEdit* answer : memAnswer) answer->setReadOnly(locked);
  memInstructions->setReadOnly(locked);
  cbAnswers->setEnabled(!locked);
  for (QRadioButton* choice : rb) choice->setEnabled(!locked);
  udQuestionNum->setEnabled(!locked);
  udQuestionsCount->setEnabled(!locked);
  sbAddQuestion->setEnabled(!locked);
}

QList<QWidget*> QuestionsPage::KeyControls() const {
  QList<QWidget*> controls{memInstructions, cbAnswers, memQuestionText};
  for (QPlainTextEdit* answer : memAnswer) controls.append(answer);
  for (QRadioButton* choice : rb) controls.append(choice);
  return controls;
}

QList<QWidget*> QuestionsPage::ReadOnlyFields() const { return {edtQuestionNum, edtQuestionsCount}; }

}  // namespace editor
