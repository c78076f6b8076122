// The editor's question page (showing and storing questions, navigation,
// the number of questions, adding, answer labels, the modified state) and
// its instruction page.

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "core/question_record.h"
#include "editor_test_helpers.h"

namespace {

using namespace editor_test;

// Index i stands for answer i + 1 in both arrays, so their order must stay the same: kChoices[2]
// is the button beside the box kAnswers[2].
const char* const kChoices[] = {"rb1", "rb2", "rb3", "rb4"};
const char* const kAnswers[] = {"memAnswer1", "memAnswer2", "memAnswer3", "memAnswer4"};

// A record whose texts name its question: "Otázka n" and "odpoveď n.1" to
// "odpoveď n.4", answer C correct.
std::string NamedRecord(int n) {
  std::array<core::Answer, 4> answers;
  for (int i = 0; i < 4; ++i) {
    // For n = 4 and i = 2 this gives the label "&C" and the text "odpoveď 4.3". Qt reads the & in
    // a button's text as the mark of its shortcut letter.
    answers[static_cast<std::size_t>(i)] = {"&" + std::string(1, char('A' + i)),
                                            "odpoveď " + std::to_string(n) + "." + std::to_string(i + 1)};
  }
  // The last argument counts answers from 0, so 2 marks the third one; CheckedChoice, which counts
  // from 1, reports the same answer as 3.
  return core::BuildQuestionRecord(n, "Otázka " + std::to_string(n), answers, 2);
}

// Takes the question's number, counted from 1, and reads the list at number - 1. This is the
// stored record: text typed into the page appears here once the editor has stored it, which is
// what many tests below check.
QString Record(Fixture& fx, int number) {
  return QString::fromStdString(State::Questions(fx.window).at(static_cast<std::size_t>(number - 1)));
}

// The text on screen, stored or not; the counterpart of Record.
QString Shown(const Fixture& fx, const char* box) { return fx.Find<QPlainTextEdit>(box)->toPlainText(); }

// toInt gives 0 for an empty or non-numeric field, which can never pass for a question, as those
// start at 1.
int ShownNumber(const Fixture& fx) { return fx.Find<QLineEdit>("edtQuestionNum")->text().toInt(); }

int QuestionsCount(const Fixture& fx) { return fx.Find<QLineEdit>("edtQuestionsCount")->text().toInt(); }

// Counts from 1, so that 0 is free to mean that no button is checked.
int CheckedChoice(const Fixture& fx) {
  for (int i = 0; i < 4; ++i) {
    if (fx.Find<QRadioButton>(kChoices[i])->isChecked()) return i + 1;
  }
  return 0;
}

// The named records of `count` questions.
core::LineList NamedRecords(int count) {
  core::LineList records;
  for (int n = 1; n <= count; ++n) records.push_back(NamedRecord(n));
  return records;
}

// An unmodified test whose questions carry these records (20 named ones by
// default), on the question page with question 1 shown and the caret in its
// text.
void NamedQuestions(Fixture& fx, const core::LineList& records = NamedRecords(20)) {
  // The records go in before the page is opened, so the tests start with nothing to save, and
  // State::Modified or SaveOffered later tells of the test's own steps.
  SavableUnmodifiedTest(fx, records);
  fx.Key(Qt::Key_F5);
  // Tests type straight away and rely on this focus. A failed check leaves just this helper: the
  // calling test runs on, already marked as failed.
  QVERIFY(QApplication::focusWidget() == fx.Find<QWidget>("memQuestionText"));
}



}  // namespace

// The tests act as an author would, by keys, clicks and typing, and then compare three things:
// what the page shows (Shown, ShownNumber, CheckedChoice), what the editor has stored (Record) and
// whether there is something to save (State::Modified, SaveOffered). Most start from
// NamedQuestions, whose texts name their question, so a mixed-up question or answer shows at once.
// Functions ending in _data supply the rows for the test of the same name, which runs once for
// each row with a new Fixture.
class EditorQuestionsTest : public QObject {
  Q_OBJECT

 private slots:
  void pageControls();
  void showsRecordAndChoice();
  void navigationPastEitherEndStoresAndKeeps();
  void steppingThroughAllLeavesSavingDisabled();
  void typingThenAltRightStoresAndStaysModified();
  void questionKeys();
  void altArrowInEitherOrderOfLettingGo_data();
  void altArrowInEitherOrderOfLettingGo();
  void recordOfAnAnsweredQuestion();
  void answerStyles_data();
  void answerStyles();
  void answerStyleOfTheOnlyQuestion();
  void aClickAnywhereOnAChoiceChoosesIt_data();
  void aClickAnywhereOnAChoiceChoosesIt();
  void lineBreaksFoldAndComeBack();
  void answerEditAloneCountsAsChange();
  void loweringKeepsRecordsBeyondCount();
  void counterStopsAtOneAndTwenty();
  void addQuestion_data();
  void addQuestion();
  void recordsAreNumberedByTheirPlaceOnceSeen();
  void instructionsChangeMarksModified();
  void evaluationPageStoresQuestionWithoutChange();
};

void EditorQuestionsTest::pageControls() {
  Fixture fx;
  NewTest(fx);
  fx.Key(Qt::Key_F5);
  // One text serves as both tool tip and accessible name, so a changed hint has to change in both
  // places in the editor.
  const QList<QPair<const char*, QString>> hints{
      {"sbFirstQuestion", QStringLiteral("Prvá otázka")},
      {"sbPriorQuestion", QStringLiteral("Predošlá otázka")},
      {"sbNextQuestion", QStringLiteral("Nasledovná otázka")},
      {"sbLastQuestion", QStringLiteral("Posledná otázka")},
      {"sbAddQuestion", QStringLiteral("Pridať novú otázku")}};
  for (const auto& [name, hint] : hints) {
    auto* button = fx.Find<QToolButton>(name);
    QVERIFY2(button != nullptr && button->isVisible(), name);
    QCOMPARE(button->toolTip(), hint);
    QCOMPARE(button->accessibleName(), hint);
  }
  const QList<QPair<const char*, QString>> labels{
      {"edtQuestionNum", QStringLiteral("Otázka č.")},
      {"edtQuestionsCount", QStringLiteral("Počet otázok")},
      {"cbAnswers", QStringLiteral("Odpovede")}};
  for (const auto& [name, caption] : labels) {
    QWidget* buddy = fx.Find<QWidget>(name);
    bool found = false;
    // The captions are found through their buddy, not by a name of their own. The link matters in
    // itself: it ties the caption to its field for shortcuts and screen readers.
    for (QLabel* label : fx.window.findChildren<QLabel*>()) {
      if (label->buddy() == buddy && label->text() == caption && label->isVisible()) found = true;
    }
    QVERIFY2(found, name);
  }
  auto* styles = fx.Find<QComboBox>("cbAnswers");
  QCOMPARE(styles->count(), 3);
  QCOMPARE(styles->itemText(0), QStringLiteral("-"));
  QCOMPARE(styles->itemText(1), QStringLiteral("A B C D"));
  QCOMPARE(styles->itemText(2), QStringLiteral("1 2 3 4"));
  QVERIFY(!styles->isEditable());
  QVERIFY(fx.Find<QWidget>("udQuestionsCount")->isVisible());
  // The counter for the question number has to exist but stay hidden; questions are changed by the
  // buttons and keys.
  QVERIFY(!fx.Find<QWidget>("udQuestionNum")->isVisible());
  // The read-only numbers hand a click's focus on to the hidden key field
  // and are skipped by Tab.
  for (const char* number : {"edtQuestionNum", "edtQuestionsCount"}) {
    auto* field = fx.Find<QLineEdit>(number);
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
    QTest::mouseClick(field, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("edtKeyUp"));
  }
}

void EditorQuestionsTest::showsRecordAndChoice() {
  Fixture fx;
  core::LineList records = NamedRecords(20);
  // A record flagged "0;0;0;0;" shows no choice; its labels show as stored.
  records[1] = "Q020 2 Bez voľby{;}&1 a;&2 b;&3 c;&4 d;{;}0;0;0;0;{;}";
  // A record with missing delimiters shows empty fields.
  records[2] = "Q020 3 Bez konca";
  // The list counts from 0, so the two odd records above are questions 2 and 3, reached by one and
  // two steps to the right.
  NamedQuestions(fx, records);
  QCOMPARE(Shown(fx, "memQuestionText"), QStringLiteral("Otázka 1"));
  QCOMPARE(Shown(fx, "memAnswer4"), QStringLiteral("odpoveď 1.4"));
  QCOMPARE(CheckedChoice(fx), 3);
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(ShownNumber(fx), 2);
  QCOMPARE(Shown(fx, "memQuestionText"), QStringLiteral("Bez voľby"));
  // Question 1 has just left the third button checked, so 0 here shows that the page clears the
  // old choice and does not merely skip setting a new one.
  QCOMPARE(CheckedChoice(fx), 0);
  QCOMPARE(fx.Find<QRadioButton>("rb2")->text(), QStringLiteral("&2"));
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(Shown(fx, "memQuestionText"), QStringLiteral("Bez konca"));
  QCOMPARE(Shown(fx, "memAnswer1"), QString());
  // The label is emptied too, otherwise "&2" style labels of the question before would seem to
  // belong to this one.
  QCOMPARE(fx.Find<QRadioButton>("rb1")->text(), QString());
  QCOMPARE(CheckedChoice(fx), 0);
}

void EditorQuestionsTest::navigationPastEitherEndStoresAndKeeps() {
  Fixture fx;
  NamedQuestions(fx);
  CaretToEnd();
  Type(QStringLiteral(" upravená"));
  // There is no question before the first, yet the step still has to store what was typed and
  // leave it on screen.
  QTest::mouseClick(fx.Find<QToolButton>("sbPriorQuestion"), Qt::LeftButton);
  QCOMPARE(ShownNumber(fx), 1);
  QCOMPARE(Shown(fx, "memQuestionText"), QStringLiteral("Otázka 1 upravená"));
  QVERIFY(Record(fx, 1).startsWith(QStringLiteral("Q020 1 Otázka 1 upravená{;}")));

  QTest::mouseClick(fx.Find<QToolButton>("sbLastQuestion"), Qt::LeftButton);
  QCOMPARE(ShownNumber(fx), 20);
  FocusOn(fx.Find<QWidget>("memAnswer2"));
  CaretToEnd();
  Type(QStringLiteral("!"));
  QTest::mouseClick(fx.Find<QToolButton>("sbNextQuestion"), Qt::LeftButton);
  QCOMPARE(ShownNumber(fx), 20);
  QCOMPARE(Shown(fx, "memAnswer2"), QStringLiteral("odpoveď 20.2!"));
  // The expected record is the original with one answer replaced, so the comparison also covers
  // the labels, the other answers and the choice. The semicolon in the searched text pins the
  // match to the end of that answer.
  QCOMPARE(Record(fx, 20), QString::fromStdString(NamedRecord(20)).replace(
                               QStringLiteral("odpoveď 20.2;"), QStringLiteral("odpoveď 20.2!;")));
  QCOMPARE(CheckedChoice(fx), 3);
}

void EditorQuestionsTest::steppingThroughAllLeavesSavingDisabled() {
  Fixture fx;
  NamedQuestions(fx);
  // The starting point: if saving were offered already, the same check at the end would prove
  // nothing about the steps.
  QVERIFY(!SaveOffered(fx));
  // Each step stores the question it leaves, so after the loop and the clicks below, records have
  // been written without one edit.
  for (int n = 2; n <= 20; ++n) {
    fx.Key(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(ShownNumber(fx), n);
    QCOMPARE(Shown(fx, "memQuestionText"), QStringLiteral("Otázka %1").arg(n));
  }
  QTest::mouseClick(fx.Find<QToolButton>("sbFirstQuestion"), Qt::LeftButton);
  QTest::mouseClick(fx.Find<QToolButton>("sbLastQuestion"), Qt::LeftButton);
  QTest::mouseClick(fx.Find<QToolButton>("sbPriorQuestion"), Qt::LeftButton);
  // The last question is 20, and one step back from it is 19; the three clicks are checked
  // together by this number.
  QCOMPARE(ShownNumber(fx), 19);
  QVERIFY(!State::Modified(fx.window));
  QVERIFY(!SaveOffered(fx));
  // Storing rewrote every record as it was.
  for (int n = 1; n <= 20; ++n) QCOMPARE(Record(fx, n), QString::fromStdString(NamedRecord(n)));
}

void EditorQuestionsTest::typingThenAltRightStoresAndStaysModified() {
  Fixture fx;
  NamedQuestions(fx);
  CaretToEnd();
  Type(QStringLiteral("?"));
  QVERIFY(State::Modified(fx.window));
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(ShownNumber(fx), 2);
  QVERIFY(Record(fx, 1).startsWith(QStringLiteral("Q020 1 Otázka 1?{;}")));
  // Storing moves the text into the records, not into the file, so the test must still count as
  // modified.
  QVERIFY(State::Modified(fx.window));
  QVERIFY(SaveOffered(fx));
  // Choosing another answer is a change too.
  QTest::mouseClick(fx.Find<QRadioButton>("rb1"), Qt::LeftButton);
  fx.Key(Qt::Key_Left, Qt::AltModifier);
  // Stepping back stored question 2. Its flags were 0;0;1;0; for answer C, and the click on the
  // first button turns them into 1;0;0;0;.
  QVERIFY(Record(fx, 2).endsWith(QStringLiteral("{;}1;0;0;0;{;}")));
  QVERIFY(SaveOffered(fx));
}

void EditorQuestionsTest::questionKeys() {
  Fixture fx;
  NamedQuestions(fx);
  fx.Key(Qt::Key_End, Qt::AltModifier);
  QCOMPARE(ShownNumber(fx), 20);
  fx.Key(Qt::Key_Left, Qt::AltModifier);
  QCOMPARE(ShownNumber(fx), 19);
  fx.Key(Qt::Key_Home, Qt::AltModifier);
  QCOMPARE(ShownNumber(fx), 1);
  // In the question text "Webové stránky" takes Alt+Home; in an answer box
  // the key also reaches the home page.
  QVERIFY(fx.browser.opened.isEmpty());
  FocusOn(fx.Find<QWidget>("memAnswer3"));
  fx.Key(Qt::Key_End, Qt::AltModifier);
  QCOMPARE(ShownNumber(fx), 20);
  fx.Key(Qt::Key_Home, Qt::AltModifier);
  QCOMPARE(ShownNumber(fx), 1);
  // The count is 1, not 2: the first Alt+Home, pressed in the question text, opened nothing, and
  // this one from the answer box did.
  QCOMPARE(fx.browser.opened.size(), 1);
  // Without Alt the arrows edit.
  fx.Key(Qt::Key_Right);
  QCOMPARE(ShownNumber(fx), 1);
  // From the hidden key field Home and End leaf through questions, ← and →
  // through pages.
  fx.Key(Qt::Key_Escape);
  fx.Key(Qt::Key_End);
  QCOMPARE(ShownNumber(fx), 20);
  fx.Key(Qt::Key_Home);
  QCOMPARE(ShownNumber(fx), 1);
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  // The page has changed but the question has not: the same arrow must not do both.
  QCOMPARE(ShownNumber(fx), 1);
  // Leafing and changing pages alone, with no typing, leaves nothing to save.
  QVERIFY(!State::Modified(fx.window));
}

void EditorQuestionsTest::altArrowInEitherOrderOfLettingGo_data() {
  QTest::addColumn<bool>("altLetGoFirst");
  QTest::newRow("arrow let go first") << false;
  QTest::newRow("Alt let go first") << true;
}

void EditorQuestionsTest::altArrowInEitherOrderOfLettingGo() {
  QFETCH(bool, altLetGoFirst);
  Fixture fx;
  NamedQuestions(fx);
  // Kept once and used for all the events below, since the keys are sent to this widget directly.
  QWidget* text = QApplication::focusWidget();
  // Presses and releases are sent one by one to control their order. The modifiers follow the
  // state just before each event: letting go of Alt still carries AltModifier, while an arrow let
  // go after Alt carries none. An editor that looked for Alt when the arrow is released would miss
  // that second case.
  const auto altArrow = [&](Qt::Key arrow) {
    gui_test::PressKey(text, Qt::Key_Alt);
    gui_test::PressKey(text, arrow, Qt::AltModifier);
    if (altLetGoFirst) {
      gui_test::ReleaseKey(text, Qt::Key_Alt, Qt::AltModifier);
      gui_test::ReleaseKey(text, arrow);
    } else {
      gui_test::ReleaseKey(text, arrow, Qt::AltModifier);
      gui_test::ReleaseKey(text, Qt::Key_Alt, Qt::AltModifier);
    }
  };
  altArrow(Qt::Key_Right);
  QCOMPARE(ShownNumber(fx), 2);
  // From 2 straight to 20 and then back to 19, so each of the three steps has its own result and a
  // step lost or taken twice is noticed.
  altArrow(Qt::Key_End);
  QCOMPARE(ShownNumber(fx), 20);
  altArrow(Qt::Key_Left);
  QCOMPARE(ShownNumber(fx), 19);

  // An arrow pressed before Alt is an arrow in the text, whenever Alt comes.
  gui_test::PressKey(text, Qt::Key_Right);
  gui_test::PressKey(text, Qt::Key_Alt);
  gui_test::ReleaseKey(text, Qt::Key_Right, Qt::AltModifier);
  gui_test::ReleaseKey(text, Qt::Key_Alt, Qt::AltModifier);
  // Had the late Alt turned the arrow into a question step, the number would now be 20.
  QCOMPARE(ShownNumber(fx), 19);
}

void EditorQuestionsTest::recordOfAnAnsweredQuestion() {
  Fixture fx;
  SavableUnmodifiedTest(fx);
  fx.Key(Qt::Key_F5);
  auto* styles = fx.Find<QComboBox>("cbAnswers");
  FocusOn(styles);
  // One step down ends at the last of the three styles, so the test opened with "A B C D" chosen.
  fx.Key(Qt::Key_Down);
  QCOMPARE(styles->currentText(), QStringLiteral("1 2 3 4"));
  FocusOn(fx.Find<QWidget>("memQuestionText"));
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(ShownNumber(fx), 3);
  // Typed without selecting anything first: the record compared below holds just this text, so
  // question 3 started out empty.
  Type(QStringLiteral("Koľko je 2+2?"));
  const QString texts[] = {"tri", "štyri", "päť", "šesť"};
  for (int i = 0; i < 4; ++i) {
    FocusOn(fx.Find<QWidget>(kAnswers[i]));
    Type(texts[i]);
  }
  QTest::mouseClick(fx.Find<QRadioButton>("rb2"), Qt::LeftButton);
  FocusOn(fx.Find<QWidget>("memQuestionText"));
  // The step to question 4 is what stores question 3; before it the record would not yet hold the
  // typed texts.
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  // The whole record: number and question, then four answers with their labels, then the flags,
  // split by {;}. The second flag is 1 for the click on rb2.
  QCOMPARE(Record(fx, 3),
           QStringLiteral("Q020 3 Koľko je 2+2?{;}&1 tri;&2 štyri;&3 päť;&4 šesť;{;}0;1;0;0;{;}"));
  // Coming back reads the record into the boxes again, so this checks the way back as well as the
  // way in.
  fx.Key(Qt::Key_Left, Qt::AltModifier);
  QCOMPARE(Shown(fx, "memQuestionText"), QStringLiteral("Koľko je 2+2?"));
  QCOMPARE(Shown(fx, "memAnswer4"), QStringLiteral("šesť"));
  QCOMPARE(CheckedChoice(fx), 2);
  QCOMPARE(fx.Find<QRadioButton>("rb4")->text(), QStringLiteral("&4"));
}

void EditorQuestionsTest::answerStyles_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<QStringList>("labels");
  // Style numbers are positions in cbAnswers. Style 0 has no labels, which is stored as empty
  // strings, not as a missing field.
  QTest::newRow("-") << 0 << QStringList{"", "", "", ""};
  QTest::newRow("A B C D") << 1 << QStringList{"&A", "&B", "&C", "&D"};
  QTest::newRow("1 2 3 4") << 2 << QStringList{"&1", "&2", "&3", "&4"};
}

void EditorQuestionsTest::answerStyles() {
  QFETCH(int, style);
  QFETCH(QStringList, labels);
  Fixture fx;
  NamedQuestions(fx);
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  CaretToEnd();
  Type(QStringLiteral(" a"));  // not stored yet: the style stores it first
  Choose(fx.Find<QComboBox>("cbAnswers"), style);
  // Every record is relabelled, the texts and choices stay.
  for (int n = 1; n <= 20; ++n) {
    const core::QuestionRecord record = core::ParseQuestionRecord(Record(fx, n).toStdString());
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(QString::fromStdString(record.answers[static_cast<std::size_t>(i)].label), labels[i]);
      QCOMPARE(QString::fromStdString(record.answers[static_cast<std::size_t>(i)].text),
               QStringLiteral("odpoveď %1.%2").arg(n).arg(i + 1));
    }
    // Counted from 0, so 2 is still answer C: changing the labels must not move the correct
    // answer.
    QCOMPARE(record.FirstCorrect(), std::optional<int>(2));
    QVERIFY(Record(fx, n).startsWith(QStringLiteral("Q020 %1 ").arg(n)));
  }
  // section with 1, 1 takes the part between the first and second {;}, which is the answers. With
  // style 0 the label is empty but the space after it stays, so the part begins " odpoveď 3.1;".
  QCOMPARE(Record(fx, 3).section(QStringLiteral("{;}"), 1, 1),
           QStringLiteral("%1 odpoveď 3.1;%2 odpoveď 3.2;%3 odpoveď 3.3;%4 odpoveď 3.4;")
               .arg(labels[0], labels[1], labels[2], labels[3]));
  QVERIFY(Record(fx, 3).startsWith(QStringLiteral("Q020 3 Otázka 3 a{;}")));
  // The question being edited is shown again, with its new labels.
  QCOMPARE(ShownNumber(fx), 3);
  QCOMPARE(Shown(fx, "memQuestionText"), QStringLiteral("Otázka 3 a"));
  for (int i = 0; i < 4; ++i) QCOMPARE(fx.Find<QRadioButton>(kChoices[i])->text(), labels[i]);
  QCOMPARE(CheckedChoice(fx), 3);
  QVERIFY(State::Modified(fx.window));
  // Shown afresh, as after leafing to it: caret at the start, nothing to undo.
  auto* text = fx.Find<QPlainTextEdit>("memQuestionText");
  QCOMPARE(text->textCursor().position(), 0);
  QVERIFY(!text->document()->isUndoAvailable());
}

// With one question there is nothing to leaf through: the question stays on
// screen as typed, and only its buttons take the new labels.
void EditorQuestionsTest::answerStyleOfTheOnlyQuestion() {
  Fixture fx;
  NamedQuestions(fx);
  // 19 clicks down from 20 leave one question.
  ClickCounter(fx, "udQuestionsCount", false, 19);
  FocusOn(fx.Find<QWidget>("memQuestionText"));
  CaretToEnd();
  // The typed text holds the very separator that splits a record's parts, so screen and record
  // have to differ here: the screen keeps it as typed.
  Type(QStringLiteral(" {;}"));
  auto* text = fx.Find<QPlainTextEdit>("memQuestionText");
  // Taken after the typing and before the style change, to show that the change does not reload
  // the box: a reload would put the caret at 0 and drop the undo steps.
  const int caret = text->textCursor().position();
  Choose(fx.Find<QComboBox>("cbAnswers"), 2);
  QCOMPARE(Shown(fx, "memQuestionText"), QStringLiteral("Otázka 1 {;}"));
  QCOMPARE(text->textCursor().position(), caret);
  QVERIFY(text->document()->isUndoAvailable());
  // The label comes from the new style although the box beside it was left alone.
  QCOMPARE(fx.Find<QRadioButton>("rb1")->text(), QStringLiteral("&1"));
  // The record holds the separator as it can be stored.
  QVERIFY(Record(fx, 1).startsWith(QStringLiteral("Q020 1 Otázka 1 {,}{;}&1 ")));
}

// The author marks the correct answer by a click on its round button,
// which takes the click anywhere on itself in every answer style: beside
// the mark too, where the label stands (or would stand, without labels).
void EditorQuestionsTest::aClickAnywhereOnAChoiceChoosesIt_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<QString>("where");
  for (const auto& [style, name] :
       {std::pair{0, "-"}, std::pair{1, "A B C D"}, std::pair{2, "1 2 3 4"}}) {
    // Each style is paired with each place, so a place that works only when a label is there fails
    // in the row of style "-".
    for (const char* where : gui_test::kButtonPlaces)
      QTest::addRow("%s %s", name, where) << style << QString::fromLatin1(where);
  }
}

void EditorQuestionsTest::aClickAnywhereOnAChoiceChoosesIt() {
  QFETCH(int, style);
  QFETCH(QString, where);
  Fixture fx;
  NamedQuestions(fx);
  Choose(fx.Find<QComboBox>("cbAnswers"), style);
  // Choosing a style may itself count as a change. Saving first makes sure that the modified state
  // checked below comes from the click.
  SaveAndReturn(fx);
  QCOMPARE(CheckedChoice(fx), 3);
  auto* rb2 = fx.Find<QRadioButton>("rb2");
  // The third answer was checked, so ending at 2 shows that the click both set the new choice and
  // took away the old one.
  gui_test::ClickButtonAt(rb2, where);
  QCOMPARE(CheckedChoice(fx), 2);
  QVERIFY(State::Modified(fx.window));
  // The choice is the question's: leafing away and back keeps it.
  FocusOn(fx.Find<QWidget>("memQuestionText"));
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  fx.Key(Qt::Key_Left, Qt::AltModifier);
  QCOMPARE(CheckedChoice(fx), 2);
}

void EditorQuestionsTest::lineBreaksFoldAndComeBack() {
  Fixture fx;
  NamedQuestions(fx);
  auto* text = fx.Find<QPlainTextEdit>("memQuestionText");
  // Selecting all first makes the typed text replace the old one instead of joining it.
  text->selectAll();
  Type(QStringLiteral("Prvý riadok\nDruhý riadok"));
  FocusOn(fx.Find<QWidget>("memAnswer1"));
  fx.Find<QPlainTextEdit>("memAnswer1")->selectAll();
  Type(QStringLiteral("áno\nnie"));
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  // A record is a single line, so each line break is stored as |, in the question and in the
  // answers alike.
  QVERIFY(Record(fx, 1).startsWith(QStringLiteral("Q020 1 Prvý riadok|Druhý riadok{;}&A áno|nie;")));
  fx.Key(Qt::Key_Left, Qt::AltModifier);
  QCOMPARE(Shown(fx, "memQuestionText"), QStringLiteral("Prvý riadok\nDruhý riadok"));
  QCOMPARE(Shown(fx, "memAnswer1"), QStringLiteral("áno\nnie"));
  // Two blocks mean that | came back as a real line break in the box.
  QCOMPARE(text->blockCount(), 2);
}

void EditorQuestionsTest::answerEditAloneCountsAsChange() {
  Fixture fx;
  NamedQuestions(fx);
  FocusOn(fx.Find<QWidget>("memAnswer2"));
  CaretToEnd();
  Type(QStringLiteral("x"));
  QVERIFY(State::Modified(fx.window));
  // The question text is untouched, so both checks rest on the answer box alone.
  QVERIFY(SaveOffered(fx));
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(ShownNumber(fx), 2);
  QVERIFY(State::Modified(fx.window));
  QVERIFY(Record(fx, 1).contains(QStringLiteral("&B odpoveď 1.2x;")));
  // The change question protects it.
  FocusOn(fx.Find<QWidget>("memQuestionText"));
  // The answer has to be set before Ctrl+N, because the question is asked while that key is being
  // handled.
  fx.dialogs.answers = {shell::Answer::Cancel};
  fx.Key(Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QVERIFY(Record(fx, 1).contains(QStringLiteral("&B odpoveď 1.2x;")));
  // Cancel must leave everything as it was: the record, checked above, and the page the author was
  // on.
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
}

void EditorQuestionsTest::loweringKeepsRecordsBeyondCount() {
  Fixture fx;
  NamedQuestions(fx);
  // Seven steps from question 1 lead to question 8, which the lower count will leave out.
  for (int i = 0; i < 7; ++i) fx.Key(Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(ShownNumber(fx), 8);
  CaretToEnd();
  Type(QStringLiteral(" upravená"));
  // 15 clicks down from 20 leave 5. Question 8 is on screen with unstored text at this moment, so
  // the editor has to store it before it moves away.
  ClickCounter(fx, "udQuestionsCount", false, 15);
  QCOMPARE(QuestionsCount(fx), 5);
  // Question 8 is now beyond the count, so the page falls back to the last question that is left.
  QCOMPARE(ShownNumber(fx), 5);
  QCOMPARE(Shown(fx, "memQuestionText"), QStringLiteral("Otázka 5"));
  QVERIFY(State::Modified(fx.window));
  // No step goes beyond the count now.
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(ShownNumber(fx), 5);
  // The records stay, with what the author typed into question 8 before
  // lowering the number.
  QCOMPARE(int(State::Questions(fx.window).size()), 20);
  for (int n = 6; n <= 20; ++n) {
    QString record = QString::fromStdString(NamedRecord(n));
    // Only record 8 was edited. The {;} in the searched text ties the change to the end of the
    // question text.
    if (n == 8) record.replace(QStringLiteral("Otázka 8{;}"), QStringLiteral("Otázka 8 upravená{;}"));
    QCOMPARE(Record(fx, n), record);
  }

  ClickCounter(fx, "udQuestionsCount", true, 3);
  QCOMPARE(QuestionsCount(fx), 8);
  // Raising the count brings questions back within reach but does not move the author from
  // question 5.
  QCOMPARE(ShownNumber(fx), 5);
  for (int n = 6; n <= 8; ++n) {
    fx.Key(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(ShownNumber(fx), n);
    // For n = 8 the expected text is "Otázka 8 upravená", so the edit made before lowering has to
    // come back with its question.
    QCOMPARE(Shown(fx, "memQuestionText"),
             QStringLiteral("Otázka %1").arg(n) + (n == 8 ? QStringLiteral(" upravená") : QString()));
    QCOMPARE(CheckedChoice(fx), 3);
  }
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(ShownNumber(fx), 8);
}

void EditorQuestionsTest::counterStopsAtOneAndTwenty() {
  Fixture fx;
  NamedQuestions(fx);
  ClickCounter(fx, "udQuestionsCount", true, 1);
  QCOMPARE(QuestionsCount(fx), 20);
  // A click that cannot raise the count changes nothing, so there must be nothing to save either.
  QVERIFY(!State::Modified(fx.window));
  // 19 clicks reach 1, and the two left over must not take the count to 0 or below.
  ClickCounter(fx, "udQuestionsCount", false, 21);
  QCOMPARE(QuestionsCount(fx), 1);
  QCOMPARE(ShownNumber(fx), 1);
  // With one question the last is also the first, so Alt+End has nowhere to go, even though 20
  // records are still held.
  fx.Key(Qt::Key_End, Qt::AltModifier);
  QCOMPARE(ShownNumber(fx), 1);
  QCOMPARE(int(State::Questions(fx.window).size()), 20);
}

void EditorQuestionsTest::addQuestion_data() {
  QTest::addColumn<int>("lowerBy");
  QTest::addColumn<bool>("keptRecord");
  QTest::addColumn<int>("count");
  QTest::newRow("at 20 only goes to 20") << 0 << true << 20;
  // Lowered by 8, the count is 12, and adding makes it 13. Here record 13 still exists and is
  // shown; in the next row the test was opened with 12 records, so a new one has to be made.
  QTest::newRow("a kept record comes back") << 8 << true << 13;
  QTest::newRow("a new empty record") << 8 << false << 13;
}

void EditorQuestionsTest::addQuestion() {
  QFETCH(int, lowerBy);
  QFETCH(bool, keptRecord);
  QFETCH(int, count);
  Fixture fx;
  // A lower number of questions keeps the records beyond it; an opened test
  // of 12 questions has none.
  NamedQuestions(fx, NamedRecords(keptRecord ? 20 : 20 - lowerBy));
  if (keptRecord) ClickCounter(fx, "udQuestionsCount", false, lowerBy);
  // Lowering the count is a change. It is saved here so that the modified state checked after the
  // click comes from adding; in the rows without lowering there is nothing to save.
  if (State::Modified(fx.window)) SaveAndReturn(fx);
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  CaretToEnd();
  // Gives question 2 a text of its own, so that the check of its record below shows that adding
  // does not lose it.
  Type(QStringLiteral("!"));
  SaveAndReturn(fx);  // the question page shows question 2 still
  QTest::mouseClick(fx.Find<QToolButton>("sbAddQuestion"), Qt::LeftButton);
  QCOMPARE(QuestionsCount(fx), count);
  QCOMPARE(ShownNumber(fx), count);
  // This holds in the row at 20 as well: the count stays 20 there, yet the test is marked as
  // modified.
  QVERIFY(State::Modified(fx.window));
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("memQuestionText"));
  QVERIFY(Record(fx, 2).startsWith(QStringLiteral("Q020 2 Otázka 2!{;}")));
  // Kept records are reused, so their number stays 20; without them one is added to the 12.
  QCOMPARE(int(State::Questions(fx.window).size()), keptRecord ? 20 : 13);
  if (keptRecord) {
    QCOMPARE(Shown(fx, "memQuestionText"), QStringLiteral("Otázka %1").arg(count));
    QCOMPARE(CheckedChoice(fx), 3);
  } else {
    QCOMPARE(Shown(fx, "memQuestionText"), QString());
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(Shown(fx, kAnswers[i]), QString());
      // The labels are empty too, although the questions before it carry A to D: a new record does
      // not take over their style.
      QCOMPARE(fx.Find<QRadioButton>(kChoices[i])->text(), QString());
    }
    QCOMPARE(CheckedChoice(fx), 0);
  }
}

// A question added to an opened test, or one whose record names another
// place, is saved numbered by its place once the author has seen it; a
// record beyond those the author saw stays as it was read.
void EditorQuestionsTest::recordsAreNumberedByTheirPlaceOnceSeen() {
  Fixture fx;
  core::LineList records = NamedRecords(5);
  // Apart from the wrong number 9, this record flags two answers as correct, 0;1;0;1;. The page
  // can show one choice, so storing it leaves 0;1;0;0;.
  records[2] = "Q020 9 Inde{;}&A a;&B b;&C c;&D d;{;}0;1;0;1;{;}";
  records[3] = "Q020 8 Nevidená{;}&A a;&B b;&C c;&D d;{;}1;0;0;0;{;}";
  NamedQuestions(fx, records);
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  fx.Key(Qt::Key_Right, Qt::AltModifier);  // question 3 seen
  // Adding goes from question 3 straight to 6, so questions 4 and 5 are never shown. Leafing there
  // one by one would store question 4 and spoil what the test is about.
  QTest::mouseClick(fx.Find<QToolButton>("sbAddQuestion"), Qt::LeftButton);
  QCOMPARE(ShownNumber(fx), 6);
  QVERIFY(State::Modified(fx.window));
  fx.Key(Qt::Key_S, Qt::ControlModifier);
  QVERIFY(!State::Modified(fx.window));
  // Read from the saved file, not from the editor's memory, since the numbers matter as they are
  // written.
  const QStringList saved = PlainLines(fx.window.Session().FilePath());
  // indexOf gives -1 when the heading is missing, which becomes 0 here and fails the next check;
  // otherwise first is the line after the heading.
  const qsizetype first = saved.indexOf(QStringLiteral("[Questions]")) + 1;
  QVERIFY(first > 0);
  // Record 3 was seen, so its 9 became 3; record 4 was not, so its 8 stays. The added question is
  // written with number 6, empty texts, the space between each empty label and text, and no answer
  // flagged.
  QCOMPARE(saved.mid(first, 6),
           (QStringList{QString::fromStdString(NamedRecord(1)), QString::fromStdString(NamedRecord(2)),
                        QStringLiteral("Q020 3 Inde{;}&A a;&B b;&C c;&D d;{;}0;1;0;0;{;}"),
                        QStringLiteral("Q020 8 Nevidená{;}&A a;&B b;&C c;&D d;{;}1;0;0;0;{;}"),
                        QString::fromStdString(NamedRecord(5)),
                        QStringLiteral("Q020 6 {;} ; ; ; ;{;}0;0;0;0;{;}")}));
}

void EditorQuestionsTest::instructionsChangeMarksModified() {
  Fixture fx;
  SavableUnmodifiedTest(fx);
  fx.Key(Qt::Key_F4);
  auto* instructions = fx.Find<QPlainTextEdit>("memInstructions");
  QCOMPARE(instructions->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  FocusOn(instructions);
  // Opening the page and putting the caret in the box must not count as a change; the typing that
  // follows must.
  QVERIFY(!SaveOffered(fx));
  Type(QStringLiteral("Čas: 10 minút."));
  QVERIFY(State::Modified(fx.window));
  QVERIFY(SaveOffered(fx));
  // Long instructions are not cut.
  instructions->insertPlainText(QString(6000, QLatin1Char('x')));
  // The 6000 inserted characters come on top of the typed sentence, so a box limited to 6000 would
  // fail here.
  QVERIFY(instructions->toPlainText().size() > 6000);
}

void EditorQuestionsTest::evaluationPageStoresQuestionWithoutChange() {
  Fixture fx;
  NamedQuestions(fx);
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  CaretToEnd();
  Type(QStringLiteral("?"));
  // The test saved with this text on screen.
  SaveAndReturn(fx);
  fx.Key(Qt::Key_F6);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  QVERIFY(!State::Modified(fx.window));
  QVERIFY(!SaveOffered(fx));
  // The typed ? is in the record, so the checks above do not pass merely because the text was
  // lost.
  QVERIFY(Record(fx, 2).startsWith(QStringLiteral("Q020 2 Otázka 2?{;}")));
}

// QTEST_MAIN sets up the QApplication that the windows, focus and key events of these tests depend
// on.
QTEST_MAIN(EditorQuestionsTest)
#include "editor_questions_test.moc"
