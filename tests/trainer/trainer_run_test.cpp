// The trainer from start to end on real test files written by the core's own
// writer: the test list, loading and checking, runs answered by keys and
// mouse, and the results.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include "core/grade_scale.h"
#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "shell/core_bridge.h"
#include "shell/page_area.h"
#include "shell/page_frame.h"
#include "test_files.h"
#include "test_seams.h"
#include "trainer/form_main.h"
#include "trainer/info_page.h"

namespace {

using Fixture = gui_test::WindowFixture<trainer::TFormMain>;
using Kind = gui_test::ScriptedDialogs::Kind;

// A test of `count` questions; question i has the correct answer
// correct[i % size] (1..4) and the answers labelled "&A".."&D".
core::PlainTest MakeTest(int count, const std::string& correct = "1234",
                         const std::string& name = "Zemepis") {
  // Texts of answers 2 to 4; the lambda below reads them with index i - 2, so answer 2 gives
  // kOthers[0].
  static const char* const kOthers[] = {"druhá", "tretia", "štvrtá"};
  // Only the first answer's text carries the question number ("prvá 1", "prvá 2"), so a check on
  // lblAnswer1 also shows which question's texts are on the page. The last argument holds the
  // grade words from worst to best, the ones expected by gradesOfTheBasicScale.
  return gui_test::MakePlainTest(
      count, name, "Zentavo 1.0", correct,
      [](int n, int i) { return i == 1 ? "prvá " + std::to_string(n) : std::string(kOthers[i - 2]); },
      {"Nedostatočne", "Dostatočne", "Dobre", "Chválitebne", "Výborne"});
}

using gui_test::Enabled;
using gui_test::VisiblePage;
using gui_test::WriteLayout;
using gui_test::WriteTest;

QString Text(const Fixture& fx, const char* label) { return fx.Find<QLabel>(label)->text(); }

void Open(Fixture& fx, const QString& itemText) { gui_test::OpenByEnter(fx, itemText); }

// Answers the shown question with answer 1..4 by its letter and Enter.
void Answer(Fixture& fx, int answer) {
  // Relies on the key codes of A to D following each other: answer 3 gives Key_A + 2, which is
  // Key_C. The answer must lie in 1..4, or another letter is sent.
  fx.Key(static_cast<Qt::Key>(Qt::Key_A + answer - 1));
  fx.Key(Qt::Key_Return);
}

// Answers every question of a run: right ones with the correct answer, the
// questions numbered in `wrong` (1-based) with another one.
void AnswerAll(Fixture& fx, int count, const std::string& correct, const QList<int>& wrong = {}) {
  for (int q = 1; q <= count; ++q) {
    // Checks the position before each answer, so a question that was skipped or did not advance is
    // noticed where it happens. On failure QCOMPARE leaves only this helper; the calling test goes
    // on to its own checks.
    QCOMPARE(Text(fx, "lblQuestionNum1"), QString::number(q) + QLatin1Char('.'));
    // The pattern repeats over the run. With "312", question 5 uses index 4 % 3 = 1, the character
    // '1', so answer 1 is right.
    const int right = correct[static_cast<std::size_t>(q - 1) % correct.size()] - '0';
    // right % 4 + 1 stays in 1..4 and differs from right: 1 becomes 2, and 4 wraps round to 1.
    Answer(fx, wrong.contains(q) ? right % 4 + 1 : right);
  }
}

}  // namespace

// Each slot is a separate test that writes its own files and opens its own window, so no state
// passes from one to the next. A slot ending in _data supplies the rows for the slot of the same
// name without that ending, which Qt then runs once per row.
class TrainerRunTest : public QObject {
  Q_OBJECT

 private slots:
  void listShowsNamesUpToTheFirstDot();
  void enterReopensOnlyAnotherTest();
  void acceptedTestFillsThePages();
  void instructionsDefaultAndPlaceholder();
  void rejectedTestShowsBothMessagesInOrder();
  void tamperedFileChangesNothing();
  void moreThanTwentyQuestionsAreCut();
  void keysSelectAndConfirm();
  void digitLabelsStillAnswerToLetters();
  void aClickAnywhereOnAnAnswerButtonChoosesIt_data();
  void aClickAnywhereOnAnAnswerButtonChoosesIt();
  void ctrlPressConfirmsOnlyWithAnAnswer();
  void focusOnAStripGoesBackToTheAnswers();
  void gradesOfTheBasicScale_data();
  void gradesOfTheBasicScale();
  void wrongQuestionsAreListed();
  void gradeScaleVariants_data();
  void gradeScaleVariants();
  void startDuringARunDoesNothingAndRestartsAfter();
  void startLinkAndInstructionKeysStartARun();
  void testWithoutQuestionsCannotStart();
  void loadingKeepsTheInformationPage();
  void longNameIsFittedIntoTheTitleStrip();
  void hiddenPagesAreBuiltAfterTheFirstFrame();
  void testOpenedBeforeTheFirstFrameBuildsItsPages();
};

void TrainerRunTest::listShowsNamesUpToTheFirstDot() {
  Fixture fx([](const QString& folder) {
    // The four files cover a plain name, a name with a second dot, an upper-case name and
    // extension, and a file that is no test and must stay out of the list.
    WriteTest(folder, "zemepis.test", MakeTest(2, "12", "Zemepis"));
    WriteTest(folder, "dejepis.kap1.test", MakeTest(1, "1", "Dejepis"));
    WriteTest(folder, "DEJEPIS.kap2.TEST", MakeTest(3, "123", "Dejepis 2"));
    QFile(folder + "/poznamky.txt").open(QIODevice::WriteOnly);
  });
  QVERIFY(fx.ready);
  auto* list = fx.Find<shell::TestListView>("tvTest");
  // "dejepis.kap1.test" and "DEJEPIS.kap2.TEST" are both cut at their first dot. The order ignores
  // case: a case-sensitive sort would put "DEJEPIS" first.
  QCOMPARE(gui_test::ListTexts(list), QStringList({"dejepis", "DEJEPIS", "zemepis"}));
  // The first item is selected when the window shows; moving the selection
  // with the arrows opens nothing.
  QCOMPARE(list->currentIndex().row(), 0);
  // The view's current index and its own SelectedRow() must agree, since the arrow keys and Enter
  // below start from this row.
  QCOMPARE(list->SelectedRow(), 0);
  fx.Key(Qt::Key_Down);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlIntro"));
  // Two items with the same text still open their own files, by position.
  fx.Key(Qt::Key_Return);
  // Row 1 is DEJEPIS.kap2.TEST, whose stored name is "Dejepis 2". The name inside the file, not
  // the list text, tells the two similar items apart.
  QCOMPARE(Text(fx, "lblTestName1"), QStringLiteral("Dejepis 2"));
  fx.Key(Qt::Key_Up);
  fx.Key(Qt::Key_Return);
  QCOMPARE(Text(fx, "lblTestName1"), QStringLiteral("Dejepis"));
  // A double-click opens too.
  list->SelectRow(2);
  // visualRect() is given in viewport coordinates, so the clicks go to the viewport and not to the
  // list widget itself.
  const QPoint center = list->visualRect(list->Model()->index(2)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, center);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, center);
  QCOMPARE(Text(fx, "lblTestName1"), QStringLiteral("Zemepis"));
}

// Compares two files: one whose stored name equals its list text and one whose name differs. That
// comparison decides whether Enter on the item already loaded keeps the run or loads the file
// anew.
void TrainerRunTest::enterReopensOnlyAnotherTest() {
  Fixture fx([](const QString& folder) {
    WriteTest(folder, "Zemepis.test", MakeTest(3, "123", "Zemepis"));
    WriteTest(folder, "dejepis.test", MakeTest(3, "123", "Dejiny Slovenska"));
  });
  QVERIFY(fx.ready);
  // The loaded test's name equals its item: Enter leaves the run alone.
  Open(fx, "Zemepis");
  fx.Key(Qt::Key_F9);
  Answer(fx, 1);
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("2."));
  // During a run the focus is on the answers, where Enter would be taken as confirming one. The
  // list needs the focus for Enter to mean "open this item".
  fx.Find<shell::TestListView>("tvTest")->setFocus();
  fx.Key(Qt::Key_Return);
  // Not loaded again: the questions page still shows the run.
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  // Showing the questions page again by its key must also find the run at question 2, so the run
  // itself survived and not only the page.
  fx.Key(Qt::Key_F5);
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("2."));

  // A test whose name differs from its file name is loaded again on every
  // Enter, which ends a run in progress.
  Open(fx, "dejepis");
  fx.Key(Qt::Key_F9);
  Answer(fx, 1);
  fx.Find<shell::TestListView>("tvTest")->setFocus();
  fx.Key(Qt::Key_Return);
  // The questions command is open only while there is a run to go back to. Disabled here, with
  // start enabled, it shows that the test was loaded afresh and the run dropped.
  QVERIFY(!Enabled(fx, "pmViewQuestions"));
  QVERIFY(Enabled(fx, "pmStartTest"));
}

// Follows one accepted file into every place that shows it: the information page, the title
// strips, the instructions and the commands. Acceptance also means that no dialog was asked.
void TrainerRunTest::acceptedTestFillsThePages() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "zemepis.test", MakeTest(3)); });
  QVERIFY(fx.ready);
  Open(fx, "zemepis");
  QCOMPARE(fx.dialogs.asked.size(), 0);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlInstructions"));
  QCOMPARE(Text(fx, "lblTestName1"), QStringLiteral("Zemepis"));
  QCOMPARE(Text(fx, "lblTestDescription1"), QStringLiteral("Pohoria a rieky"));
  QCOMPARE(Text(fx, "lblTestFile1"), QStringLiteral("zemepis"));
  QCOMPARE(Text(fx, "lblTestVersion1"), QStringLiteral("1.0 (15/12/2026)"));
  QCOMPARE(Text(fx, "lblTestAuthors1"), QStringLiteral("Ján Novák"));
  QCOMPARE(Text(fx, "lblTestComment1"), QStringLiteral("Pre 5.\nročník"));  // "|" is a line break
  QVERIFY(!fx.Find<QLabel>("lblTestType1")->isVisible());
  // The name heads the page, the comment comes last.
  QCOMPARE(fx.Find<QLabel>("lblTestName1")->pos(), QPoint(80, 14));
  // The positions are pinned in pixels: with the fields of this test the comment stands 140 below
  // the name, so a change of row heights or of the fields shown has to be matched here.
  QCOMPARE(fx.Find<QLabel>("lblTestComment1")->pos(), QPoint(80, 154));
  QCOMPARE(Text(fx, "lblTestNameTitle"), QStringLiteral("Zemepis"));
  QCOMPARE(Text(fx, "lblQuestionsTitle"), QStringLiteral("Pohoria a rieky"));
  QCOMPARE(fx.Find<QPlainTextEdit>("memInstructions")->toPlainText(),
           QStringLiteral("Odpovedajte pozorne.\n\nVeľa šťastia!"));
  QVERIFY(Enabled(fx, "pmStartTest"));
  // The start link on the page must follow the state of the pop-up item pmStartTest; both are ways
  // to the same command.
  QVERIFY(fx.Find<QWidget>("lblStartTest")->isEnabled());
  // A loaded test has neither a run nor results yet, so both pages stay closed until the first
  // start and the first finished run.
  QVERIFY(!Enabled(fx, "pmViewQuestions"));
  QVERIFY(!Enabled(fx, "pmViewResults"));
}

// Two cases that look alike but differ: no instruction lines at all gives the built-in sentence,
// while a single empty line means that the author wants an empty view.
void TrainerRunTest::instructionsDefaultAndPlaceholder() {
  Fixture fx([](const QString& folder) {
    core::PlainTest none = MakeTest(1);
    none.instructions.clear();
    WriteTest(folder, "bez.test", none);
    core::PlainTest placeholder = MakeTest(1);
    placeholder.instructions = {""};  // written as "|"
    WriteTest(folder, "prazdne.test", placeholder);
  });
  QVERIFY(fx.ready);
  auto* view = fx.Find<QPlainTextEdit>("memInstructions");
  Open(fx, "bez");
  // The default text begins with an empty line, which belongs to the expected value.
  QCOMPARE(view->toPlainText(),
           QStringLiteral("\nPre každú otázky vyberte zo štyroch ponúkaných odpovedí tú správnu."));
  Open(fx, "prazdne");
  QCOMPARE(view->toPlainText(), QString());
  // An empty QPlainTextEdit document still has one block, so 1 is the count of a view with no
  // text.
  QCOMPARE(view->blockCount(), 1);
}

void TrainerRunTest::rejectedTestShowsBothMessagesInOrder() {
  Fixture fx([](const QString& folder) {
    // A good test is opened first so that the commands are enabled beforehand. Their being
    // disabled at the end is then the work of the rejected file and not just the state at the
    // start.
    WriteTest(folder, "dobry.test", MakeTest(2));
    core::PlainTest bad = MakeTest(2, "12", "Cudzí test");
    // Both the type and the identifier are made unsuitable, because the check is expected to
    // report each of them and not stop at the first.
    bad.info.type = "00110001";
    bad.info.idt = "1.0";
    WriteTest(folder, "zly.test", bad);
  });
  QVERIFY(fx.ready);
  Open(fx, "dobry");
  QVERIFY(Enabled(fx, "pmStartTest"));
  Open(fx, "zly");
  QCOMPARE(fx.dialogs.asked.size(), 2);
  QCOMPARE(fx.dialogs.asked[0].text, QStringLiteral("Nevhodný typ testu"));
  QCOMPARE(fx.dialogs.asked[1].text, QStringLiteral("Nevhodný identifikátor testu"));
  // Its information is shown; nothing of the test can be reached or started.
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
  QCOMPARE(Text(fx, "lblTestName1"), QStringLiteral("Cudzí test"));
  for (const char* item : {"pmStartTest", "pmViewInstructions", "pmViewTestInfo",
                           "pmViewQuestions", "pmViewResults"})
    QVERIFY2(!Enabled(fx, item), item);
  // The keys must be as dead as the disabled items: neither starting nor showing the instructions
  // may leave the information page.
  fx.Key(Qt::Key_F9);
  fx.Key(Qt::Key_F4);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
}

// Unlike a rejected test, whose information replaces the previous one, a file that fails the check
// for changes leaves the loaded test, its name and even its run as they were.
void TrainerRunTest::tamperedFileChangesNothing() {
  Fixture fx([](const QString& folder) {
    WriteTest(folder, "dobry.test", MakeTest(3));
    WriteTest(folder, "zmeneny.test", MakeTest(3, "123", "Zmenený"));
    QFile file(folder + "/zmeneny.test");
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // "Author=" has 7 characters, so adding 7 to its position reaches the first byte of the value.
    // One byte replaces another and the length stays the same, so only the content can give the
    // change away.
    bytes[bytes.indexOf("Author=") + 7] = 'X';
    // readAll() left the position at the end of the file; without going back, write() would append
    // a second copy instead of overwriting the first.
    file.seek(0);
    file.write(bytes);
  });
  QVERIFY(fx.ready);
  Open(fx, "dobry");
  fx.Key(Qt::Key_F9);
  Answer(fx, 1);
  Open(fx, "zmeneny");
  // One message in all: the good test asked nothing, and the changed file is turned away with a
  // single dialog.
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QCOMPARE(fx.dialogs.asked[0].text, QStringLiteral("Súbor bol zmenený"));
  QCOMPARE(Text(fx, "lblTestName1"), QStringLiteral("Zemepis"));
  // The run goes on where it was.
  fx.Key(Qt::Key_F5);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("2."));
}

// Tests both sides of the limit: 20 questions load without a word, 23 load with a warning and lose
// the last three.
void TrainerRunTest::moreThanTwentyQuestionsAreCut() {
  Fixture fx([](const QString& folder) {
    WriteTest(folder, "dvadsat.test", MakeTest(20, "1"));
    WriteTest(folder, "vela.test", MakeTest(23, "1"));
  });
  QVERIFY(fx.ready);
  Open(fx, "dvadsat");
  QCOMPARE(fx.dialogs.asked.size(), 0);
  Open(fx, "vela");
  // The list of dialogs grows over the life of the window, so 1 means that only the second file
  // caused a message.
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QCOMPARE(fx.dialogs.asked[0].text,
           QStringLiteral("Test má príliš mnoho otázok. \nPoužije sa iba prvých 20 otázok."));
  fx.Key(Qt::Key_F9);
  // The run must end right after question 20. If the surplus were kept, the window would show
  // question 21 here and not the evaluation.
  AnswerAll(fx, 20, "1");
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  QCOMPARE(Text(fx, "lblScore"), QStringLiteral("20"));
  QCOMPARE(Text(fx, "lblErrors"), QStringLiteral("Všetky otázky boli zodpovedané správne."));
}

void TrainerRunTest::keysSelectAndConfirm() {
  // With "41" the right answers are D for the first question and A for the second, so a full score
  // shows that the last selection was recorded and not the first.
  Fixture fx([](const QString& folder) { WriteTest(folder, "t.test", MakeTest(2, "41")); });
  QVERIFY(fx.ready);
  Open(fx, "t");
  fx.Key(Qt::Key_F9);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  QCOMPARE(Text(fx, "lblQuestionText"), QStringLiteral("Otázka 1"));
  QCOMPARE(Text(fx, "lblAnswer1"), QStringLiteral("prvá 1"));
  QCOMPARE(fx.Find<QRadioButton>("rb3")->text(), QStringLiteral("&C"));
  // Nothing is selected yet: Enter cannot pass the question.
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("rb1"));
  for (const char* rb : {"rb1", "rb2", "rb3", "rb4"}) QVERIFY(!fx.Find<QRadioButton>(rb)->isChecked());
  fx.Key(Qt::Key_Return);
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("1."));
  // B, then the keypad's 4, then Enter: answer 4 is recorded.
  fx.Key(Qt::Key_B);
  QVERIFY(fx.Find<QRadioButton>("rb2")->isChecked());
  fx.Key(Qt::Key_4, Qt::KeypadModifier);
  QVERIFY(fx.Find<QRadioButton>("rb4")->isChecked());
  fx.Key(Qt::Key_4);  // the digit row is not an answer key
  QVERIFY(fx.Find<QRadioButton>("rb4")->isChecked());
  fx.Key(Qt::Key_Return);
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("2."));
  // The choice must not carry over to the next question, where a second Enter would confirm it
  // unseen.
  for (const char* rb : {"rb1", "rb2", "rb3", "rb4"}) QVERIFY(!fx.Find<QRadioButton>(rb)->isChecked());
  // The link confirms too.
  fx.Key(Qt::Key_1, Qt::KeypadModifier);
  QTest::mouseClick(fx.Find<QWidget>("lblNextQuestion"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  // Two points need answer 4 for question 1, so the B pressed earlier was replaced, and answer 1
  // for question 2, confirmed by the link.
  QCOMPARE(Text(fx, "lblScore"), QStringLiteral("2"));
}

void TrainerRunTest::digitLabelsStillAnswerToLetters() {
  Fixture fx([](const QString& folder) {
    // The record below takes the place of the question built by MakeTest. Its last argument is the
    // index of the right answer counted from 0, so 1 means the second answer, which is why B
    // scores a point at the end.
    core::PlainTest test = MakeTest(1, "3");
    // Stored number 7, digit labels, line breaks in the texts.
    test.questions = {core::BuildQuestionRecord(
        7, "Koľko je\r\n2+2?",
        {core::Answer{"&1", "tri"}, core::Answer{"&2", "štyri\r\nčiže 4"},
         core::Answer{"&3", "päť"}, core::Answer{"&4", "šesť"}},
        1)};
    WriteTest(folder, "t.test", test);
  });
  QVERIFY(fx.ready);
  Open(fx, "t");
  fx.Key(Qt::Key_F9);
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("1."));  // the position, not the stored 7
  // The stored "\r\n" must reach the label as a single "\n"; the same holds for the answer texts.
  QCOMPARE(Text(fx, "lblQuestionText"), QStringLiteral("Koľko je\n2+2?"));
  QCOMPARE(Text(fx, "lblAnswer2"), QStringLiteral("štyri\nčiže 4"));
  QCOMPARE(fx.Find<QRadioButton>("rb2")->text(), QStringLiteral("&2"));
  fx.Key(Qt::Key_B);
  QVERIFY(fx.Find<QRadioButton>("rb2")->isChecked());
  fx.Key(Qt::Key_Return);
  QCOMPARE(Text(fx, "lblScore"), QStringLiteral("1"));
}

// Each question starts with the focus on the first answer and nothing
// chosen: a click on its button chooses it, wherever on the button it
// lands, with letters, digits or no labels at all.
void TrainerRunTest::aClickAnywhereOnAnAnswerButtonChoosesIt_data() {
  QTest::addColumn<QString>("labels");  // the four labels, joined by "|"
  QTest::addColumn<QString>("where");
  // "|||" stands for four empty labels: splitting it at "|" gives four empty strings. The row name
  // tests the first character, because such a row would otherwise be named by its bars alone.
  for (const char* labels : {"&A|&B|&C|&D", "&1|&2|&3|&4", "|||"}) {
    for (const char* where : gui_test::kButtonPlaces)
      QTest::addRow("%s %s", labels[0] != '|' ? labels : "no labels", where)
          << QString::fromLatin1(labels) << where;
  }
}

void TrainerRunTest::aClickAnywhereOnAnAnswerButtonChoosesIt() {
  QFETCH(QString, labels);
  QFETCH(QString, where);
  Fixture fx([&labels](const QString& folder) {
    core::PlainTest test = MakeTest(2);
    // split() keeps empty parts by default, so the case without labels also yields four entries
    // and label[0] to label[3] stay in range.
    const QStringList label = labels.split(QLatin1Char('|'));
    for (int n = 1; n <= 2; ++n) {
      test.questions[static_cast<std::size_t>(n - 1)] =
          core::BuildQuestionRecord(n, "Otázka " + std::to_string(n),
                                    {core::Answer{label[0].toStdString(), "prvá"},
                                     core::Answer{label[1].toStdString(), "druhá"},
                                     core::Answer{label[2].toStdString(), "tretia"},
                                     core::Answer{label[3].toStdString(), "štvrtá"}},
                                    1);  // B
    }
    WriteTest(folder, "t.test", test);
  });
  QVERIFY(fx.ready);
  Open(fx, "t");
  fx.Key(Qt::Key_F9);
  auto* rb1 = fx.Find<QRadioButton>("rb1");
  // The hard case is set up on purpose: the button already has the focus, so the click brings no
  // change of focus that could choose the answer. The click itself has to do it.
  QVERIFY(rb1->hasFocus());
  QVERIFY(!rb1->isChecked());
  gui_test::ClickButtonAt(rb1, where);
  QVERIFY(rb1->isChecked());
  // The chosen answer is the one confirmed: the first, a wrong one.
  fx.Key(Qt::Key_Return);
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("2."));
  Answer(fx, 2);
  // Question 1 was answered with the wrong first answer and question 2 with the right second one,
  // hence one point.
  QCOMPARE(Text(fx, "lblScore"), QStringLiteral("1"));
}

void TrainerRunTest::ctrlPressConfirmsOnlyWithAnAnswer() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "t.test", MakeTest(3, "111")); });
  QVERIFY(fx.ready);
  Open(fx, "t");
  fx.Key(Qt::Key_F9);
  auto* rb3 = fx.Find<QRadioButton>("rb3");
  // Press and release are sent separately because the confirming happens on the press. With
  // nothing selected yet, the pair must leave question 1 in place.
  QTest::mousePress(rb3, Qt::LeftButton, Qt::ControlModifier, rb3->rect().center());
  QTest::mouseRelease(rb3, Qt::LeftButton, Qt::ControlModifier, rb3->rect().center());
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("1."));
  // With an answer selected, Ctrl + press confirms it at once and selects
  // nothing on the next question.
  QTest::mouseClick(rb3, Qt::LeftButton);
  QVERIFY(rb3->isChecked());
  QTest::mousePress(rb3, Qt::LeftButton, Qt::ControlModifier, rb3->rect().center());
  // The release arrives when question 2 is already shown, on the same button. It must not count as
  // a click there, which the last check proves by finding rb3 unchecked.
  QTest::mouseRelease(rb3, Qt::LeftButton, Qt::ControlModifier, rb3->rect().center());
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("2."));
  QVERIFY(!rb3->isChecked());
}

// The strips around a question may be given the focus but must not keep it. They pass it to an
// answer other than the chosen one, and that answer becomes chosen as the focus arrives.
void TrainerRunTest::focusOnAStripGoesBackToTheAnswers() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "t.test", MakeTest(2)); });
  QVERIFY(fx.ready);
  Open(fx, "t");
  fx.Key(Qt::Key_F9);
  const char* strips[] = {"pnlQuestionsTitle", "pnlQuestionsNavBar", "pnlQuestionsBttnBar"};
  for (const char* strip : strips) {
    // Nothing is confirmed in this loop, so each round stays on question 1 and the key first sets
    // a known choice, whatever the round before left.
    fx.Key(Qt::Key_A);  // answer 1 selected: the focus goes to answer 4
    // The Tab reason imitates the user reaching the strip by Tab rather than by a click.
    fx.Find<QWidget>(strip)->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("rb4"));
    QVERIFY(fx.Find<QRadioButton>("rb4")->isChecked());
    fx.Key(Qt::Key_C);  // otherwise to answer 1
    fx.Find<QWidget>(strip)->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("rb1"));
    QVERIFY(fx.Find<QRadioButton>("rb1")->isChecked());
  }
}

// Covers each edge of the scale for 20 questions: 0 and 16 are the ends of the worst grade, and
// from 17 on every further point gives the next better grade.
void TrainerRunTest::gradesOfTheBasicScale_data() {
  QTest::addColumn<int>("score");
  QTest::addColumn<QString>("grade");
  QTest::addColumn<QString>("interpretation");
  QTest::newRow("0") << 0 << "5" << "Nedostatočne";
  QTest::newRow("16") << 16 << "5" << "Nedostatočne";
  QTest::newRow("17") << 17 << "4" << "Dostatočne";
  QTest::newRow("18") << 18 << "3" << "Dobre";
  QTest::newRow("19") << 19 << "2" << "Chválitebne";
  QTest::newRow("20") << 20 << "1" << "Výborne";
}

void TrainerRunTest::gradesOfTheBasicScale() {
  QFETCH(int, score);
  QFETCH(QString, grade);
  QFETCH(QString, interpretation);
  Fixture fx([](const QString& folder) { WriteTest(folder, "t.test", MakeTest(20, "2413")); });
  QVERIFY(fx.ready);
  Open(fx, "t");
  fx.Key(Qt::Key_F9);
  QList<int> wrong;
  // The questions after the first `score` ones are answered wrongly: a score of 17 puts 18, 19 and
  // 20 in the list, and a score of 20 leaves it empty.
  for (int q = score + 1; q <= 20; ++q) wrong << q;
  AnswerAll(fx, 20, "2413", wrong);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  QCOMPARE(Text(fx, "lblScore"), QString::number(score));
  QCOMPARE(Text(fx, "lblGrade"), grade);
  QCOMPARE(Text(fx, "lblInterpretation"), interpretation);
  // The run is over: it can be started again, not continued.
  QVERIFY(!Enabled(fx, "pmViewQuestions"));
  QVERIFY(Enabled(fx, "pmStartTest"));
}

void TrainerRunTest::wrongQuestionsAreListed() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "t.test", MakeTest(6, "312")); });
  QVERIFY(fx.ready);
  Open(fx, "t");
  fx.Key(Qt::Key_F9);
  // The pattern gives the right answers 3, 1, 2, 3, 1, 2. Questions 2 and 5 both have answer 1
  // right and get answer 2, so 6 - 2 = 4 points remain.
  AnswerAll(fx, 6, "312", {2, 5});
  QCOMPARE(Text(fx, "lblScore"), QStringLiteral("4"));
  // Each number is followed by "; ", the last one too, so the text ends with a space.
  QCOMPARE(Text(fx, "lblErrors"), QStringLiteral("Chybne boli zodpovedané otázky č.: 2; 5; "));
}

// Each row gives the lines of the two scale sections, then a score out of 4 with the expected
// grade and its words. A grade's row holds the highest score it covers, and the first row that
// covers the score wins.
void TrainerRunTest::gradeScaleVariants_data() {
  QTest::addColumn<QStringList>("norms");
  QTest::addColumn<QStringList>("interpretations");
  QTest::addColumn<int>("score");
  QTest::addColumn<QString>("grade");
  QTest::addColumn<QString>("interpretation");
  // A score of 3 lies above the bounds 0 and 1 and would reach "A 4", but the ';' in the B row
  // stops the search there, so the grade is B.
  QTest::newRow("a ';' row ends the lookup")
      << QStringList{";N00 Basic Norm", "N00 S", "C 0", "B 1 ;", "A 4"}
      << QStringList{";N00 Basic Norm", "N00 S", "C zle", "B stredne", "A dobre"} << 3 << "B"
      << "stredne";
  // The place of S in the header tells which field holds the bound. Field 3 gives C 1, B 2, A 4,
  // so a score of 2 is B; reading field 2 would give C, whose value there is 9.
  QTest::newRow("header N00 X S: the bound is field 3")
      << QStringList{";N00 Basic Norm", "N00 X S", "C 9 1", "B 0 2", "A 0 4"}
      << QStringList{";N00 Basic Norm", "N00 X S", "C zle", "B stredne", "A dobre"} << 2 << "B"
      << "stredne";
  // With the bounds 0 and 1, no row covers a score of 3. Grade and words are then empty, rather
  // than those of the last row.
  QTest::newRow("score above every bound")
      << QStringList{";N00 Basic Norm", "N00 S", "C 0", "B 1"}
      << QStringList{";N00 Basic Norm", "N00 S", "C zle", "B stredne"} << 3 << "" << "";
  // The no-break space is expected as an ordinary space in the label, which lets the text wrap
  // between the two words.
  QTest::newRow("interpretation with no-break spaces wraps at its words")
      << QStringList{";N00 Basic Norm", "N00 S", "A 4"}
      << QStringList{";N00 Basic Norm", "N00 S", "A Veľmi\u00A0dobre"} << 3 << "A" << "Veľmi dobre";
}

void TrainerRunTest::gradeScaleVariants() {
  QFETCH(QStringList, norms);
  QFETCH(QStringList, interpretations);
  QFETCH(int, score);
  QFETCH(QString, grade);
  QFETCH(QString, interpretation);
  Fixture fx([&](const QString& folder) {
    // Works on the lines of the file and not on the test structure, because rows such as "B 1 ;"
    // or a header with an extra field have to be written exactly as given.
    core::LineList plain = core::BuildPlainLayout(MakeTest(4, "1"));
    // Replace the written scale with the rows of this case.
    const auto replace = [&](const char* section, const QStringList& rows) {
      const int at = core::FindSection(plain, section);
      // A section runs from the line after its header to the next empty line. The search has no
      // other stop, so the section must be closed by an empty line.
      auto end = plain.begin() + at + 1;
      while (!end->empty()) ++end;
      // The header and the closing empty line are kept, only the rows between them go. Erasing
      // invalidates iterators, so the insertion below computes its place again from `at`.
      plain.erase(plain.begin() + at + 1, end);
      core::LineList lines;
      for (const QString& row : rows) lines.push_back(row.toStdString());
      plain.insert(plain.begin() + at + 1, lines.begin(), lines.end());
    };
    replace("Norms", norms);
    replace("Interpretations", interpretations);
    WriteLayout(folder, "t.test", plain);
  });
  QVERIFY(fx.ready);
  Open(fx, "t");
  fx.Key(Qt::Key_F9);
  QList<int> wrong;
  for (int q = score + 1; q <= 4; ++q) wrong << q;
  AnswerAll(fx, 4, "1", wrong);
  QCOMPARE(Text(fx, "lblScore"), QString::number(score));
  QCOMPARE(Text(fx, "lblGrade"), grade);
  QCOMPARE(Text(fx, "lblInterpretation"), interpretation);
}

// Goes through the states of a run in one window: running, looked at from the instructions,
// finished, restarted by link and restarted by key. Each part begins where the one before ended,
// so the order of the steps matters.
void TrainerRunTest::startDuringARunDoesNothingAndRestartsAfter() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "t.test", MakeTest(2, "12")); });
  QVERIFY(fx.ready);
  Open(fx, "t");
  fx.Key(Qt::Key_F9);
  Answer(fx, 1);
  // A second F9 must neither restart the run nor move it on: question 2 stays.
  fx.Key(Qt::Key_F9);
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("2."));
  // The instructions page offers "Test ►" during a run; → there goes back.
  fx.Key(Qt::Key_F4);
  QVERIFY(fx.Find<QWidget>("lblContinueTest")->isVisible());
  QVERIFY(!fx.Find<QWidget>("lblStartTest")->isVisible());
  fx.Find<QWidget>("edtKeyUp")->setFocus();
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("2."));
  // The right answer to question 2 is 2, so this one is wrong on purpose. It puts an entry in the
  // error list that the next run has to clear.
  Answer(fx, 1);
  QCOMPARE(Text(fx, "lblErrors"), QStringLiteral("Chybne boli zodpovedané otázky č.: 2; "));
  // "● Znova ●" starts over at question 1 with every answer reset.
  QTest::mouseClick(fx.Find<QWidget>("lblStartTest1"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("1."));
  // The results of the finished run are closed off as soon as a new one starts.
  QVERIFY(!Enabled(fx, "pmViewResults"));
  Answer(fx, 1);
  Answer(fx, 2);
  // Both answers are right this time; a leftover from the first run would still list question 2.
  QCOMPARE(Text(fx, "lblErrors"), QStringLiteral("Všetky otázky boli zodpovedané správne."));

  // → in the hidden key field: on the results a new run, on a question it
  // confirms the selected answer.
  fx.Find<QWidget>("edtKeyUp")->setFocus();
  fx.Key(Qt::Key_Right);
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("1."));
  fx.Key(Qt::Key_A);
  // The new run and the letter key work with the answer buttons, so the hidden field is given the
  // focus again before the arrow is sent.
  fx.Find<QWidget>("edtKeyUp")->setFocus();
  fx.Key(Qt::Key_Right);
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("2."));

  // Keys in the instruction view start nothing during a run.
  fx.Key(Qt::Key_F4);
  auto* view = fx.Find<QWidget>("memInstructions");
  // These keys go straight to the view and do not depend on where the focus is. Enter and → here
  // start a run only when none is in progress, while ← still goes back to the information page.
  QTest::keyClick(view, Qt::Key_Return);
  QTest::keyClick(view, Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlInstructions"));
  QTest::keyClick(view, Qt::Key_Left);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
}

// Two more ways to start: the link on the instructions page before the first run, and Enter in the
// instruction text after a finished one. Both must begin at question 1.
void TrainerRunTest::startLinkAndInstructionKeysStartARun() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "t.test", MakeTest(2, "12")); });
  QVERIFY(fx.ready);
  Open(fx, "t");
  QTest::mouseClick(fx.Find<QWidget>("lblStartTest"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("rb1"));
  Answer(fx, 1);
  Answer(fx, 2);
  fx.Key(Qt::Key_F4);
  QTest::keyClick(fx.Find<QWidget>("memInstructions"), Qt::Key_Return);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("1."));
}

// A test with no questions is accepted and shown, but neither the key nor the link may open a run
// that would have no question to show.
void TrainerRunTest::testWithoutQuestionsCannotStart() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "t.test", MakeTest(0)); });
  QVERIFY(fx.ready);
  Open(fx, "t");
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlInstructions"));
  fx.Key(Qt::Key_F9);
  QTest::mouseClick(fx.Find<QWidget>("lblStartTest"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlInstructions"));
  QVERIFY(!Enabled(fx, "pmViewQuestions"));
}

void TrainerRunTest::loadingKeepsTheInformationPage() {
  Fixture fx([](const QString& folder) {
    WriteTest(folder, "a.test", MakeTest(2, "12", "Prvý"));
    WriteTest(folder, "b.test", MakeTest(2, "12", "Druhý"));
  });
  QVERIFY(fx.ready);
  Open(fx, "a");
  fx.Key(Qt::Key_F3);
  Open(fx, "b");
  // Loading normally brings up the instructions; a user who is reading the information page stays
  // on it and sees the new test's data there.
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
  QCOMPARE(Text(fx, "lblTestName1"), QStringLiteral("Druhý"));
  // Once the information page has been left, loading goes to the instructions again.
  fx.Key(Qt::Key_F2);
  Open(fx, "a");
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlInstructions"));
}

void TrainerRunTest::longNameIsFittedIntoTheTitleStrip() {
  const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 12));
  // A name that fits comes back unchanged, without the dots.
  QCOMPARE(trainer::FitToWidth(QStringLiteral("Krátky"), metrics, 400), QStringLiteral("Krátky"));
  const QString name = QStringLiteral("Ľudové zvyky a tradície na Slovensku ").repeated(5);
  const QString fitted = trainer::FitToWidth(name, metrics, 300);
  QVERIFY(fitted.endsWith(QStringLiteral(" ...")));
  // The added " ..." has 4 characters; taking them off leaves the part of the name that was kept.
  const QString start = fitted.chopped(4);
  QVERIFY(name.startsWith(start));
  // The longest start that fits, then four characters less.
  const QString fits = name.left(start.size() + 4);
  QVERIFY(metrics.horizontalAdvance(fits) <= 300);
  // One character more than `fits` is already too wide, so `fits` is the longest start. The fitted
  // text is four characters shorter, which makes room for the four added.
  QVERIFY(metrics.horizontalAdvance(name.left(start.size() + 5)) > 300);
  // Never half a character, and never a hang on a text that cannot fit.
  const QString emoji = QStringLiteral("😀").repeated(100);
  const QString cut = trainer::FitToWidth(emoji, metrics, 200).chopped(4);
  // An emoji takes two QChars, a surrogate pair, so a whole number of them has an even size. A
  // last unit that is a high surrogate would mean a pair cut in half.
  QVERIFY(!cut.isEmpty() && cut.size() % 2 == 0 && !cut.back().isHighSurrogate());
  // At width 0 not even one character fits, and the result is the dots alone.
  QCOMPARE(trainer::FitToWidth(emoji, metrics, 0), QStringLiteral(" ..."));
  // A name of any length (a file can hold one) is fitted the same way.
  const QString huge = name.repeated(2000);
  const QString hugeFitted = trainer::FitToWidth(huge, metrics, 300);
  // Only the start of the name decides the result, so 2000 times the length must give the same
  // text as before.
  QCOMPARE(hugeFitted, fitted);

  // In the window: the strip shows the fitted name, the page the whole one.
  Fixture fx([&](const QString& folder) {
    WriteTest(folder, "dlhy.test", MakeTest(1, "1", name.toStdString()));
  });
  QVERIFY(fx.ready);
  Open(fx, "dlhy");
  QCOMPARE(Text(fx, "lblTestName1"), name);
  const QString shown = Text(fx, "lblTestNameTitle");
  QVERIFY(shown.endsWith(QStringLiteral(" ...")));
  QVERIFY(name.startsWith(shown.chopped(4)));
}

// The window paints its first frame (title, test list, intro page) before it
// builds the six pages that frame does not show, then builds them at once.
void TrainerRunTest::hiddenPagesAreBuiltAfterTheFirstFrame() {
  gui_test::UnshownWindow<trainer::TFormMain> unshown(
      [](const QString& folder) { WriteTest(folder, "zemepis.test", MakeTest(3)); });
  trainer::TFormMain& window = *unshown.window;
  // The list of tests is filled before the window is shown, since the first frame has to paint it.
  QCOMPARE(window.findChild<shell::TestListView*>("tvTest")->Rows(), 1);
  gui_test::ShowAndCheckDeferredPages(window);
  // A failed check inside the helper ends only the helper. Without this return the lines below
  // would go on to use pages that may not have been built.
  if (QTest::currentTestFailed()) return;
  // Built late, the links still follow the pop-up items of the start.
  QVERIFY(!window.findChild<QWidget*>("lblStartTest")->isEnabled());
  QVERIFY(!window.findChild<QWidget*>("lblToTestInfo")->isEnabled());
  // isVisible() would be false here in any case because the page itself is hidden. isVisibleTo()
  // asks whether the link would show if its page did.
  QVERIFY(!window.findChild<QWidget*>("lblContinueTest")->isVisibleTo(window.findChild<QWidget*>("pnlInstructions")));
  QCOMPARE(window.findChild<shell::PageArea*>("pnlContent")->VisiblePage()->objectName(), QStringLiteral("pnlIntro"));
}

// Whatever needs a hidden page before the first frame builds the pages
// first: opening a test, and the page commands.
void TrainerRunTest::testOpenedBeforeTheFirstFrameBuildsItsPages() {
  const auto prepare = [](const QString& folder) { WriteTest(folder, "zemepis.test", MakeTest(3)); };
  {
    gui_test::UnshownWindow<trainer::TFormMain> unshown(prepare);
    trainer::TFormMain& window = *unshown.window;
    // Called directly on a window that was never shown, so no frame has been painted and the
    // loading itself has to complete the pages it fills.
    window.LoadTestFromFile(shell::ToPath(unshown.folder.filePath("zemepis.test")));
    QVERIFY(window.Completed());
    QVERIFY(unshown.dialogs.asked.isEmpty());
    QCOMPARE(window.findChild<QLabel*>("lblTestName1")->text(), QStringLiteral("Zemepis"));
    // The link was built during the loading and the menu item existed before; both must end up
    // enabled.
    QVERIFY(window.findChild<QWidget*>("lblStartTest")->isEnabled());
    QVERIFY(window.findChild<QAction*>("pmStartTest")->isEnabled());
  }
  {
    gui_test::UnshownWindow<trainer::TFormMain> unshown(prepare);
    trainer::TFormMain& window = *unshown.window;
    // The second window checks a page command with no test loaded. It must build the pages, switch
    // to the guide and fill in its text.
    window.mmViewGuideClick();
    QVERIFY(window.Completed());
    QCOMPARE(window.findChild<shell::PageArea*>("pnlContent")->VisiblePage()->objectName(), QStringLiteral("pnlGuide"));
    QVERIFY(!window.findChild<QPlainTextEdit*>("memGuide")->toPlainText().isEmpty());
  }
}

// Supplies main() with an application object and runs the slots. The class with Q_OBJECT is
// declared in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TrainerRunTest)
#include "trainer_run_test.moc"
