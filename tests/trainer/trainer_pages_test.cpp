// The trainer's pages, each made alone, without the window: the values put
// in, what the page shows and what a screen reader gets of it, and the
// pupil's keys and clicks coming out as the page's signals.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

#include "access_probe.h"
#include "test_seams.h"
#include "trainer/info_page.h"
#include "trainer/instructions_page.h"
#include "trainer/question_page.h"
#include "trainer/results_page.h"
#include "trainer/review_page.h"

namespace {

using gui_test::AccessDescription;
using gui_test::AccessName;

// Shows `page` as a window of its own and gives it the keys.
bool ShowAlone(QWidget& page) {
  // Every page gets the same 600 by 420 size, so a test that needs an overflowing text can rely on
  // a small window: the scrolling test fills it with far more lines than fit.
  page.resize(600, 420);
  page.show();
  page.activateWindow();
  // QApplication::focusWidget() and the keys sent to it depend on an active window, so the wait
  // comes before any focus check. False means the window did not become active in time; callers
  // wrap the call in QVERIFY, which ends that test at once.
  return QTest::qWaitForWindowActive(&page);
}

// Searches the whole tree below `page` by objectName and by type T, so the widgets' object names
// are part of what these tests hold fixed. The result is null when no widget has both the name and
// the type.
template <typename T>
T* Child(const QWidget& page, const char* name) {
  return page.findChild<T*>(QString::fromLatin1(name));
}

// `label` must name an existing QLabel of the page, as the found pointer is used directly.
QString Text(const QWidget& page, const char* label) {
  return Child<QLabel>(page, label)->text();
}

// A question whose answers are labelled "&A".."&D" and read "a n".."d n".
core::QuestionRecord Question(const std::string& text) {
  // The answers array counts from 0, while the pages and SelectedAnswer() count answers from 1:
  // answers[2] is answer 3, with the label "&C" and the text "c odpoveď".
  core::QuestionRecord question;
  question.text = text;
  for (int i = 0; i < 4; ++i) {
    const char letter = static_cast<char>('A' + i);
    // Adding 32 turns an ASCII capital into its small letter: 'B' is 66, and 98 is 'b'. The "&" is
    // Qt's mark for a mnemonic, which a button keeps in its text() but does not draw.
    question.answers[static_cast<std::size_t>(i)] = {
        std::string("&") + letter, std::string(1, static_cast<char>(letter + 32)) + " odpoveď"};
  }
  return question;
}

}  // namespace

// Qt Test runs the private slots as test functions, and a slot whose name ends in _data fills the
// table for the function of the same name. Each test makes its own page, so no test depends on
// what another one left behind.
class TrainerPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void infoPageShowsTheTenValues();
  void instructionsShowTheLinesAndAskForTheRunByKeys_data();
  void instructionsShowTheLinesAndAskForTheRunByKeys();
  void questionPageShowsAQuestionForEyesAndEars();
  void questionPageKeysChooseAndConfirm();
  void questionPageCtrlPressConfirmsWithoutChoosing();
  void numberStripHandsTheFocusBackToTheAnswers();
  void resultsOfAFullRunAndOfAPractice_data();
  void resultsOfAFullRunAndOfAPractice();
  void reviewMarksTheAnswersInWordsAndColours();
  void reviewBoxTellsItsKeysAndScrollsFromElsewhere();
};

void TrainerPagesTest::infoPageShowsTheTenValues() {
  trainer::TestInfoPage page;
  core::TestInfo info;
  info.fileName = "zemepis";
  info.version = "1.0";
  info.idt = "0.0";
  info.type = "00110000";
  info.author = "Ján Novák";
  info.name = "Pohoria";
  // The CR LF goes in as it may stand in a test's text; the label must show it as a single "\n".
  info.description = "Prvý\r\ndruhý";
  info.comment = "Pre 5. ročník";
  info.verified = "Zentavo 1.0";
  info.verifyKey = "";
  page.Show(info);
  // Nine of the ten values are compared here by their label's text. The tenth, lblTestVerifyKey1,
  // is only checked below for being hidden.
  const QList<QPair<const char*, QString>> shown{{"lblTestName1", "Pohoria"},
                                                 {"lblTestDescription1", "Prvý\ndruhý"},
                                                 {"lblTestFile1", "zemepis"},
                                                 {"lblTestVersion1", "1.0"},
                                                 {"lblTestAuthors1", "Ján Novák"},
                                                 {"lblTestComment1", "Pre 5. ročník"},
                                                 {"lblTestID1", "0.0"},
                                                 {"lblTestType1", "00110000"},
                                                 {"lblTestVerified1", "Zentavo 1.0"}};
  for (const auto& [name, text] : shown) QCOMPARE(Text(page, name), text);
  // Six rows are shown, each value named by its title; the checks' values
  // are held hidden.
  for (const char* name : {"lblTestName1", "lblTestDescription1", "lblTestFile1", "lblTestVersion1",
                           "lblTestAuthors1", "lblTestComment1"}) {
    auto* value = Child<QLabel>(page, name);
    // The page itself is never shown in this test, so isVisible() would be false for every label.
    // isVisibleTo(&page) asks instead whether the label would appear once the page does.
    QVERIFY2(value->isVisibleTo(&page), name);
    // A title is found by the value's object name plus "Title", and must have the value as its
    // buddy. Renaming one label of a pair without the other breaks this check.
    QCOMPARE(Child<QLabel>(page, qPrintable(QString::fromLatin1(name) + "Title"))->buddy(), value);
  }
  for (const char* name : {"lblTestID1", "lblTestType1", "lblTestVerified1", "lblTestVerifyKey1"})
    QVERIFY2(!Child<QLabel>(page, name)->isVisibleTo(&page), name);
  // The accessible name is expected to be the value's own text, not that of the title that has it
  // as a buddy.
  QCOMPARE(AccessName(Child<QLabel>(page, "lblTestName1")), QStringLiteral("Pohoria"));
}

// Each row is one key and the signal it must bring: both Enters and → ask for the run, ← asks for
// the test information, and ↓ asks for neither. The column names and types must match the QFETCH
// lines of the test, which is why the keys are stored as int.
void TrainerPagesTest::instructionsShowTheLinesAndAskForTheRunByKeys_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("start");
  QTest::addColumn<bool>("testInfo");
  QTest::newRow("Enter") << int(Qt::Key_Return) << true << false;
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << false;
  QTest::newRow("→") << int(Qt::Key_Right) << true << false;
  QTest::newRow("←") << int(Qt::Key_Left) << false << true;
  QTest::newRow("↓ only moves") << int(Qt::Key_Down) << false << false;
}

void TrainerPagesTest::instructionsShowTheLinesAndAskForTheRunByKeys() {
  QFETCH(int, key);
  QFETCH(bool, start);
  QFETCH(bool, testInfo);
  trainer::InstructionsPage page;
  // Three entries make four lines: the entries are joined by "\n", the empty one stays as an empty
  // line, and the CR LF inside the last one becomes a line break of its own.
  page.Show({"Odpovedajte pozorne.", "", "Veľa\r\nšťastia!"});
  QPlainTextEdit* box = page.Box();
  QCOMPARE(box->objectName(), QStringLiteral("memInstructions"));
  QCOMPARE(box->toPlainText(), QStringLiteral("Odpovedajte pozorne.\n\nVeľa\nšťastia!"));
  QVERIFY(box->isReadOnly());
  QVERIFY(ShowAlone(page));
  box->setFocus();
  // The spies are attached after the page is shown and the box has the focus, so they count only
  // what the keys below cause.
  QSignalSpy starts(&page, &trainer::InstructionsPage::startRequested);
  QSignalSpy infos(&page, &trainer::InstructionsPage::testInfoRequested);
  // A release whose press went elsewhere does nothing.
  gui_test::ReleaseKey(box, Qt::Key(key));
  // Counts cannot be negative, so a sum of 0 proves that neither signal was sent.
  QCOMPARE(starts.count() + infos.count(), 0);
  // keyClick sends a press and then its release, the complete pair that the lone release above
  // lacked.
  QTest::keyClick(box, Qt::Key(key));
  QCOMPARE(starts.count(), start ? 1 : 0);
  QCOMPARE(infos.count(), testInfo ? 1 : 0);
}

void TrainerPagesTest::questionPageShowsAQuestionForEyesAndEars() {
  trainer::QuestionPage page;
  // The page is on screen and active before Show() is called, so that the focus Show() gives to
  // the first answer can be observed at the end.
  QVERIFY(ShowAlone(page));
  // The first argument is an index from 0 and the second the number of questions: 2 and 5 give
  // "3." on screen, "z 5" as its description and "Otázka 3 z 5" on each answer.
  page.Show(2, 5, Question("Ktorá rieka je najdlhšia?"));
  QCOMPARE(Text(page, "lblQuestionNum"), QStringLiteral("Otázka č."));
  QCOMPARE(Text(page, "lblQuestionNum1"), QStringLiteral("3."));
  QCOMPARE(Text(page, "lblQuestionText"), QStringLiteral("Ktorá rieka je najdlhšia?"));
  QCOMPARE(AccessDescription(Child<QLabel>(page, "lblQuestionNum1")), QStringLiteral("z 5"));
  for (int i = 1; i <= 4; ++i) {
    auto* button = Child<QRadioButton>(page, qPrintable(QStringLiteral("rb%1").arg(i)));
    const QString letter(QChar(u'A' + i - 1));
    // The button shows only its letter, mnemonic mark included, and the answer stands in a
    // separate label. A screen reader would hear just a letter, so the accessible name joins both
    // without the "&": "B: b odpoveď" for i = 2.
    QCOMPARE(button->text(), "&" + letter);
    const QString answer = letter.toLower() + QStringLiteral(" odpoveď");
    QCOMPARE(Text(page, qPrintable(QStringLiteral("lblAnswer%1").arg(i))), answer);
    QCOMPARE(AccessName(button), letter + QStringLiteral(": ") + answer);
    QCOMPARE(AccessDescription(button), QStringLiteral("Otázka 3 z 5"));
    // The question is the answers' label.
    QVERIFY(gui_test::Related(button, QAccessible::Label)
                .contains(Child<QLabel>(page, "lblQuestionText")));
  }
  // A new question comes with nothing selected and the focus on its first
  // answer.
  QCOMPARE(page.SelectedAnswer(), 0);
  // Focus and selection are separate here: rb1 has the focus while SelectedAnswer() is still 0, so
  // an Enter pressed right away cannot pass for a choice of the first answer.
  QCOMPARE(QApplication::focusWidget(), Child<QWidget>(page, "rb1"));
}

void TrainerPagesTest::questionPageKeysChooseAndConfirm() {
  trainer::QuestionPage page;
  QVERIFY(ShowAlone(page));
  page.Show(0, 2, Question("Otázka"));
  QSignalSpy confirms(&page, &trainer::QuestionPage::confirmRequested);
  // The rows build on each other, since every press starts from the selection the one before it
  // left. The plain 3 must therefore keep answer 2 from the keypad row above it; moving that row
  // changes what it has to expect.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int selected;
  } keys[] = {{Qt::Key_C, Qt::NoModifier, 3},     {Qt::Key_A, Qt::NoModifier, 1},
              {Qt::Key_4, Qt::KeypadModifier, 4}, {Qt::Key_2, Qt::KeypadModifier, 2},
              {Qt::Key_3, Qt::NoModifier, 2},  // the digits above the letters choose nothing
              {Qt::Key_D, Qt::NoModifier, 4}};
  for (const auto& press : keys) {
    // The key goes to whichever widget has the focus at that moment. The focus moves with the
    // selection, so this also proves that the keys work from every answer and not from the first
    // alone.
    QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers);
    QCOMPARE(page.SelectedAnswer(), press.selected);
    QCOMPARE(QApplication::focusWidget(),
             Child<QWidget>(page, qPrintable(QStringLiteral("rb%1").arg(press.selected))));
  }
  // Six presses that choose or do nothing must not have asked for a confirmation.
  QCOMPARE(confirms.count(), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(confirms.count(), 1);
  // The page asks again at every Enter, even with the same answer still selected; it does not
  // remember that it has already asked.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(confirms.count(), 2);
  QCOMPARE(page.SelectedAnswer(), 4);  // confirming is the window's work
}

void TrainerPagesTest::questionPageCtrlPressConfirmsWithoutChoosing() {
  trainer::QuestionPage page;
  QVERIFY(ShowAlone(page));
  page.Show(0, 2, Question("Otázka"));
  // Answer 2 is chosen first, so that a Ctrl click which wrongly selected rb4 would show as 4
  // below.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);
  QSignalSpy confirms(&page, &trainer::QuestionPage::confirmRequested);
  // The point near the left edge aims at the button's mark and letter. Without a point mouseClick
  // uses the widget's centre, which in a wide radio button may lie outside the part that reacts.
  QTest::mouseClick(Child<QWidget>(page, "rb4"), Qt::LeftButton, Qt::ControlModifier,
                    QPoint(5, 10));
  QCOMPARE(confirms.count(), 1);
  QCOMPARE(page.SelectedAnswer(), 2);
  // A plain click chooses.
  QTest::mouseClick(Child<QWidget>(page, "rb3"), Qt::LeftButton, {}, QPoint(5, 10));
  QCOMPARE(page.SelectedAnswer(), 3);
  // Still 1, the count from the Ctrl click: a plain click chooses without confirming.
  QCOMPARE(confirms.count(), 1);
}

void TrainerPagesTest::numberStripHandsTheFocusBackToTheAnswers() {
  trainer::QuestionPage page;
  QVERIFY(ShowAlone(page));
  page.Show(0, 2, Question("Otázka"));
  QWidget* strip = page.NumberStrip();
  QCOMPARE(strip->objectName(), QStringLiteral("pnlQuestionsNavBar"));
  // Qt::TabFocus lets the strip take the focus by Tab but not by a mouse click.
  QCOMPARE(strip->focusPolicy(), Qt::TabFocus);
  // To the first answer, or to the last when the first is selected; the
  // answer that gets the focus is selected.
  strip->setFocus(Qt::TabFocusReason);
  // Show() left nothing selected, so the strip hands the focus to rb1. Unlike the focus given by
  // Show(), this one selects the answer too.
  QCOMPARE(QApplication::focusWidget(), Child<QWidget>(page, "rb1"));
  QCOMPARE(page.SelectedAnswer(), 1);
  strip->setFocus(Qt::TabFocusReason);
  QCOMPARE(QApplication::focusWidget(), Child<QWidget>(page, "rb4"));
  QCOMPARE(page.SelectedAnswer(), 4);
  // FocusAnswers() follows the same rule as the strip: answer 4 is selected, not the first, so the
  // focus goes to rb1. Over the whole test the selection runs 0, 1, 4, 1.
  page.FocusAnswers();
  QCOMPARE(QApplication::focusWidget(), Child<QWidget>(page, "rb1"));
  QCOMPARE(page.SelectedAnswer(), 1);
}

void TrainerPagesTest::resultsOfAFullRunAndOfAPractice_data() {
  QTest::addColumn<bool>("practice");
  QTest::addColumn<QString>("wrongList");
  QTest::addColumn<QString>("score");
  QTest::addColumn<QString>("errors");
  QTest::addColumn<QString>("note");
  QTest::addColumn<QString>("spoken");
  // The list of wrong questions is passed on with its closing "; ", and the page puts it unchanged
  // after its own sentence, on screen and in the spoken text.
  QTest::newRow("full run, two wrong")
      << false << "2; 5; "
      << "3"
      << "Chybne boli zodpovedané otázky č.: 2; 5; "
      << "Odpovede si môžete prezrieť (O) a chybné otázky precvičiť (P)."
      << "Skóre: 3. Známka: 2. Hodnotenie: Veľmi dobre. Chybne boli zodpovedané otázky č.: 2; 5; ";
  // Score, grade and interpretation are the same as in the row above; only the list differs. The
  // page thus picks the error sentence and the note by the list and does not judge the score.
  QTest::newRow("full run, all right")
      << false << ""
      << "3"
      << "Všetky otázky boli zodpovedané správne."
      << "Nie je čo precvičovať: všetky odpovede sú správne."
      << "Skóre: 3. Známka: 2. Hodnotenie: Veľmi dobre. Všetky otázky boli zodpovedané správne.";
  // In a practice the score reads "1 z 2", and the spoken text leaves out grade and interpretation
  // just as the page hides them. The last sentence of the note depends on whether wrong questions
  // remain.
  QTest::newRow("practice, one still wrong")
      << true << "5; "
      << "1 z 2"
      << "Chybne boli zodpovedané otázky č.: 5; "
      << "Precvičovanie chybných otázok, počet otázok: 2; správne 1 z 2. Známka sa dáva len za "
         "celý test. "
         "Zvyšné chybné otázky môžete precvičiť znova (P)."
      << "Skóre: 1 z 2. Chybne boli zodpovedané otázky č.: 5; ";
  QTest::newRow("practice, all cleared") << true << ""
                                         << "2 z 2"
                                         << "Všetky otázky boli zodpovedané správne."
                                         << "Precvičovanie chybných otázok, počet otázok: 2; "
                                            "správne 2 z 2. Známka sa dáva len za celý test. "
                                            "Chybné otázky sú zvládnuté."
                                         << "Skóre: 2 z 2. Všetky otázky boli zodpovedané správne.";
}

void TrainerPagesTest::resultsOfAFullRunAndOfAPractice() {
  QFETCH(bool, practice);
  QFETCH(QString, wrongList);
  QFETCH(QString, score);
  QFETCH(QString, errors);
  QFETCH(QString, note);
  QFETCH(QString, spoken);
  trainer::ResultsPage page;
  QCOMPARE(page.SpokenText(), QString());  // nothing evaluated yet
  if (practice) {
    // The number of right answers is taken from the row's score text: "1 z 2" gives 1. That works
    // for single digits, and the total of 2 is fixed here, so a new practice row must keep to
    // both.
    page.ShowPractice(score.left(1).toInt(), 2, wrongList.toStdString());
  } else {
    // The stored text keeps its spaces as no-break spaces.
    page.Show({3, wrongList.toStdString(), std::string("2"), std::string("Veľmi\u00A0dobre")});
  }
  QCOMPARE(Text(page, "lblScore"), score);
  QCOMPARE(Text(page, "lblErrors"), errors);
  QCOMPARE(Text(page, "lblPractice"), note);
  // As the page is not shown, visibility is asked relative to it. The titles must go together with
  // their values, or a practice would show a heading with nothing beside it.
  for (const char* name :
       {"lblGrade", "lblGradeTitle", "lblInterpretation", "lblInterpretationTitle"})
    QCOMPARE(Child<QLabel>(page, name)->isVisibleTo(&page), !practice);
  if (!practice) {
    QCOMPARE(Text(page, "lblGrade"), QStringLiteral("2"));
    // An ordinary space is expected although a no-break space was put in, so the page converts it;
    // the spoken text below is compared in the same way.
    QCOMPARE(Text(page, "lblInterpretation"), QStringLiteral("Veľmi dobre"));
  }
  QCOMPARE(page.SpokenText(), spoken);
}

void TrainerPagesTest::reviewMarksTheAnswersInWordsAndColours() {
  trainer::ReviewPage page;
  // Name and description are checked before Show(), so they must belong to the box itself and not
  // depend on its content.
  QCOMPARE(AccessName(page.Box()), QStringLiteral("Prehľad odpovedí"));
  QVERIFY(!AccessDescription(page.Box()).isEmpty());
  // Question 2 answered right, question 4 wrongly, question 5 not at all.
  page.Show({{2, Question("Druhá"), 1, 1},
             {4, Question("Štvrtá\r\nriadok"), 2, 3},
             {5, Question("Piata"), 0, 4}});
  // After the question, each record gives the pupil's answer and then the right one, so {2, 3}
  // marks B as chosen and C as right, while 0 marks no answer as the pupil's. The questions take
  // 6, 7 and 6 lines, the middle one having a two-line text. With an empty line between
  // neighbours, and none after the last, that makes 21.
  const QStringList expected{"Otázka 2 – správne",
                             "Druhá",
                             "A) a odpoveď – tvoja odpoveď, správna odpoveď",
                             "B) b odpoveď",
                             "C) c odpoveď",
                             "D) d odpoveď",
                             "",
                             "Otázka 4 – nesprávne",
                             "Štvrtá",
                             "riadok",
                             "A) a odpoveď",
                             "B) b odpoveď – tvoja odpoveď, nesprávna",
                             "C) c odpoveď – správna odpoveď",
                             "D) d odpoveď",
                             "",
                             "Otázka 5 – nesprávne",
                             "Piata",
                             "A) a odpoveď",
                             "B) b odpoveď",
                             "C) c odpoveď",
                             "D) d odpoveď – správna odpoveď"};
  QTextDocument* document = page.Box()->document();
  // Each line must be a block of its own. The count is compared first because the loop below
  // visits only the expected lines and would not notice extra ones.
  QCOMPARE(document->blockCount(), expected.size());
  // Reads the colour of the line's first fragment of text. An empty block has no fragment, which
  // is why the loop skips the empty lines.
  const auto colourOf = [document](int line) {
    return document->findBlockByNumber(line).begin().fragment().charFormat().foreground().color();
  };
  for (int line = 0; line < expected.size(); ++line) {
    QCOMPARE(document->findBlockByNumber(line).text(), expected[line]);
    const QString& text = expected[line];
    // The order of these tests matters, and so does the dash. "Otázka 4 – nesprávne" does not end
    // in "– správne", so it falls through to the wrong colour. "tvoja odpoveď, správna odpoveď"
    // matches "správna odpoveď" and is right, while "tvoja odpoveď, nesprávna" reaches only the
    // last test.
    const QColor colour = text.endsWith(QStringLiteral("– správne")) ||
                                  text.contains(QStringLiteral("správna odpoveď"))
                              ? trainer::kRightColour
                          : text.contains(QStringLiteral("nesprávn")) ? trainer::kWrongColour
                                                                      : QColor(Qt::black);
    if (!text.isEmpty()) QCOMPARE(colourOf(line), colour);
  }
  // The caret waits at the start.
  QCOMPARE(page.Box()->textCursor().position(), 0);
}

void TrainerPagesTest::reviewBoxTellsItsKeysAndScrollsFromElsewhere() {
  trainer::ReviewPage page;
  std::vector<trainer::ReviewedQuestion> questions;
  // Twenty questions of 6 lines with 19 empty lines between them make 139 lines, far more than the
  // window holds, so the scroll bar has room to move.
  for (int n = 1; n <= 20; ++n) questions.push_back({n, Question("Otázka"), 1, 2});
  page.Show(questions);
  QVERIFY(ShowAlone(page));
  QSignalSpy keys(&page, &trainer::ReviewPage::keyReleased);
  QPlainTextEdit* box = page.Box();
  page.FocusFirst();
  QCOMPARE(QApplication::focusWidget(), box);
  // In the box the text keys are its own.
  QVERIFY(!page.ApplyTextKey(Qt::Key_PageDown));
  QTest::keyClick(box, Qt::Key_O);
  // With a modifier given, keyClick also presses and releases Alt around Esc, hence one more
  // release than the keys named here.
  QTest::keyClick(box, Qt::Key_Escape, Qt::AltModifier);
  // O; Esc with the Alt held at its press; Alt itself.
  QCOMPARE(keys.count(), 3);
  QCOMPARE(keys.at(0).at(0).toInt(), int(Qt::Key_O));
  QCOMPARE(keys.at(1).at(0).toInt(), int(Qt::Key_Escape));
  // The second argument of the signal carries the modifiers, so the receiver can tell Alt+Esc from
  // a plain Esc.
  QCOMPARE(keys.at(1).at(1).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::AltModifier));
  QCOMPARE(keys.at(2).at(0).toInt(), int(Qt::Key_Alt));
  // A release without its press tells nothing.
  gui_test::ReleaseKey(box, Qt::Key_P);
  QCOMPARE(keys.count(), 3);
  // From elsewhere (the window's key field) the text keys scroll the box.
  box->clearFocus();
  // The result tells the caller whether the page used the key. It was false for the same PageDown
  // while the box had the focus, and is true now that the page scrolls the box itself.
  QVERIFY(page.ApplyTextKey(Qt::Key_PageDown));
  QVERIFY(box->verticalScrollBar()->value() > 0);
  // O is not a text key, so it is refused even when the box lacks the focus, and is left to the
  // caller.
  QVERIFY(!page.ApplyTextKey(Qt::Key_O));
}

// Supplies a main() with a QApplication, which widgets need. The .moc file has to be included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TrainerPagesTest)
#include "trainer_pages_test.moc"
