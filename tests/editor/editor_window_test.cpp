// The editor's window: start state, pages and links, the enabling rules,
// menus and shortcut routing, the key map, the pop-up below the icon, the
// drag and the close query.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "editor/form_main.h"
#include "shell/frameless_window.h"
#include "shell/home_page.h"
#include "shell/page_area.h"
#include "shell/page_frame.h"
#include "editor_test_helpers.h"

namespace {

using namespace editor_test;

// A guide long enough to scroll: "Obsah:" and 199 numbered lines.
QString LongGuide() {
  // Two hundred blocks in all, joined without a newline after the last, so the end of the text is
  // the end of "riadok 199" and not an empty line. The scrolling tests need a text this long: with
  // a shorter one the scroll bar would stop at its maximum before the values they expect.
  QStringList lines{QStringLiteral("Obsah:")};
  for (int i = 1; i < 200; ++i) lines.append(QStringLiteral("riadok %1").arg(i));
  return lines.join(QLatin1Char('\n'));
}

// The pop-up items that lead to a page, whether or not a test is open.
// pageCommandsEnablePopupItems checks the state of each one after every key, so an item left out
// here would go unchecked. The last entry belongs to the page "pnlEvaluation", although its name
// speaks of results.
const char* const kViewItems[] = {"pmViewIntro",    "pmViewGuide",        "pmViewLicense",
                                  "pmViewTestInfo", "pmViewInstructions", "pmViewQuestions",
                                  "pmViewResults"};

}  // namespace

// Every test slot builds its own Fixture, so each test, and each data row, starts with a fresh
// window and no slot relies on what another one left behind. A slot ending in _data fills the
// table for the slot of the same name, which reads it with QFETCH by column name and type;
// renaming a column or changing its type has to be done on both sides. The usual course is a key
// or a click, then a look at the visible page, the chosen page number, the focus and the enabled
// controls.
class EditorWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startState();
  void shortGuideAndTitles();
  void testPageKeysDoNothingAtStart_data();
  void testPageKeysDoNothingAtStart();
  void arrowsLeafThroughGeneralPages();
  void rightArrowFromGuideNeedsOpenTest();
  void pageCommandsEnablePopupItems_data();
  void pageCommandsEnablePopupItems();
  void linksRunPageCommands();
  void twoByteRule_data();
  void twoByteRule();
  void guideTextKeysAndF2();
  void licenceTextKeys();
  void escAndArrowsInFieldAndKeyField();
  void popupOpensBelowIcon();
  void dragWithLeftButtonOnly();
  void homePageShortcutRouting();
  void menuCaptionsAndShortcuts_data();
  void menuCaptionsAndShortcuts();
  void closeQuery_data();
  void closeQuery();
};

// Nothing is pressed or clicked here, so all the checks describe the window as it comes up. The
// mask is compared with the outline for the same 800 by 451 size, so a change of the window's size
// has to be made in both places.
void EditorWindowTest::startState() {
  Fixture fx;
  QVERIFY(fx.ready);
  QCOMPARE(fx.window.windowTitle(), QStringLiteral("Zentavo"));
  QCOMPARE(fx.window.size(), QSize(800, 451));
  QVERIFY(fx.window.windowFlags().testFlag(Qt::FramelessWindowHint));
  QCOMPARE(fx.window.mask(), shell::RoundedOutline(QSize(800, 451)));
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlIntro"));
  // Showing the intro at start is not a page command.
  QCOMPARE(State::CurrentPage(fx.window), 0);
  // The key field must own the focus from the start: it is the control from which the arrow keys
  // turn pages. With the focus in an edit field the same arrows would only move the caret, as
  // escAndArrowsInFieldAndKeyField shows.
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("edtKeyUp"));

  // The item of the page on screen is the disabled one. The page number cannot stand in for this
  // check: it is 0 now, and 0 is also the number after F8 has opened the licence, whose item is
  // enabled at this moment.
  QVERIFY(!Enabled(fx, "pmViewIntro"));
  for (const char* item : {"pmFileNew", "pmViewGuide", "pmViewLicense", "pmToWeb", "pmClose"}) {
    QVERIFY2(Enabled(fx, item), item);
  }
  // These depend on an open test, and none is open yet. The link, the finish label and the save
  // button checked below follow the same rule.
  for (const char* item : {"pmFileSave", "pmViewTestInfo", "pmViewInstructions",
                           "pmViewQuestions", "pmViewResults"}) {
    QVERIFY2(!Enabled(fx, item), item);
  }
  QVERIFY(!fx.Find<QWidget>("lblToTestInfo")->isEnabled());
  QVERIFY(!fx.Find<QWidget>("lblFinishTest")->isEnabled());
  QVERIFY(!fx.Find<QWidget>("sbSaveTest")->isEnabled());
  // The label already carries its caption while it is hidden, so visibility and text are checked
  // apart.
  auto* testName = fx.Find<QLabel>("lblTestNameTitle");
  QVERIFY(!testName->isVisible());
  QCOMPARE(testName->text(), QStringLiteral("Test:"));
  QCOMPARE(fx.Find<QLabel>("lblToWeb")->text(), shell::HomePageAddress());
}

void EditorWindowTest::shortGuideAndTitles() {
  Fixture fx;
  const QStringList expected{
      QStringLiteral("1. Nový test - kliknúť na tlačidlo \"+\" nad zoznamom testov."),
      QStringLiteral("   Upraviť test - otvoriť test zo zoznamu (dvojklik na zvolený test)."),
      QStringLiteral("2. Vyplniť informácie o teste. Povinné sú \"Názov\" a \"Súbor\"."),
      QStringLiteral("3. Kliknúť na \"Pokyny ►\". Napísať pokyny pre test."),
      QStringLiteral("4. Kliknúť na \"Otázky ►\". Napísať text otázky a ponúkaných odpovedí."),
      QStringLiteral("   Zvoliť správnu odpoveď. Prejsť na ďalšiu otázku."),
      QStringLiteral("5. Kliknúť na \"Hodnotenie ►\". Zvoliť/upraviť stupnicu hodnotenia."),
      QStringLiteral("6. Kliknúť na \"● Dokončiť ●\"."),
      QString(),
      QStringLiteral("Ak chcete viac informácií, stlačte kurzorový kláves \"►\".")};
  // Only empty lines at the very end are dropped, so a closing newline in the text does not
  // matter. The empty line before the last sentence of the expected list is part of the guide and
  // must still be there.
  QStringList shown = fx.Find<QPlainTextEdit>("memShortGuide")->toPlainText().split('\n');
  while (!shown.isEmpty() && shown.last().isEmpty()) shown.removeLast();
  QCOMPARE(shown, expected);

  const QList<QPair<const char*, QString>> titles{
      {"lblLicenseTitle", QStringLiteral("Podmienky použitia")},
      {"lblGuideTitle", QStringLiteral("Príručka k programu \"Zentavo\"")},
      {"lblTestInfoTitle", QStringLiteral("Informácie o teste")},
      {"lblInstructionsTitle", QStringLiteral("Pokyny pre test")},
      {"lblQuestionsTitle", QStringLiteral("Otázky")},
      {"lblEvaluationTitle", QStringLiteral("Hodnotenie")},
      {"lblApplName", QStringLiteral("Zentavo")},
      {"lblApplDescription", QStringLiteral("Editor cvičných testov")},
      {"lblApplVersion", QStringLiteral("Verzia")},
      {"lblApplVersion1", QStringLiteral("1.0 (1. vydanie, 2. zostavenie) 3.4.2013")},
      {"lblApplShortInfo", QStringLiteral("Stručný návod:")},
      {"lblFilesTitle", QStringLiteral("Zoznam testov")},
      {"lblToIntro", QStringLiteral("Na úvod ►")},
      {"lblBackToLicense", QStringLiteral("◄ Licencia")},
      {"lblToGuide", QStringLiteral("Príručka ►")},
      {"lblBackToIntro", QStringLiteral("◄ Na úvod")},
      {"lblToTestInfo", QStringLiteral("Informácie o teste")},
      {"lblBackToGuide", QStringLiteral("◄ Príručka")},
      {"lblToInstructions", QStringLiteral("Pokyny ►")},
      {"lblBackToTestInfo", QStringLiteral("◄ Informácie o teste")},
      {"lblToQuestions", QStringLiteral("Otázky ►")},
      {"lblBackToInstructions", QStringLiteral("◄ Pokyny pre test")},
      {"lblToEvaluation", QStringLiteral("Hodnotenie ►")},
      {"lblBackToQuestions", QStringLiteral("◄ Otázky")},
      {"lblFinishTest", QStringLiteral("● Dokončiť ●")}};
  for (const auto& [name, text] : titles) {
    auto* label = fx.Find<QLabel>(name);
    // Stops with the name of the label that was not found, before the next line would read through
    // a null pointer.
    QVERIFY2(label != nullptr, name);
    QCOMPARE(label->text(), text);
  }
  // The licence texts are only required to be present; their wording is not compared.
  QVERIFY(!fx.Find<QPlainTextEdit>("memLicense")->toPlainText().isEmpty());
  QVERIFY(!fx.Find<QLabel>("lblLicense")->text().isEmpty());
}

// F3 to F6 are the keys of the four pages that belong to a test. Without an open test they must be
// ignored, which is why the closed rows of pageCommandsEnablePopupItems stop at F8, F1 and F2.
void EditorWindowTest::testPageKeysDoNothingAtStart_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("F3") << int(Qt::Key_F3);
  QTest::newRow("F4") << int(Qt::Key_F4);
  QTest::newRow("F5") << int(Qt::Key_F5);
  QTest::newRow("F6") << int(Qt::Key_F6);
}

void EditorWindowTest::testPageKeysDoNothingAtStart() {
  QFETCH(int, key);
  Fixture fx;
  fx.Key(Qt::Key(key));
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlIntro"));
  QCOMPARE(State::CurrentPage(fx.window), 0);
  // The intro page is still on screen: its item is the only disabled general one.
  QVERIFY(!Enabled(fx, "pmViewIntro"));
}

// The general pages stand in the order licence 0, intro 1, guide 2, and the arrows move one step
// along it without wrapping round at the licence. The intro is seen with two numbers: at the start
// it is on screen with 0, as no page command has run, while coming back to it from the licence by
// the right arrow gives 1.
void EditorWindowTest::arrowsLeafThroughGeneralPages() {
  Fixture fx;
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlGuide"));
  QCOMPARE(State::CurrentPage(fx.window), 2);
  fx.Key(Qt::Key_Right);  // no test open: the information page stays closed
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlGuide"));
  QCOMPARE(State::CurrentPage(fx.window), 2);
  fx.Key(Qt::Key_Left);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlIntro"));
  fx.Key(Qt::Key_Left);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlLicense"));
  QCOMPARE(State::CurrentPage(fx.window), 0);
  fx.Key(Qt::Key_Left);  // nothing before the licence
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlLicense"));
  QVERIFY(!Enabled(fx, "pmViewLicense"));
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlIntro"));
  QCOMPARE(State::CurrentPage(fx.window), 1);
}

void EditorWindowTest::rightArrowFromGuideNeedsOpenTest() {
  Fixture fx;
  NewTest(fx);
  // Making the new test is not enough by itself: the page command that follows is what makes the
  // test's pages available, and it also puts the guide on screen, from which the right arrow is to
  // be tried.
  fx.Key(Qt::Key_F2);
  QVERIFY(fx.Find<QWidget>("lblToTestInfo")->isEnabled());
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
  QCOMPARE(State::CurrentPage(fx.window), 3);
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("edtTestName"));
  // F3 on its own page does nothing, since its item is disabled there.
  QVERIFY(!Enabled(fx, "pmViewTestInfo"));
  fx.Key(Qt::Key_F3);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
}

// In each row "number" is the page number expected after the key, and "ownItem" the pop-up item
// that must then be disabled because its page is on screen. A plain string literal streamed into a
// QString column is stored as a QString, so it can be fetched as one.
void EditorWindowTest::pageCommandsEnablePopupItems_data() {
  QTest::addColumn<bool>("testOpen");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("page");
  QTest::addColumn<int>("number");
  QTest::addColumn<QString>("ownItem");

  QTest::newRow("closed F8") << false << int(Qt::Key_F8) << "pnlLicense" << 0 << "pmViewLicense";
  QTest::newRow("closed F1") << false << int(Qt::Key_F1) << "pnlIntro" << 1 << "pmViewIntro";
  QTest::newRow("closed F2") << false << int(Qt::Key_F2) << "pnlGuide" << 2 << "pmViewGuide";
  QTest::newRow("open F8") << true << int(Qt::Key_F8) << "pnlLicense" << 0 << "pmViewLicense";
  QTest::newRow("open F1") << true << int(Qt::Key_F1) << "pnlIntro" << 1 << "pmViewIntro";
  QTest::newRow("open F2") << true << int(Qt::Key_F2) << "pnlGuide" << 2 << "pmViewGuide";
  QTest::newRow("open F3") << true << int(Qt::Key_F3) << "pnlTestInfo" << 3 << "pmViewTestInfo";
  QTest::newRow("open F4") << true << int(Qt::Key_F4) << "pnlInstructions" << 4
                           << "pmViewInstructions";
  QTest::newRow("open F5") << true << int(Qt::Key_F5) << "pnlQuestions" << 5 << "pmViewQuestions";
  QTest::newRow("open F6") << true << int(Qt::Key_F6) << "pnlEvaluation" << 6 << "pmViewResults";
}

void EditorWindowTest::pageCommandsEnablePopupItems() {
  QFETCH(bool, testOpen);
  QFETCH(int, key);
  QFETCH(QString, page);
  QFETCH(int, number);
  QFETCH(QString, ownItem);
  Fixture fx;
  if (testOpen) NewTest(fx);
  // A first page command gives all rows the same starting point and, with a new test open, makes
  // F3 to F6 usable before the row's own key is pressed. In the F1 rows the key therefore comes
  // twice, and the second press must leave the intro where it is.
  fx.Key(Qt::Key_F1);
  fx.Key(Qt::Key(key));
  QCOMPARE(VisiblePage(fx), page);
  QCOMPARE(State::CurrentPage(fx.window), number);
  for (const char* item : kViewItems) {
    // QByteArray is used so that the names are compared by their characters; two plain char
    // pointers would be compared by address.
    const bool testPageItem = QByteArray(item) != "pmViewIntro" &&
                              QByteArray(item) != "pmViewGuide" &&
                              QByteArray(item) != "pmViewLicense";
    // An item is enabled unless its own page is shown or it needs a test and none is open. After
    // "closed F2" that leaves only the intro and the licence enabled; after "open F4" everything
    // except pmViewInstructions.
    const bool expected = ownItem != QLatin1String(item) && (!testPageItem || testOpen);
    QVERIFY2(Enabled(fx, item) == expected, item);
  }
  QVERIFY(Enabled(fx, "pmFileNew"));
  // Saving stays off even in the open rows, since the new test has been given nothing to save.
  QVERIFY(!Enabled(fx, "pmFileSave"));
  // The link on the guide page has no rule of its own but follows the pop-up item, also in the
  // "open F3" row, where both are disabled although a test is open.
  QCOMPARE(fx.Find<QWidget>("lblToTestInfo")->isEnabled(), Enabled(fx, "pmViewTestInfo"));
}

void EditorWindowTest::linksRunPageCommands() {
  Fixture fx;
  QTest::mouseClick(fx.Find<QWidget>("lblToGuide"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlGuide"));
  // Disabled while no test is open: a click does nothing.
  QTest::mouseClick(fx.Find<QWidget>("lblToTestInfo"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlGuide"));
  QTest::mouseClick(fx.Find<QWidget>("lblBackToIntro"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlIntro"));
  QTest::mouseClick(fx.Find<QWidget>("lblBackToLicense"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlLicense"));
  QCOMPARE(State::CurrentPage(fx.window), 0);
  QTest::mouseClick(fx.Find<QWidget>("lblToIntro"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlIntro"));

  // From here the links are followed through the test's pages up to the evaluation and back down
  // to the guide. Each click relies on the page reached by the one before, so the steps cannot be
  // reordered.
  NewTest(fx);
  fx.Key(Qt::Key_F2);
  QTest::mouseClick(fx.Find<QWidget>("lblToTestInfo"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
  QTest::mouseClick(fx.Find<QWidget>("lblToInstructions"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlInstructions"));
  QTest::mouseClick(fx.Find<QWidget>("lblToQuestions"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  QTest::mouseClick(fx.Find<QWidget>("lblToEvaluation"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  QTest::mouseClick(fx.Find<QWidget>("lblBackToQuestions"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  QTest::mouseClick(fx.Find<QWidget>("lblBackToInstructions"), Qt::LeftButton);
  QTest::mouseClick(fx.Find<QWidget>("lblBackToTestInfo"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
  QTest::mouseClick(fx.Find<QWidget>("lblBackToGuide"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlGuide"));
  QCOMPARE(State::CurrentPage(fx.window), 2);
}

// The name and the file must each be at least two bytes long, counted in bytes and not in
// characters. In UTF-8 "é" and "ž" take two bytes each, so a single accented letter is enough,
// while the single "a" or "c" is one byte and fails. One field that is too short is enough to fail
// the row, however long the other is.
void EditorWindowTest::twoByteRule_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("stillModified");
  QTest::newRow("two plain letters") << "ab" << "cd" << true;
  QTest::newRow("one accented letter is 2 bytes") << "é" << "ž" << true;
  QTest::newRow("one plain letter in the name") << "a" << "cd" << false;
  QTest::newRow("one plain letter in the file") << "ab" << "c" << false;
  QTest::newRow("empty name") << "" << "cd" << false;
}

void EditorWindowTest::twoByteRule() {
  QFETCH(QString, name);
  QFETCH(QString, file);
  QFETCH(bool, stillModified);
  Fixture fx;
  NewTest(fx);
  fx.Find<QLineEdit>("edtTestName")->setText(name);
  fx.Find<QLineEdit>("edtTestFile")->setText(file);
  // The outcome is read only after this page command. In the rows expecting false, the test must
  // then no longer count as modified, and the menu item, the finish label and the save button must
  // all be off together with it.
  fx.Key(Qt::Key_F2);
  QCOMPARE(State::Modified(fx.window), stillModified);
  QCOMPARE(Enabled(fx, "pmFileSave"), stillModified);
  QCOMPARE(fx.Find<QWidget>("lblFinishTest")->isEnabled(), stillModified);
  QCOMPARE(fx.Find<QWidget>("sbSaveTest")->isEnabled(), stillModified);
}

void EditorWindowTest::guideTextKeysAndF2() {
  Fixture fx;
  auto* guide = fx.Find<QPlainTextEdit>("memGuide");
  guide->setPlainText(LongGuide());
  fx.Key(Qt::Key_F2);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlGuide"));
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("edtKeyUp"));
  QScrollBar* bar = guide->verticalScrollBar();
  // The values checked below go up to 39. With a maximum under that the bar would be clamped and
  // the steps could not be told apart, so the room for scrolling is made sure of first.
  QVERIFY(bar->maximum() > 40);

  // A page key moves the text by 19 lines and an arrow by one: 0, 19, 38, then 37 after Up, 39
  // after two Downs, and 20 after Page Up. The bar of a QPlainTextEdit counts lines, so its value
  // is the number of lines scrolled past.
  fx.Key(Qt::Key_PageDown);
  QCOMPARE(bar->value(), 19);
  fx.Key(Qt::Key_PageDown);
  QCOMPARE(bar->value(), 38);
  fx.Key(Qt::Key_Up);
  QCOMPARE(bar->value(), 37);
  fx.Key(Qt::Key_Down);
  fx.Key(Qt::Key_Down);
  QCOMPARE(bar->value(), 39);
  fx.Key(Qt::Key_PageUp);
  QCOMPARE(bar->value(), 20);
  // Scrolling leaves the caret where it was.
  QCOMPARE(guide->textCursor().position(), 0);

  fx.Key(Qt::Key_End);
  // characterCount() includes the paragraph separator that closes the last block, so the last
  // place the caret can stand is one less.
  QCOMPARE(guide->textCursor().position(), guide->document()->characterCount() - 1);
  QVERIFY(guide->viewport()->rect().contains(guide->cursorRect()));
  // Accepts the maximum or one line before it, as showing the caret's line does not have to bring
  // the bar to its very end.
  QVERIFY(bar->value() > bar->maximum() - 2);

  // F2 while the guide is shown brings back its contents.
  fx.Key(Qt::Key_F2);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlGuide"));
  QCOMPARE(guide->textCursor().position(), 0);
  QCOMPARE(bar->value(), 0);

  // The guide is scrolled away from the top first, since F2 has just left the bar at 0 and Home
  // alone would prove nothing.
  fx.Key(Qt::Key_PageDown);
  fx.Key(Qt::Key_Home);
  QCOMPARE(bar->value(), 0);
}

void EditorWindowTest::licenceTextKeys() {
  Fixture fx;
  auto* licence = fx.Find<QPlainTextEdit>("memLicense");
  licence->setPlainText(LongGuide());
  fx.Key(Qt::Key_F8);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlLicense"));
  fx.Key(Qt::Key_PageDown);
  QCOMPARE(licence->verticalScrollBar()->value(), 19);
  // Clicking into the text gives the focus back to the key field.
  QTest::mouseClick(licence->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("edtKeyUp"));
  // The click was made 19 lines down, so it could have left the caret deep in the text. F8 on the
  // page already shown has to bring both the scroll bar and the caret back to the start.
  fx.Key(Qt::Key_F8);
  QCOMPARE(licence->verticalScrollBar()->value(), 0);
  QCOMPARE(licence->textCursor().position(), 0);
}

void EditorWindowTest::escAndArrowsInFieldAndKeyField() {
  Fixture fx;
  NewTest(fx);
  fx.Key(Qt::Key_F2);  // a page command makes the test pages available
  fx.Key(Qt::Key_F3);
  auto* name = fx.Find<QLineEdit>("edtTestName");
  QCOMPARE(QApplication::focusWidget(), name);
  // Four letters leave the caret at 4, so Left must give 3 and Right 4 again while the page stays
  // the same: in a field the arrows belong to the text.
  QTest::keyClicks(name, QStringLiteral("abcd"));
  fx.Key(Qt::Key_Left);
  QCOMPARE(name->cursorPosition(), 3);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
  fx.Key(Qt::Key_Right);
  QCOMPARE(name->cursorPosition(), 4);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));

  // Esc hands the focus from the field to the key field without leaving the page. The next arrow
  // therefore turns the page instead of moving the caret.
  fx.Key(Qt::Key_Escape);
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("edtKeyUp"));
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlInstructions"));
  // Back on the information page the caret is in the name again, so the
  // arrows edit there until Esc.
  fx.Key(Qt::Key_Left);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
  QCOMPARE(QApplication::focusWidget(), name);
  fx.Key(Qt::Key_Left);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
  fx.Key(Qt::Key_Escape);
  fx.Key(Qt::Key_Left);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlGuide"));
  // None of the arrows and Esc presses may have changed or dropped what was typed.
  QCOMPARE(name->text(), QStringLiteral("abcd"));
}

void EditorWindowTest::popupOpensBelowIcon() {
  Fixture fx;
  auto* popup = fx.Find<QMenu>("pmMain");
  // A point in screen coordinates, 8 to the right and 36 below the window's top left corner. It is
  // worked out once because the key and the mouse must open the menu in the same place.
  const QPoint expected = fx.window.geometry().topLeft() + QPoint(8, 8 + 28);

  fx.Key(Qt::Key_F7);
  QVERIFY(popup->isVisible());
  QCOMPARE(popup->pos(), expected);
  // Closed again so that finding it visible further down can only be due to the mouse reaching the
  // icon.
  popup->close();
  QVERIFY(!popup->isVisible());

  // Away from the icon first, then onto it.
  QTest::mouseMove(fx.Find<QWidget>("pnlContent"));
  QTest::mouseMove(fx.Find<QWidget>("imgApplIcon"));
  QVERIFY(popup->isVisible());
  QCOMPARE(popup->pos(), expected);
  popup->close();
}

void EditorWindowTest::dragWithLeftButtonOnly() {
  Fixture fx;
  auto* strip = fx.Find<QWidget>("imgTitleBackground");
  const QPoint start = fx.window.pos();

  // With the right button held the pointer travels by (40, 15), and the window must not follow,
  // neither during the move nor after the release.
  QTest::mousePress(strip, Qt::RightButton, {}, QPoint(300, 10));
  QTest::mouseMove(strip, QPoint(340, 25));
  QCOMPARE(fx.window.pos(), start);
  QTest::mouseRelease(strip, Qt::RightButton, {}, QPoint(340, 25));
  // The right click may have opened the pop-up. An open menu would take the mouse events meant for
  // the handles below, and closing one that is not open does no harm.
  fx.Find<QMenu>("pmMain")->close();
  QCOMPARE(fx.window.pos(), start);

  for (const char* handle : {"imgTitleBackground", "lblApplTitle"}) {
    QWidget* grip = fx.Find<QWidget>(handle);
    // Read anew for each handle, because the first drag has already moved the window.
    const QPoint before = fx.window.pos();
    QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(10, 10));
    // The positions are relative to the handle: from (10, 10) to (50, 30) is a move of (40, 20),
    // and the window must have shifted by exactly that.
    QTest::mouseMove(grip, QPoint(50, 30));
    QCOMPARE(fx.window.pos(), before + QPoint(40, 20));
    // The handle moved with the window: the same point is under the pointer.
    QTest::mouseMove(grip, QPoint(10, 10));
    QCOMPARE(fx.window.pos(), before + QPoint(40, 20));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(grip, QPoint(30, 12));  // no button held: no drag
    QCOMPARE(fx.window.pos(), before + QPoint(40, 20));
  }
}

void EditorWindowTest::homePageShortcutRouting() {
  Fixture fx;
  // Taken from the label, so the key and the click are held to the address the window itself
  // shows. The list of opened addresses keeps growing through the test: one after Alt+Home, two
  // after the click, and still two after Alt+Home in the name field.
  const QString address = fx.Find<QLabel>("lblToWeb")->text();
  fx.Key(Qt::Key_Home, Qt::AltModifier);
  QCOMPARE(fx.browser.opened, QStringList{address});

  QTest::mouseClick(fx.Find<QWidget>("lblToWeb"), Qt::LeftButton);
  QCOMPARE(fx.browser.opened, (QStringList{address, address}));

  // In a field that carries the pop-up, "Webové stránky" takes Alt+Home and
  // has no command.
  NewTest(fx);
  fx.Key(Qt::Key_F2);
  fx.Key(Qt::Key_F3);
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("edtTestName"));
  fx.Key(Qt::Key_Home, Qt::AltModifier);
  QCOMPARE(fx.browser.opened.size(), 2);
  // Keys the pop-up has enabled items for run those items there.
  fx.Key(Qt::Key_F1);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlIntro"));
}

void EditorWindowTest::menuCaptionsAndShortcuts_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QKeySequence>("keys");
  // An empty sequence, expected of items that must have no shortcut at all.
  const QKeySequence none;
  struct Row {
    const char* item;
    const char* caption;
    QKeySequence keys;
  };
  // Several keys stand in both menus, such as Ctrl+S at mmFileSave and pmFileSave, so a changed
  // key usually concerns two rows. Captions may differ between the menus for the same key: F2 is
  // "Viac o programe" in one and "Príručka" in the other. They are compared exactly, including the
  // space at the end of "Skončiť ".
  const Row rows[] = {
      {"mmFileNew", "New", none},
      {"mmFileOpen", "Open", none},
      {"mmFileSave", "Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"mmFileExit", "Exit", QKeySequence(Qt::ALT | Qt::Key_F4)},
      {"mmViewMenu", "Menu", QKeySequence(Qt::Key_F7)},
      {"mmViewLicense", "Podmienky použitia", QKeySequence(Qt::Key_F8)},
      {"mmViewIntro", "Na úvod", QKeySequence(Qt::Key_F1)},
      {"mmViewGuide", "Viac o programe", QKeySequence(Qt::Key_F2)},
      {"mmViewTestInfo", "Informácie o teste", QKeySequence(Qt::Key_F3)},
      {"mmViewInstructions", "Pokyny pre test", QKeySequence(Qt::Key_F4)},
      {"mmViewQuestions", "Otázky", QKeySequence(Qt::Key_F5)},
      {"mmViewEvaluation", "Hodnotenie", QKeySequence(Qt::Key_F6)},
      {"mmToWeb", "ToWeb", QKeySequence(Qt::ALT | Qt::Key_Home)},
      {"pmFileNew", "Nový test", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"pmFileSave", "Uložiť", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"pmViewIntro", "Na úvod", QKeySequence(Qt::Key_F1)},
      {"pmViewGuide", "Príručka", QKeySequence(Qt::Key_F2)},
      {"pmViewLicense", "Podmienky použitia", QKeySequence(Qt::Key_F8)},
      {"pmViewTestInfo", "Informácie o teste", QKeySequence(Qt::Key_F3)},
      {"pmViewInstructions", "Pokyny pre test", QKeySequence(Qt::Key_F4)},
      {"pmViewQuestions", "Otázky", QKeySequence(Qt::Key_F5)},
      {"pmViewResults", "Hodnotenie", QKeySequence(Qt::Key_F6)},
      {"pmToWeb", "Webové stránky", QKeySequence(Qt::ALT | Qt::Key_Home)},
      {"pmClose", "Skončiť ", QKeySequence(Qt::ALT | Qt::Key_F4)},
  };
  for (const Row& row : rows) {
    QTest::newRow(row.item) << row.item << QString::fromUtf8(row.caption) << row.keys;
  }
}

void EditorWindowTest::menuCaptionsAndShortcuts() {
  QFETCH(QString, item);
  QFETCH(QString, caption);
  QFETCH(QKeySequence, keys);
  Fixture fx;
  // Looked up by object name, with the row's name being the same, so a failure tells at once which
  // action is concerned. The null check has to come before the action is read.
  auto* action = fx.window.findChild<QAction*>(item);
  QVERIFY(action != nullptr);
  QCOMPARE(action->text(), caption);
  QCOMPARE(action->shortcut(), keys);
}

// "answers" holds the replies prepared for the dialogs, "closes" whether the window goes away on
// the first attempt, and "questions" how many dialogs that attempt may show. An unmodified test
// must close without asking.
void EditorWindowTest::closeQuery_data() {
  QTest::addColumn<bool>("modified");
  QTest::addColumn<QList<shell::Answer>>("answers");
  QTest::addColumn<bool>("closes");
  QTest::addColumn<int>("questions");
  QTest::newRow("nothing modified") << false << QList<shell::Answer>{} << true << 0;
  QTest::newRow("modified, Zrušiť") << true << QList<shell::Answer>{shell::Answer::Cancel}
                                    << false << 1;
  QTest::newRow("modified, Nie") << true << QList<shell::Answer>{shell::Answer::No} << true << 1;
}

void EditorWindowTest::closeQuery() {
  QFETCH(bool, modified);
  QFETCH(QList<shell::Answer>, answers);
  QFETCH(bool, closes);
  QFETCH(int, questions);
  Fixture fx;
  if (modified) {
    // A new test given a name: a change that can be saved.
    NewTest(fx);
    fx.Find<QLineEdit>("edtTestName")->setText(QStringLiteral("Test"));
  }
  QCOMPARE(State::Modified(fx.window), modified);
  // The replies have to be in place before the click, because the question is asked and answered
  // while the click is being handled.
  fx.dialogs.answers = answers;
  QTest::mouseClick(fx.Find<QToolButton>("sbApplClose"), Qt::LeftButton);
  QCOMPARE(!fx.window.isVisible(), closes);
  QCOMPARE(fx.dialogs.asked.size(), questions);
  if (questions > 0) {
    QCOMPARE(fx.dialogs.asked.first().title, QStringLiteral("Zmeny v teste"));
    QCOMPARE(fx.dialogs.asked.first().text, QStringLiteral("Chceš zapísať zmeny v teste?"));
  }
  // Only the row with Cancel gets here: the window is still open and the change still unsaved. The
  // reply is now No, so the second attempt must close it.
  if (!closes) {
    // Alt+F4 asks the same question.
    fx.dialogs.answers = {shell::Answer::No};
    fx.Key(Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!fx.window.isVisible());
  }
  // Checked last, so that it covers the close button as well as Alt+F4.
  QCOMPARE(fx.dialogs.unanswered, 0);
}

// Supplies main(), which creates the QApplication the widgets need and runs the slots. The class
// is declared in a source file, so the moc output has to be included below it; without that the
// Q_OBJECT members would have no definitions.
QTEST_MAIN(EditorWindowTest)
#include "editor_window_test.moc"
