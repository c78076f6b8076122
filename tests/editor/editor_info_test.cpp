// The editor's new-test command, its information page (fields, limits, the
// file-name rule, the title strip, the save rule) and its test list.

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>

#include "editor_test_helpers.h"

namespace {

using namespace editor_test;

// `count` characters of a text that cycles through `letters`.
QString Repeated(const QString& letters, int count) {
  // Letter i is taken at i % size, so Repeated("abc", 5) gives "abcab". `letters` must not be
  // empty when `count` is positive, because its size is the divisor, and it has to hold one-unit
  // characters, since the counting is in UTF-16 units.
  QString text;
  for (int i = 0; i < count; ++i) text.append(letters.at(i % letters.size()));
  return text;
}

QStringList ListedItems(const Fixture& fx) { return gui_test::ListTexts(fx.Find<shell::TestListView>("tvTest")); }

// For list tests, where the name matters and the one byte of content does not. QVERIFY returns
// from this helper alone: a file that cannot be opened marks the test as failed, but the caller
// runs on.
void WriteFile(const QString& path) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("x");
}

}  // namespace

// Qt Test runs the slots one by one, except those ending in _data, which supply the rows for the
// slot of the same name. A slot with rows runs once per row, and each run builds its own Fixture,
// so no window state is carried over.
class EditorInfoTest : public QObject {
  Q_OBJECT

 private slots:
  void stateAfterNewTest();
  void newTestAsksAboutChanges_data();
  void newTestAsksAboutChanges();
  void newTestReleasesLockedTest();
  void ctrlNRouting_data();
  void ctrlNRouting();
  void fieldsLabelsColoursAndStates_data();
  void fieldsLabelsColoursAndStates();
  void limitsCountCharacters_data();
  void limitsCountCharacters();
  void limitKeepsCaret();
  void commentCountsBreaksAsTwo();
  void fileNameRuleWhileTyping();
  void fileNameRuleOnPaste_data();
  void fileNameRuleOnPaste();
  void titleStripFollowsName();
  void twoByteNameRule_data();
  void twoByteNameRule();
  void shortNameKeepsOtherChangesUnsaved();
  void testListNames();
  void testListEmptyFolder();
  void testListScrollBarsAfterPointerEnters();
};

// Checks the fields, the question records behind them and the commands on offer, then walks
// through the pages. The walk comes last because it changes the visible page and the focus, on
// which the earlier checks depend.
void EditorInfoTest::stateAfterNewTest() {
  Fixture fx;
  QVERIFY(fx.ready);
  NewTest(fx);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("edtTestName"));
  const QList<QPair<const char*, QString>> values{
      {"edtTestName", QString()},
      {"edtTestDescription", QString()},
      {"edtTestID", QStringLiteral("0.0")},
      {"edtTestType", QStringLiteral("00110000")},
      {"edtTestFile", QStringLiteral("NewTest")},
      {"edtTestVersion", QString()},
      {"edtTestAuthors", QString()},
      {"edtTestVerified", QStringLiteral("Zentavo 1.0")},
      {"edtTestVerifyKey", QString()}};
  // QCOMPARE leaves the test at the first field that differs. Of the two mandatory fields, the
  // file name starts with a text and the test name starts empty.
  for (const auto& [name, value] : values) QCOMPARE(fx.Find<QLineEdit>(name)->text(), value);
  QVERIFY(fx.Find<QPlainTextEdit>("memTestComment")->toPlainText().isEmpty());

  // 20 questions, each the empty record labelled by "A B C D"; question 1 shown.
  const core::LineList& questions = State::Questions(fx.window);
  QCOMPARE(int(questions.size()), 20);
  // Records are indexed from 0 but numbered from 1, so index 0 has to read "Q020 1 {;}..." and
  // index 19 "Q020 20 {;}...". Nothing but that number differs between them.
  for (std::size_t i = 0; i < questions.size(); ++i) {
    QCOMPARE(QString::fromStdString(questions[i]),
             QStringLiteral("Q020 %1 {;}&A ;&B ;&C ;&D ;{;}0;0;0;0;{;}").arg(i + 1));
  }
  QCOMPARE(fx.Find<QLineEdit>("edtQuestionNum")->text(), QStringLiteral("1"));
  QCOMPARE(fx.Find<QLineEdit>("edtQuestionsCount")->text(), QStringLiteral("20"));
  QCOMPARE(fx.Find<QComboBox>("cbAnswers")->currentText(), QStringLiteral("A B C D"));
  const char* const choices[] = {"rb1", "rb2", "rb3", "rb4"};
  const QString labels[] = {"&A", "&B", "&C", "&D"};
  // text() returns the label with its ampersand, which Qt shows as an underlined shortcut letter.
  // No choice may be marked yet, as a new question has no correct answer.
  for (int i = 0; i < 4; ++i) {
    QCOMPARE(fx.Find<QRadioButton>(choices[i])->text(), labels[i]);
    QVERIFY(!fx.Find<QRadioButton>(choices[i])->isChecked());
  }
  // The text begins with an empty line, and the comparison is exact, so losing that line break
  // would fail here.
  QCOMPARE(fx.Find<QPlainTextEdit>("memInstructions")->toPlainText(),
           QStringLiteral("\nPre každú otázky vyberte zo štyroch ponúkaných odpovedí tú správnu."));
  // The preset selected at start, for 20 questions.
  QCOMPARE(fx.Find<QTableWidget>("strgNorms")->rowCount(), 5);
  QCOMPARE(fx.Find<QTableWidget>("strgNorms")->item(4, 1)->text(), QStringLiteral("20"));

  // An open test and a changed test are separate states: right after the command the first holds,
  // the second does not, and saving is off.
  QVERIFY(State::TestOpen(fx.window));
  QVERIFY(!State::Modified(fx.window));
  QVERIFY(!SaveOffered(fx));
  // The menu item of the page on view is disabled, while the items of the other three test pages
  // are enabled.
  QVERIFY(!Enabled(fx, "pmViewTestInfo"));
  for (const char* item : {"pmViewInstructions", "pmViewQuestions", "pmViewResults"}) {
    QVERIFY2(Enabled(fx, item), item);
  }
  fx.Key(Qt::Key_F4);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlInstructions"));
  fx.Key(Qt::Key_F6);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("cbGrades"));
  fx.Key(Qt::Key_F5);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("memQuestionText"));
  // Showing a page fills its controls, and that must not pass for an edit: after three page
  // changes the flag is still off.
  QVERIFY(!State::Modified(fx.window));
  QCOMPARE(fx.dialogs.asked.size(), 0);
}

void EditorInfoTest::newTestAsksAboutChanges_data() {
  QTest::addColumn<shell::Answer>("answer");
  QTest::addColumn<QString>("nameAfter");
  QTest::newRow("Zrušiť keeps the test") << shell::Answer::Cancel << "Môj test";
  QTest::newRow("Nie discards the changes") << shell::Answer::No << "";
}

// Makes a change, repeats the command and answers the question from the script. The answer has to
// be set before the second NewTest, because the dialog comes up during that call.
void EditorInfoTest::newTestAsksAboutChanges() {
  QFETCH(shell::Answer, answer);
  QFETCH(QString, nameAfter);
  Fixture fx;
  NewTest(fx);
  Type(QStringLiteral("Môj test"));
  QVERIFY(State::Modified(fx.window));
  fx.dialogs.answers = {answer};
  NewTest(fx);
  // The count covers both calls of the command, so it also shows that the first one, with nothing
  // changed, asked nothing.
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QCOMPARE(fx.dialogs.asked.first().title, QStringLiteral("Zmeny v teste"));
  QCOMPARE(fx.Find<QLineEdit>("edtTestName")->text(), nameAfter);
  // Cancel keeps the old test together with its changed flag; No puts an unmodified new test in
  // its place.
  QCOMPARE(State::Modified(fx.window), answer == shell::Answer::Cancel);
}

// The lock takes two forms: text fields become read-only, other controls are disabled. A new test
// has to undo both, so each group is checked by its own property after the command.
void EditorInfoTest::newTestReleasesLockedTest() {
  Fixture fx;
  // A test stamped by another program, opened: locked.
  gui_test::WriteTest(AsideFolder(fx), QStringLiteral("cudzi.test"), MakeTest(3, "Cudzí test", "Iný program 2.0"));
  OpenFile(fx, QDir(AsideFolder(fx)).filePath(QStringLiteral("cudzi.test")));
  auto* name = fx.Find<QLineEdit>("edtTestName");
  auto* title = fx.Find<QLabel>("lblTestNameTitle");
  QCOMPARE(title->text(), QStringLiteral("Cudzí test (nemožno editovať)"));
  QVERIFY(name->isReadOnly());
  QVERIFY(!fx.Find<QWidget>("cbAnswers")->isEnabled());
  QVERIFY(!fx.Find<QWidget>("strgNorms")->isEnabled());

  NewTest(fx);
  // The note about the lock must go together with the old name; with an empty name the strip shows
  // nothing at all.
  QCOMPARE(title->text(), QString());
  for (const char* field : {"edtTestName", "edtTestDescription", "edtTestFile", "edtTestVersion",
                            "edtTestAuthors"}) {
    QVERIFY2(!fx.Find<QLineEdit>(field)->isReadOnly(), field);
  }
  for (const char* box : {"memTestComment", "memQuestionText", "memAnswer1", "memInstructions"}) {
    QVERIFY2(!fx.Find<QPlainTextEdit>(box)->isReadOnly(), box);
  }
  for (const char* control : {"cbAnswers", "rb1", "udQuestionsCount", "sbAddQuestion", "cbGrades",
                              "udGradesCount", "strgNorms"}) {
    QVERIFY2(fx.Find<QWidget>(control)->isEnabled(), control);
  }
  // The typed text lands in the name field because the command puts the focus there. The strip
  // then shows the plain name, which proves that the note does not come back with the next edit.
  Type(QStringLiteral("Nový"));
  QCOMPARE(title->text(), QStringLiteral("Nový"));
}

// Six places for the focus: from three of them Ctrl+N starts a new test, from the other three the
// key does nothing to the test.
void EditorInfoTest::ctrlNRouting_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<bool>("startsNewTest");
  QTest::newRow("name") << "edtTestName" << true;
  QTest::newRow("comment") << "memTestComment" << true;
  QTest::newRow("question text") << "memQuestionText" << true;
  QTest::newRow("answer") << "memAnswer2" << false;
  QTest::newRow("hidden key field") << "edtKeyUp" << false;
  QTest::newRow("test list") << "tvTest" << false;
}

void EditorInfoTest::ctrlNRouting() {
  QFETCH(QString, focus);
  QFETCH(bool, startsNewTest);
  Fixture fx;
  NewTest(fx);
  // A changed test makes the command visible from outside: if it runs, the change question is
  // asked; if it does not, no dialog appears and the name stays "Test".
  Type(QStringLiteral("Test"));
  fx.Key(Qt::Key_F5);  // the question page, where the question controls are visible
  // The information fields need their own page in view before they can take the focus. The comment
  // box has another prefix, hence its separate condition; "edtKeyUp" does not match "edtTest" and
  // stays with the question page.
  if (focus.startsWith(QLatin1String("edtTest")) || focus == QLatin1String("memTestComment")) {
    fx.Key(Qt::Key_F3);
  }
  FocusOn(fx.window.findChild<QWidget*>(focus));
  fx.dialogs.answers = {shell::Answer::No};
  fx.Key(Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(fx.dialogs.asked.size(), startsNewTest ? 1 : 0);
  QCOMPARE(fx.Find<QLineEdit>("edtTestName")->text(), startsNewTest ? QString() : QStringLiteral("Test"));
  if (startsNewTest) QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
}

// In these rows the fixed grey goes with the four disabled fields and the mandatory tint with the
// name and the file name. The remaining fields pass an invalid colour and are compared with the
// application's palette.
void EditorInfoTest::fieldsLabelsColoursAndStates_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QColor>("colour");  // invalid: the usual background
  QTest::addColumn<bool>("enabled");
  const QColor mandatory(255, 247, 247);
  const QColor fixed(247, 247, 247);
  QTest::newRow("name") << "edtTestName" << "Názov" << mandatory << true;
  QTest::newRow("description") << "edtTestDescription" << "Popis" << QColor() << true;
  QTest::newRow("identifier") << "edtTestID" << "ID testu" << fixed << false;
  QTest::newRow("type") << "edtTestType" << "Typ testu" << fixed << false;
  QTest::newRow("file") << "edtTestFile" << "Súbor" << mandatory << true;
  QTest::newRow("version") << "edtTestVersion" << "Verzia" << QColor() << true;
  QTest::newRow("author") << "edtTestAuthors" << "Autor" << QColor() << true;
  QTest::newRow("stamp") << "edtTestVerified" << "Overil" << fixed << false;
  QTest::newRow("verify key") << "edtTestVerifyKey" << "VerifyKey" << fixed << false;
  QTest::newRow("comment") << "memTestComment" << "Komentár" << QColor() << true;
}

void EditorInfoTest::fieldsLabelsColoursAndStates() {
  QFETCH(QString, field);
  QFETCH(QString, label);
  QFETCH(QColor, colour);
  QFETCH(bool, enabled);
  Fixture fx;
  NewTest(fx);
  QWidget* widget = fx.window.findChild<QWidget*>(field);
  QVERIFY(widget != nullptr);
  QCOMPARE(widget->isEnabled(), enabled);
  // A disabled widget is painted from the Disabled group of its palette, so the group has to
  // follow the state; reading Active for the identifier would test a colour that is not on screen.
  const QColor base = widget->palette().color(enabled ? QPalette::Active : QPalette::Disabled,
                                              QPalette::Base);
  if (colour.isValid()) {
    QCOMPARE(base, colour);
  } else {
    QCOMPARE(base, QApplication::palette().color(QPalette::Active, QPalette::Base));
  }
  QLabel* caption = nullptr;
  // The caption is found through its buddy link rather than by name, so the check also proves that
  // the label is tied to this field.
  for (QLabel* candidate : fx.window.findChildren<QLabel*>()) {
    if (candidate->buddy() == widget) caption = candidate;
  }
  QVERIFY(caption != nullptr);
  QCOMPARE(caption->text(), label);
  // isVisible() is true only if the parents are visible too, so this needs the information page,
  // which the new-test command shows.
  QVERIFY(caption->isVisible());
}

void EditorInfoTest::limitsCountCharacters_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("limit");
  QTest::newRow("name") << "edtTestName" << 40;
  QTest::newRow("description") << "edtTestDescription" << 60;
  QTest::newRow("file") << "edtTestFile" << 40;
  QTest::newRow("version") << "edtTestVersion" << 40;
  QTest::newRow("author") << "edtTestAuthors" << 60;
  QTest::newRow("comment") << "memTestComment" << 4096;
}

// For a limit of 40 the paste is one two-unit letter and 44 accented ones, 45 characters in all.
// Kept are the first 40: 41 UTF-16 units, or 4 + 39 * 2 = 82 bytes in UTF-8.
void EditorInfoTest::limitsCountCharacters() {
  QFETCH(QString, field);
  QFETCH(int, limit);
  Fixture fx;
  NewTest(fx);
  QWidget* widget = fx.window.findChild<QWidget*>(field);
  FocusOn(widget);
  // Accented letters (two bytes each) and one letter outside the basic plane
  // (two UTF-16 units): the limit counts each of them once.
  const QString pasted = QStringLiteral("𝔸") + Repeated(QStringLiteral("ľščťžýáíé"), limit + 4);
  // Exactly one of the two casts succeeds for the rows above, and the null pointer of the other
  // picks the branch.
  auto* line = qobject_cast<QLineEdit*>(widget);
  auto* box = qobject_cast<QPlainTextEdit*>(widget);
  if (line != nullptr) {
    // Selecting first makes the paste replace what is there; the file name field starts with
    // "NewTest", which would otherwise use up part of the limit.
    line->selectAll();
    line->insert(pasted);  // what pasting does
  } else {
    box->selectAll();
    box->insertPlainText(pasted);
  }
  const QString kept = line != nullptr ? line->text() : box->toPlainText();
  // toUcs4() gives one element per character, whereas size() would count the first letter twice.
  QCOMPARE(kept.toUcs4().size(), limit);
  QCOMPARE(kept, pasted.left(limit + 1));  // the first letter takes two units
  // Rules out a limit in bytes, which would have kept fewer letters.
  QVERIFY(kept.toUtf8().size() > limit);
}

// A full field still takes a letter in the middle: the text grows to 41, is cut back to 40 at its
// end, and the caret stays behind the typed letter. A plain QLineEdit maximum length would refuse
// the letter instead.
void EditorInfoTest::limitKeepsCaret() {
  Fixture fx;
  NewTest(fx);
  auto* name = fx.Find<QLineEdit>("edtTestName");
  const QString full = Repeated(QStringLiteral("abcdefghij"), 40);
  name->setText(full);
  name->setCursorPosition(10);
  Type(QStringLiteral("X"));
  QCOMPARE(name->text(), (full.left(10) + QStringLiteral("X") + full.mid(10)).left(40));
  QCOMPARE(name->cursorPosition(), 11);
  // At the end the typed letter does not fit and the caret stays at the end.
  name->end(false);
  Type(QStringLiteral("Y"));
  QCOMPARE(name->text().size(), 40);
  QVERIFY(!name->text().contains(QLatin1Char('Y')));
  QCOMPARE(name->cursorPosition(), 40);
}

// A break is one character in toPlainText() but uses two of the 4096. So 4094 letters and a break
// fill the box, while 4095 letters and a break would need 4097. The cut then falls before the
// break and takes what follows it as well.
void EditorInfoTest::commentCountsBreaksAsTwo() {
  Fixture fx;
  NewTest(fx);
  auto* comment = fx.Find<QPlainTextEdit>("memTestComment");
  FocusOn(comment);
  // 4094 letters and a line break make 4096: the letter after them is cut.
  const QString head = Repeated(QStringLiteral("ô"), 4094) + QStringLiteral("\n");
  comment->insertPlainText(head + QStringLiteral("ž"));
  QCOMPARE(comment->toPlainText(), head);
  // 4095 letters leave room for one more letter but not for a line break.
  comment->selectAll();
  comment->insertPlainText(Repeated(QStringLiteral("ô"), 4095) + QStringLiteral("\nž"));
  QCOMPARE(comment->toPlainText(), Repeated(QStringLiteral("ô"), 4095));
  // Two lines within the limit are kept whole, caret in place.
  comment->clear();
  Type(QStringLiteral("prvý\ndruhý"));
  QCOMPARE(comment->toPlainText(), QStringLiteral("prvý\ndruhý"));
  // The caret position counts the break once: 4 + 1 + 5 = 10.
  QCOMPARE(comment->textCursor().position(), 10);
}

// Forbidden characters are replaced one for one by an underscore, so the length does not change
// and the caret can stay where typing left it, here behind 13 characters.
void EditorInfoTest::fileNameRuleWhileTyping() {
  Fixture fx;
  NewTest(fx);
  auto* file = fx.Find<QLineEdit>("edtTestFile");
  FocusOn(file);
  file->clear();
  Type(QStringLiteral("moj test.kap2"));
  QCOMPARE(file->text(), QStringLiteral("moj_test_kap2"));
  QCOMPARE(file->cursorPosition(), 13);
  // Typed in the middle, the caret stays after the replaced character.
  file->setCursorPosition(3);
  Type(QStringLiteral("?"));
  QCOMPARE(file->text(), QStringLiteral("moj__test_kap2"));
  QCOMPARE(file->cursorPosition(), 4);
}

// In the first row ten different characters stand between eleven letters and each becomes an
// underscore. In the second, the closing quote and the space give two underscores in a row; runs
// are not merged.
void EditorInfoTest::fileNameRuleOnPaste_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("kept");
  QTest::newRow("all but the quote") << "a/b\\c?d%e*f:g|h<i>j.k" << "a_b_c_d_e_f_g_h_i_j_k";
  QTest::newRow("double quote and space") << "\"moj\" test" << "_moj__test";
  QTest::newRow("accented letters stay") << "Ľúbostná.báseň" << "Ľúbostná_báseň";
  QTest::newRow("nothing to replace") << "Test_1-2" << "Test_1-2";
}

void EditorInfoTest::fileNameRuleOnPaste() {
  QFETCH(QString, pasted);
  QFETCH(QString, kept);
  Fixture fx;
  // The last check needs names that already meet the two-byte rule, because with too short a name
  // an edit would not set the modified flag.
  SavableUnmodifiedTest(fx);
  auto* file = fx.Find<QLineEdit>("edtTestFile");
  FocusOn(file);
  file->selectAll();
  // The spy is attached after the selection and before the paste, so it counts just the signals
  // that the paste sets off.
  QSignalSpy changes(file, &QLineEdit::textChanged);
  file->insert(pasted);
  QCOMPARE(file->text(), kept);
  QCOMPARE(file->cursorPosition(), kept.size());
  // The paste, and once more the corrected text; that pass changes nothing.
  QCOMPARE(changes.size(), pasted == kept ? 1 : 2);
  QVERIFY(State::Modified(fx.window));
}

// The strip has to show the text the field kept, not the text pasted: 50 letters go in, 40 appear
// in both. Forty letters also make the long case for the check against the close button.
void EditorInfoTest::titleStripFollowsName() {
  Fixture fx;
  auto* title = fx.Find<QLabel>("lblTestNameTitle");
  NewTest(fx);
  auto* name = fx.Find<QLineEdit>("edtTestName");
  const QString fifty = Repeated(QStringLiteral("Abcdefghíj"), 50);
  name->insert(fifty);
  QCOMPARE(name->text(), fifty.left(40));
  QVERIFY(title->isVisible());
  QCOMPARE(title->text(), fifty.left(40));
  // The strip keeps clear of the close button.
  QVERIFY(title->geometry().right() < fx.Find<QWidget>("sbApplClose")->x());
  name->clear();
  QCOMPARE(title->text(), QString());
}

// The minimum is two bytes of UTF-8, not two characters, so a single "č" is enough where a single
// "a" is not. The upper limits, by contrast, count characters.
void EditorInfoTest::twoByteNameRule_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("savable");
  QTest::newRow("one plain letter") << "a" << false;
  QTest::newRow("one accented letter is 2 bytes") << "č" << true;
  QTest::newRow("two plain letters") << "ab" << true;
}

void EditorInfoTest::twoByteNameRule() {
  QFETCH(QString, typed);
  QFETCH(bool, savable);
  Fixture fx;
  NewTest(fx);
  Type(typed);
  QCOMPARE(State::Modified(fx.window), savable);
  QCOMPARE(SaveOffered(fx), savable);
  // The file name is held to the same rule.
  auto* file = fx.Find<QLineEdit>("edtTestFile");
  FocusOn(file);
  file->selectAll();
  // The "x" replaces the selected "NewTest" and is one byte long, so saving goes off even in the
  // rows where the test name is long enough.
  Type(QStringLiteral("x"));
  QVERIFY(!SaveOffered(fx));
  Type(QStringLiteral("y"));
  // With "xy" the file name passes again, and the outcome depends on the test name alone: for "a"
  // saving stays off.
  QCOMPARE(SaveOffered(fx), savable);
}

// While the name is one byte long, edits in other fields leave the modified flag and the save
// commands off. Their text stays in the window, and the edit that completes the name turns both
// on.
void EditorInfoTest::shortNameKeepsOtherChangesUnsaved() {
  Fixture fx;
  NewTest(fx);
  Type(QStringLiteral("a"));
  FocusOn(fx.Find<QWidget>("edtTestDescription"));
  Type(QStringLiteral("Popis testu"));
  FocusOn(fx.Find<QWidget>("memTestComment"));
  Type(QStringLiteral("Komentár"));
  QVERIFY(!State::Modified(fx.window));
  QVERIFY(!SaveOffered(fx));
  // The second letter of the name is the change that counts.
  FocusOn(fx.Find<QWidget>("edtTestName"));
  Type(QStringLiteral("b"));
  QVERIFY(State::Modified(fx.window));
  QVERIFY(SaveOffered(fx));
}

// A name is shown up to its first ".test", matched by case: "gama.testy.test" gives "gama", while
// "EPSILON.TEST" stays whole. The order ignores case, so EPSILON comes after delta. The .txt and
// .bak files are left out.
void EditorInfoTest::testListNames() {
  Fixture fx([](const QString& folder) {
    for (const char* name : {"beta.test", "alfa.test", "gama.testy.test", "delta.test.test",
                             "EPSILON.TEST", "readme.txt", "zeta.test.bak"}) {
      WriteFile(folder + QLatin1Char('/') + QString::fromLatin1(name));
    }
    // A folder whose name ends like a test must not be listed; only files count.
    QDir(folder).mkdir(QStringLiteral("priečinok.test"));
  });
  QCOMPARE(ListedItems(fx),
           (QStringList{"alfa", "beta", "delta", "EPSILON.TEST", "gama"}));
  auto* list = fx.Find<shell::TestListView>("tvTest");
  QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
  QCOMPARE(gui_test::SelectedText(list), QStringLiteral("alfa"));
  // The path keeps the full file name although the list shows a shortened one. Separators are
  // normalised because the path may come in the platform's own form.
  QCOMPARE(QDir::fromNativeSeparators(State::SelectedTestPath(fx.window)),
           fx.folder.filePath(QStringLiteral("alfa.test")));
  // The arrows of the list move its selection; ← and → leaf through pages.
  FocusOn(list);
  fx.Key(Qt::Key_End);
  // End goes to "gama", the last row, and Up to the one before it, whose shown text and file name
  // are the same.
  fx.Key(Qt::Key_Up);
  QCOMPARE(gui_test::SelectedText(list), QStringLiteral("EPSILON.TEST"));
  QCOMPARE(QDir::fromNativeSeparators(State::SelectedTestPath(fx.window)),
           fx.folder.filePath(QStringLiteral("EPSILON.TEST")));
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlGuide"));
  QCOMPARE(QApplication::focusWidget(), list);
}

// The folder itself is removed, not just emptied; the list then has no rows, no selection (-1) and
// an empty path.
void EditorInfoTest::testListEmptyFolder() {
  Fixture fx([](const QString& folder) { QDir(folder).removeRecursively(); });
  auto* list = fx.Find<shell::TestListView>("tvTest");
  QCOMPARE(list->Rows(), 0);
  QCOMPARE(list->SelectedRow(), -1);
  QVERIFY(State::SelectedTestPath(fx.window).isEmpty());
}

void EditorInfoTest::testListScrollBarsAfterPointerEnters() {
  Fixture fx([](const QString& folder) {
    for (int i = 0; i < 40; ++i) {
      // The number is padded to two digits, so 3 becomes "03". The length of the names and their
      // count of 40 give both scroll bars something to scroll.
      WriteFile(folder + QStringLiteral("/test s veľmi dlhým názvom číslo %1.test").arg(i, 2, 10,
                                                                                       QLatin1Char('0')));
    }
  });
  auto* list = fx.Find<shell::TestListView>("tvTest");
  QCOMPARE(list->Rows(), 40);
  QVERIFY(!list->verticalScrollBar()->isVisible());
  QVERIFY(!list->horizontalScrollBar()->isVisible());
  // The pointer is put elsewhere first, so that the next move really enters the list, which is
  // what switches the bars on.
  QTest::mouseMove(fx.Find<QWidget>("pnlContent"));
  QTest::mouseMove(list->viewport(), QPoint(20, 20));
  QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  QVERIFY(list->verticalScrollBar()->isVisible());
  // For good: leaving the list does not switch them off again.
  QTest::mouseMove(fx.Find<QWidget>("pnlContent"));
  QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

// Supplies main() with a QApplication. The .moc file is included because the class with Q_OBJECT
// is declared in this source file.
QTEST_MAIN(EditorInfoTest)
#include "editor_info_test.moc"
