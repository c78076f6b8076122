// The trainer's window: start state, the commands in each state a pupil
// reaches (nothing loaded, a test loaded, a run, a finished run), pages and
// links, the key map, the pop-up below the icon, the drag with any button
// and closing at once.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "shell/frameless_window.h"
#include "shell/home_page.h"
#include "shell/page_area.h"
#include "shell/page_frame.h"
#include "test_files.h"
#include "test_seams.h"
#include "trainer/form_main.h"

namespace {

using Fixture = gui_test::WindowFixture<trainer::TFormMain>;

// The states a pupil brings the trainer to, in order.
enum class Reached { NothingLoaded, Loaded, Running, Finished };

// A tests folder with "zemepis": two questions, whose right answers are A
// and B.
void TwoQuestions(const QString& folder) {
  // The digits "12" are the key, one digit for each question: 1 is answer A for the first
  // question, 2 is answer B for the second. The five words are the grade names.
  gui_test::WriteTest(
      folder, "zemepis.test",
      gui_test::MakePlainTest(2, "Zemepis", "Zentavo 1.0", "12",
                              [](int, int i) { return std::to_string(i); },
                              {"Nedostatočne", "Dostatočne", "Dobre", "Chválitebne", "Výborne"}));
}

// Brings the window to `state` as a pupil does: opens "zemepis" from the
// list, starts it with F9, answers the first question wrongly and the
// second rightly.
void Reach(Fixture& fx, Reached state) {
  // The states build on each other, so each return just stops the walk early: Running first passes
  // through everything Loaded does. A failed QCOMPARE in here leaves this helper only, not the
  // test that called it, so a caller that must not go on has to ask QTest::currentTestFailed().
  if (state == Reached::NothingLoaded) return;
  gui_test::OpenByEnter(fx, QStringLiteral("zemepis"));
  QCOMPARE(gui_test::VisiblePage(fx), QStringLiteral("pnlInstructions"));
  if (state == Reached::Loaded) return;
  fx.Key(Qt::Key_F9);
  QCOMPARE(gui_test::VisiblePage(fx), QStringLiteral("pnlQuestions"));
  if (state == Reached::Running) return;
  // C against the key A is wrong and B against B is right, so the run ends with one answer of two
  // correct. The wrong one matters: enablePM expects pmPracticeWrong to be enabled after this run.
  // Return confirms each answer, and after the last it must bring up the evaluation.
  for (const Qt::Key answer : {Qt::Key_C, Qt::Key_B}) {
    fx.Key(answer);
    fx.Key(Qt::Key_Return);
  }
  QCOMPARE(gui_test::VisiblePage(fx), QStringLiteral("pnlEvaluation"));
}

using gui_test::Enabled;
using gui_test::VisiblePage;

// Gives 200 lines, the heading and "riadok 1" to "riadok 199", with no line break at the end. The
// tests that scroll put it in place of the real text, so their expected positions do not depend on
// what the guide or the licence says.
QString LongText() {
  QStringList lines{QStringLiteral("Obsah:")};
  for (int i = 1; i < 200; ++i) lines.append(QStringLiteral("riadok %1").arg(i));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

// QTest keeps table values in QVariant, so addColumn and QFETCH need Reached as a metatype. The
// macro has to stand at global scope, after the enum and before the first use in enablePM_data.
Q_DECLARE_METATYPE(Reached)

class TrainerWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startState();
  void shortGuideAndCaptions();
  // QTest pairs a slot with the one of the same name plus "_data": that one fills a table, and the
  // test then runs once for each row with a fresh Fixture.
  void keysThatNeedATestDoNothingAtStart_data();
  void keysThatNeedATestDoNothingAtStart();
  void enablePM_data();
  void enablePM();
  void rightArrowFollowsTheRun();
  void leftArrowWalksBack();
  void arrowsAndEscInTestList();
  void guideTextKeysAndF2();
  void titleStripClickGivesKeysBack();
  void popupOpensBelowIcon();
  void dragWithAnyButton_data();
  void dragWithAnyButton();
  void homePageLink();
  void closesAtOnce();
};

// Checks a window that nobody has touched yet, so no key or click may be sent before these checks.
// The other tests start from what is pinned here: the intro page in front and the focus in the
// test list.
void TrainerWindowTest::startState() {
  Fixture fx;
  QVERIFY(fx.ready);
  QCOMPARE(fx.window.windowTitle(), QStringLiteral("Brovana"));
  QCOMPARE(fx.window.size(), QSize(800, 450));
  QCOMPARE(fx.window.mask(), shell::RoundedOutline(QSize(800, 450)));
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlIntro"));
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("tvTest"));
  // The item of the page in front is the disabled one, here the intro; enablePM checks the same
  // rule with the guide.
  QVERIFY(!Enabled(fx, "pmViewIntro"));
  QVERIFY(Enabled(fx, "pmViewGuide"));
  QVERIFY(Enabled(fx, "pmViewLicense"));
  QVERIFY(Enabled(fx, "pmClose"));
  for (const char* item : {"pmViewTestInfo", "pmViewInstructions", "pmStartTest", "pmViewQuestions",
                           "pmViewResults"}) {
    QVERIFY2(!Enabled(fx, item), item);
  }
  auto* start = fx.Find<QWidget>("lblStartTest");
  QVERIFY(!start->isEnabled());
  // isVisibleTo asks whether the link would show if its panel did. The intro is in front, so plain
  // isVisible() would be false for every link on the instructions page and would tell nothing
  // about the start link.
  QVERIFY(start->isVisibleTo(fx.Find<QWidget>("pnlInstructions")));
  QVERIFY(!fx.Find<QWidget>("lblContinueTest")->isVisibleTo(fx.Find<QWidget>("pnlInstructions")));
  QVERIFY(
      !fx.Find<QWidget>("lblBackToInstructions")->isVisibleTo(fx.Find<QWidget>("pnlQuestions")));
  QVERIFY(!fx.Find<QWidget>("lblToTestInfo")->isEnabled());
  QVERIFY(fx.Find<QLabel>("lblTestNameTitle")->text().isEmpty());
  QCOMPARE(fx.Find<QLabel>("lblApplTitle")->toolTip(), QStringLiteral("Brovana v 1.0.1"));
  QCOMPARE(trainer::TestSession::DefaultInstructions(),
           QStringLiteral("Pre každú otázky vyberte zo štyroch ponúkaných odpovedí tú správnu."));
}

void TrainerWindowTest::shortGuideAndCaptions() {
  Fixture fx;
  const QStringList expected{
      QStringLiteral("1. Zvoľte test v zozname testov:"),
      QStringLiteral("      dvojklik ľavým tlačidlom myšky na zvolený test."),
      QStringLiteral("2. Zobrazia sa pokyny pre test."),
      QStringLiteral("   Po prečítaní pokynov spustite test - kliknite na \"Štart\"."),
      QStringLiteral("3. Na každú otázku zvoľte jednu zo 4 ponúkaných odpovedí."),
      QStringLiteral("   Kliknite na odpoveď a zvolenú odpoveď potvrďte kliknutím na \"Ďalej\"."),
      QStringLiteral("4. Po zadaní odpovede na poslednú otázku testu sa zobrazia výsledky."),
      QStringLiteral("5. Spustite test znovu, alebo zvoľte iný."),
      QString(),
      QStringLiteral("Ak chcete viac informácií, stlačte kurzorový kláves \"►\".")};
  // Line breaks at the end of the widget's text become empty entries in the split, and the loop
  // drops them. The empty line before the last hint is not at the end, so it stays and is
  // compared.
  QStringList shown = fx.Find<QPlainTextEdit>("memShortGuide")->toPlainText().split('\n');
  while (!shown.isEmpty() && shown.last().isEmpty()) shown.removeLast();
  QCOMPARE(shown, expected);

  const QList<QPair<const char*, QString>> labels{
      {"lblLicenseTitle", QStringLiteral("Podmienky použitia")},
      {"lblGuideTitle", QStringLiteral("Príručka k programu \"Brovana\"")},
      {"lblTestInfoTitle", QStringLiteral("Informácie o teste")},
      {"lblInstructionsTitle", QStringLiteral("Pokyny pre test")},
      {"lblQuestionsTitle", QStringLiteral("Testy")},
      {"lblEvaluationTitle", QStringLiteral("Výsledky")},
      {"lblApplName", QStringLiteral("Brovana")},
      {"lblApplDescription", QStringLiteral("Cvičné testy; nácvik a preskúšanie")},
      {"lblApplQuickGuide", QStringLiteral("Stručný návod:")},
      {"lblToIntro", QStringLiteral("Na úvod ►")},
      {"lblToLicense", QStringLiteral("◄ Licencia")},
      {"lblToGuide", QStringLiteral("Príručka ►")},
      {"lblBackToIntro", QStringLiteral("◄ Na úvod")},
      {"lblToTestInfo", QStringLiteral("Informácie o teste ►")},
      {"lblBackToGuide", QStringLiteral("◄ Príručka")},
      {"lblToInstructions", QStringLiteral("Pokyny pre test ►")},
      {"lblBackToTestInfo", QStringLiteral("◄ Informácie o teste")},
      {"lblStartTest", QStringLiteral("Štart ►")},
      {"lblContinueTest", QStringLiteral("Test ►")},
      {"lblBackToInstructions", QStringLiteral("◄ TestInfo")},
      {"lblNextQuestion", QStringLiteral("Ďalej ►")},
      {"lblStartTest1", QStringLiteral("● Znova ●")}};
  // The null check comes before text() and carries the object name, so a renamed label fails with
  // its name instead of crashing the test.
  for (const auto& [name, text] : labels) {
    auto* label = fx.Find<QLabel>(name);
    QVERIFY2(label != nullptr, name);
    QCOMPARE(label->text(), text);
  }

  const QList<QPair<const char*, QString>> items{
      {"mmClose", QStringLiteral("Koniec")},
      {"mmViewLicense", QStringLiteral("Licencia")},
      {"mmViewResults", QStringLiteral("Výsledok testu")},
      {"mmTestStart", QStringLiteral("StartTest")},
      {"mmTestNextQuestion", QStringLiteral("Next Question")},
      {"mmToWeb", QStringLiteral("To web")},
      {"pmStartTest", QStringLiteral("Spustiť test")},
      {"pmViewQuestions", QStringLiteral("Pokračovať v teste")},
      {"pmViewResults", QStringLiteral("Výsledok")},
      {"pmClose", QStringLiteral("Skončiť ")}};
  for (const auto& [name, text] : items) {
    auto* item = fx.Find<QAction>(name);
    QVERIFY2(item != nullptr, name);
    QCOMPARE(item->text(), text);
  }
  // The shortcuts are compared as key sequences and not as text, so the names a system gives its
  // keys play no part.
  QCOMPARE(fx.Find<QAction>("mmTestStart")->shortcut(), QKeySequence(Qt::Key_F9));
  QCOMPARE(fx.Find<QAction>("pmStartTest")->shortcut(), QKeySequence(Qt::Key_F9));
  QVERIFY(fx.Find<QAction>("mmToWeb")->shortcut().isEmpty());
  // The pop-up lists its items in this order; the review and the practice
  // come after the items of old.
  QStringList order;
  // Object names are compared, not captions: a new wording passes here, while an item added,
  // removed or moved fails.
  for (QAction* item : fx.Find<QMenu>("pmMain")->actions()) order.append(item->objectName());
  QCOMPARE(order, (QStringList{"pmViewIntro", "pmViewGuide", "pmViewLicense", "pmN1",
                               "pmViewTestInfo", "pmViewInstructions", "pmStartTest",
                               "pmViewQuestions", "pmViewResults", "pmN2", "pmClose", "pmN3",
                               "pmViewReview", "pmPracticeWrong", "pmN4", "pmPrintResults"}));
}

void TrainerWindowTest::keysThatNeedATestDoNothingAtStart_data() {
  // The key travels through the table as an int and is cast back to Qt::Key in the test.
  QTest::addColumn<int>("key");
  QTest::newRow("F3") << int(Qt::Key_F3);
  QTest::newRow("F4") << int(Qt::Key_F4);
  QTest::newRow("F5") << int(Qt::Key_F5);
  QTest::newRow("F6") << int(Qt::Key_F6);
  QTest::newRow("F9") << int(Qt::Key_F9);
}

void TrainerWindowTest::keysThatNeedATestDoNothingAtStart() {
  QFETCH(int, key);
  Fixture fx;
  // The guide is opened first so that a key without effect can be told from one that opens a page:
  // after F2 the page must still be pnlGuide.
  fx.Key(Qt::Key_F2);
  fx.Key(Qt::Key(key));
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlGuide"));
  fx.Key(Qt::Key_Escape);
  fx.Key(Qt::Key_Right);  // no test loaded: the guide is the last page
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlGuide"));
}

void TrainerWindowTest::enablePM_data() {
  QTest::addColumn<Reached>("state");
  // This column says whether a run is open and picks the link expected on the instructions page:
  // lblContinueTest during a run, lblStartTest otherwise.
  QTest::addColumn<bool>("running");
  // Expected enabled: test information and instructions, start, questions,
  // results (with the review and printing), practice.
  QTest::addColumn<bool>("info");
  // No row has both start and questions true. A loaded or finished test can be started but has no
  // questions to return to; a running one can only be continued.
  QTest::addColumn<bool>("start");
  QTest::addColumn<bool>("questions");
  QTest::addColumn<bool>("results");
  QTest::addColumn<bool>("practice");

  // The values follow the order of the addColumn calls: state, running, info, start, questions,
  // results, practice. Five of them are bools of the same type, so a swapped pair would compile
  // and test the wrong thing.
  QTest::newRow("nothing loaded") << Reached::NothingLoaded << false << false << false << false
                                  << false << false;
  QTest::newRow("loaded") << Reached::Loaded << false << true << true << false << false << false;
  QTest::newRow("running") << Reached::Running << true << true << false << true << false << false;
  QTest::newRow("evaluated") << Reached::Finished << false << true << true << false << true << true;
}

// Brings the window to the row's state, then compares the menu items, the links on pages that are
// not in front, and last the page keys, which must agree with the items.
void TrainerWindowTest::enablePM() {
  QFETCH(Reached, state);
  QFETCH(bool, running);
  QFETCH(bool, info);
  QFETCH(bool, start);
  QFETCH(bool, questions);
  QFETCH(bool, results);
  QFETCH(bool, practice);
  Fixture fx(TwoQuestions);
  Reach(fx, state);
  // A check that fails inside Reach returns from Reach alone. Without this line the test would go
  // on in the wrong state and bury the real failure under others.
  if (QTest::currentTestFailed()) return;
  fx.Key(Qt::Key_F2);  // the guide page's own item is the one disabled

  QVERIFY(!Enabled(fx, "pmViewGuide"));
  QVERIFY(Enabled(fx, "pmViewIntro"));
  QVERIFY(Enabled(fx, "pmViewLicense"));
  QCOMPARE(Enabled(fx, "pmViewTestInfo"), info);
  QCOMPARE(Enabled(fx, "pmViewInstructions"), info);
  QCOMPARE(Enabled(fx, "pmStartTest"), start);
  QCOMPARE(Enabled(fx, "pmViewQuestions"), questions);
  QCOMPARE(Enabled(fx, "pmViewResults"), results);
  QCOMPARE(Enabled(fx, "pmViewReview"), results);
  QCOMPARE(Enabled(fx, "pmPrintResults"), results);
  QCOMPARE(Enabled(fx, "pmPracticeWrong"), practice);

  QWidget* instructions = fx.Find<QWidget>("pnlInstructions");
  auto* startLink = fx.Find<QWidget>("lblStartTest");
  // Enabled and visible are separate here. With nothing loaded the start link shows but is
  // disabled; during a run it is disabled and also gives way to lblContinueTest.
  QCOMPARE(startLink->isEnabled(), start);
  QCOMPARE(startLink->isVisibleTo(instructions), !running);
  QCOMPARE(fx.Find<QWidget>("lblContinueTest")->isVisibleTo(instructions), running);
  QCOMPARE(fx.Find<QWidget>("lblToTestInfo")->isEnabled(), info);
  QWidget* evaluation = fx.Find<QWidget>("pnlEvaluation");
  QCOMPARE(fx.Find<QWidget>("lblToReview")->isVisibleTo(evaluation), results);
  QCOMPARE(fx.Find<QWidget>("lblPracticeWrong")->isVisibleTo(evaluation), practice);

  // The page keys follow the items.
  const QList<QPair<Qt::Key, QString>> pages{{Qt::Key_F3, "pnlTestInfo"},
                                             {Qt::Key_F4, "pnlInstructions"},
                                             {Qt::Key_F5, "pnlQuestions"},
                                             {Qt::Key_F6, "pnlEvaluation"}};
  // Same order as pages. F3 and F4 share info, since both pages need only a loaded test. In the
  // "loaded" row F3 and F4 open their pages, while F5 and F6 must leave the guide in front.
  const bool opens[] = {info, info, questions, results};
  for (int i = 0; i < pages.size(); ++i) {
    // Going back to the guide before each key keeps the rounds apart; otherwise a page opened by
    // the last key could pass for the result of this one.
    fx.Key(Qt::Key_F2);
    fx.Key(pages[i].first);
    QCOMPARE(VisiblePage(fx), opens[i] ? pages[i].second : QStringLiteral("pnlGuide"));
  }
}

void TrainerWindowTest::rightArrowFollowsTheRun() {
  Fixture fx(TwoQuestions);
  Reach(fx, Reached::Loaded);
  fx.Key(Qt::Key_F2);
  fx.Key(Qt::Key_Escape);
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlInstructions"));
  // The instructions are in front now, so isVisible() can be asked directly, without isVisibleTo.
  QCOMPARE(fx.Find<QLabel>("lblStartTest")->isVisible(), true);

  // During a run, → on the instructions returns to the questions and the
  // instructions offer "Test ►".
  fx.Key(Qt::Key_F9);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  // Leaving the questions with F3 does not end the run: two steps to the right must lead back to
  // them by way of the instructions.
  fx.Key(Qt::Key_F3);
  fx.Key(Qt::Key_Escape);
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlInstructions"));
  QVERIFY(fx.Find<QWidget>("lblContinueTest")->isVisible());
  QVERIFY(!fx.Find<QWidget>("lblStartTest")->isVisible());
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  QTest::mouseClick(fx.Find<QWidget>("lblContinueTest"), Qt::LeftButton);  // hidden page: no-op
  // With the instructions in front, the same click has to bring the questions back.
  fx.Key(Qt::Key_F4);
  QTest::mouseClick(fx.Find<QWidget>("lblContinueTest"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
}

void TrainerWindowTest::leftArrowWalksBack() {
  Fixture fx(TwoQuestions);
  Reach(fx, Reached::Finished);
  fx.Key(Qt::Key_Escape);
  // After a run there are no questions to go back to.
  fx.Key(Qt::Key_Left);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  // F9 works from the evaluation too and begins a new run, which makes the questions a page again
  // and gives the walk its starting point.
  fx.Key(Qt::Key_F9);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  // Each page is followed by the one ← must lead to, so the list is both the route and the
  // expected result. At pnlTestInfo, index 2, the next page has to be index 3, pnlGuide.
  const QStringList back{"pnlQuestions", "pnlInstructions", "pnlTestInfo",
                         "pnlGuide",     "pnlIntro",        "pnlLicense"};
  for (const QString& page : back) {
    if (page == QStringLiteral("pnlQuestions")) {
      // The answer buttons keep the arrows for themselves: ← there only
      // moves between the answers.
      QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("rb1"));
      fx.Key(Qt::Key_Left);
      QCOMPARE(VisiblePage(fx), page);
      // Takes the focus off the answer buttons, so that the next ← reaches the window as a page
      // key.
      fx.Find<QWidget>("edtKeyUp")->setFocus();
    } else {
      fx.Key(Qt::Key_Escape);  // the licence page moves the focus
    }
    fx.Key(Qt::Key_Left);
    // The licence is the last entry, index 5 of 6, so looking up its successor would run past the
    // end of the list.
    if (page != QStringLiteral("pnlLicense"))
      QCOMPARE(VisiblePage(fx), back[back.indexOf(page) + 1]);
  }
  // The loop has already pressed ← once on the licence page. This second press shows that the walk
  // stops there and does not wrap round.
  fx.Key(Qt::Key_Left);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlLicense"));
}

void TrainerWindowTest::arrowsAndEscInTestList() {
  Fixture fx;
  auto* list = fx.Find<shell::TestListView>("tvTest");
  QCOMPARE(QApplication::focusWidget(), list);
  // Left and right turn the pages even while the list has the focus, and the focus must stay in
  // the list. Escape then hands it to edtKeyUp, from where the arrows work as well.
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlGuide"));
  QCOMPARE(QApplication::focusWidget(), list);
  fx.Key(Qt::Key_Left);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlIntro"));
  fx.Key(Qt::Key_Escape);
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("edtKeyUp"));
  fx.Key(Qt::Key_Left);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlLicense"));
}

void TrainerWindowTest::guideTextKeysAndF2() {
  Fixture fx;
  auto* guide = fx.Find<QPlainTextEdit>("memGuide");
  guide->setPlainText(LongText());
  fx.Key(Qt::Key_Escape);
  fx.Key(Qt::Key_F2);
  QScrollBar* bar = guide->verticalScrollBar();
  fx.Key(Qt::Key_PageDown);
  fx.Key(Qt::Key_Down);
  // The vertical bar of a QPlainTextEdit counts lines, not pixels. PageDown and Down together must
  // move 20 of them; the same text in memLicense moves 19 with PageDown alone.
  QCOMPARE(bar->value(), 20);
  // PageDown and Down move only the view. The text cursor stays at the start, unlike with the
  // editor's own handling of these keys.
  QCOMPARE(guide->textCursor().position(), 0);
  fx.Key(Qt::Key_End);
  // End differs from the two keys before: the cursor has to be in view at the bottom, so it must
  // have moved with the text.
  QVERIFY(guide->viewport()->rect().contains(guide->cursorRect()));
  // Allows the last position or the one before it: with a maximum of 180, both 179 and 180 pass.
  QVERIFY(bar->value() > bar->maximum() - 2);
  // F2 on the guide that is already open must start it afresh, with cursor and view both back at
  // the top.
  fx.Key(Qt::Key_F2);
  QCOMPARE(guide->textCursor().position(), 0);
  QCOMPARE(bar->value(), 0);
  // The keys scroll only from the key field, not from the list.
  fx.Find<QWidget>("tvTest")->setFocus();
  fx.Key(Qt::Key_PageDown);
  QCOMPARE(bar->value(), 0);
}

void TrainerWindowTest::titleStripClickGivesKeysBack() {
  Fixture fx;
  auto* licence = fx.Find<QPlainTextEdit>("memLicense");
  licence->setPlainText(LongText());
  fx.Key(Qt::Key_F8);
  // The licence page puts the focus into its text, which hands it on.
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("edtKeyUp"));
  fx.Key(Qt::Key_PageDown);
  QCOMPARE(licence->verticalScrollBar()->value(), 19);

  for (const char* panel : {"pnlLicenseTitle", "pnlLicenseBttnBar", "pnlTestFilesTitle"}) {
    // The focus goes back to the list in each round; otherwise the second and third click would
    // pass just because the first had already moved it.
    fx.Find<QWidget>("tvTest")->setFocus();
    QTest::mouseClick(fx.Find<QWidget>(panel), Qt::LeftButton, {}, QPoint(200, 5));
    QVERIFY2(QApplication::focusWidget() == fx.Find<QWidget>("edtKeyUp"), panel);
  }
  // The focus alone is not enough: → has to turn the page from the licence to the intro, which
  // shows that the keys arrive again.
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlIntro"));
}

void TrainerWindowTest::popupOpensBelowIcon() {
  Fixture fx;
  auto* popup = fx.Find<QMenu>("pmMain");
  // The expected place is in screen coordinates, as QMenu::pos() is for a pop-up: a window whose
  // inner corner is at (100, 100) opens it at (110, 128).
  const QPoint expected = fx.window.geometry().topLeft() + QPoint(10, 28);
  fx.Key(Qt::Key_F7);
  QVERIFY(popup->isVisible());
  QCOMPARE(popup->pos(), expected);
  popup->close();
  // The pointer first goes to the content, so that the next move enters the icon from outside. No
  // button is pressed: entering the icon is what must open the pop-up.
  QTest::mouseMove(fx.Find<QWidget>("pnlContent"));
  QTest::mouseMove(fx.Find<QWidget>("imgApplIcon"));
  QVERIFY(popup->isVisible());
  QCOMPARE(popup->pos(), expected);
  popup->close();
}

void TrainerWindowTest::dragWithAnyButton_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<QString>("handle");
  QTest::newRow("left on the strip") << Qt::LeftButton << "imgApplTitleBackground";
  QTest::newRow("right on the strip") << Qt::RightButton << "imgApplTitleBackground";
  QTest::newRow("middle on the title") << Qt::MiddleButton << "lblApplTitle";
  QTest::newRow("right on the test name") << Qt::RightButton << "lblTestNameTitle";
}

void TrainerWindowTest::dragWithAnyButton() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(QString, handle);
  Fixture fx;
  auto* grip = fx.window.findChild<QWidget*>(handle);
  QVERIFY(grip != nullptr);
  const QPoint start = fx.window.pos();
  // Positions are relative to the grip. From (5, 5) to (35, 15) the pointer travels (30, 10), and
  // the window must move by just that.
  QTest::mousePress(grip, button, {}, QPoint(5, 5));
  QTest::mouseMove(grip, QPoint(35, 15));
  QCOMPARE(fx.window.pos(), start + QPoint(30, 10));
  // The grip has moved along with the window, so its (5, 5) is now the same screen point as (35,
  // 15) before. The release therefore adds no further movement.
  QTest::mouseRelease(grip, button, {}, QPoint(5, 5));
  // A drag that moved the window opens no pop-up on release.
  QVERIFY(!fx.Find<QMenu>("pmMain")->isVisible());
}

void TrainerWindowTest::homePageLink() {
  Fixture fx;
  auto* link = fx.Find<QLabel>("lblToWeb");
  QCOMPARE(link->text(), shell::HomePageAddress());
  QTest::mouseClick(link, Qt::LeftButton);
  // Comparing the whole list also shows that one click opens the address once only.
  QCOMPARE(fx.browser.opened, QStringList{shell::HomePageAddress()});
  // The trainer's "To web" has no key; Alt+Home does nothing.
  fx.Key(Qt::Key_Home, Qt::AltModifier);
  QCOMPARE(fx.browser.opened.size(), 1);
}

void TrainerWindowTest::closesAtOnce() {
  {
    // Each way of closing gets its own block and window, since a closed window cannot be closed a
    // second time. The empty list of questions asked shows that no dialog came up.
    Fixture fx;
    QTest::mouseClick(fx.Find<QToolButton>("sbApplClose"), Qt::LeftButton);
    QVERIFY(!fx.window.isVisible());
    QVERIFY(fx.dialogs.asked.isEmpty());
  }
  {
    Fixture fx;
    fx.Key(Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!fx.window.isVisible());
    QVERIFY(fx.dialogs.asked.isEmpty());
  }
}

// Makes the QApplication the widgets need and runs the slots. The .moc include below is required
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TrainerWindowTest)
#include "trainer_window_test.moc"
