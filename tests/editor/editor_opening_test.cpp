// Opening a test in the editor: the pages filled from the file, the lock of
// a test stamped by another program, the two information messages, the
// return to the kind of page last shown, the question cap, damaged files,
// and the change question around opening, the new-test command and closing.

#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>

#include "editor_test_helpers.h"
#include "shell/core_bridge.h"

namespace {

using namespace editor_test;
using Kind = gui_test::ScriptedDialogs::Kind;
using shell::Answer;

// The three groups of controls that the lock affects. The opening tests check them in both
// directions, editable and locked, so a control added to the lock belongs in the group that
// matches how it is blocked.
const char* const kLockedReadOnly[] = {"edtTestName",     "edtTestDescription", "edtTestFile",
                                       "edtTestVersion",  "edtTestAuthors"};
const char* const kLockedBoxes[] = {"memTestComment", "memInstructions", "memQuestionText",
                                    "memAnswer1",     "memAnswer2",      "memAnswer3",
                                    "memAnswer4"};
// These are disabled rather than made read-only. The buttons that step through the questions are
// not among them, since a locked test can still be read.
const char* const kLockedDisabled[] = {"udQuestionNum", "udQuestionsCount", "sbAddQuestion",
                                       "cbAnswers",     "rb1",              "rb2",
                                       "rb3",           "rb4",              "udGradesCount",
                                       "cbGrades",      "strgNorms"};

QString Field(const Fixture& fx, const char* name) { return fx.Find<QLineEdit>(name)->text(); }

QString Box(const Fixture& fx, const char* name) {
  return fx.Find<QPlainTextEdit>(name)->toPlainText();
}

QString Title(const Fixture& fx) { return fx.Find<QLabel>("lblTestNameTitle")->text(); }

// Returns 1 to 4 for the marked answer, or 0 if none is marked. The name made by qPrintable lives
// until the end of the full expression, so the pointer is valid during the search.
int CheckedChoice(const Fixture& fx) {
  for (int i = 1; i <= 4; ++i) {
    if (fx.Find<QRadioButton>(qPrintable(QStringLiteral("rb%1").arg(i)))->isChecked()) return i;
  }
  return 0;
}

// Grade rows as "label/bound/interpretation".
QStringList GradeRows(const Fixture& fx) {
  auto* grid = fx.Find<QTableWidget>("strgNorms");
  QStringList rows;
  for (int r = 0; r < grid->rowCount(); ++r) {
    QStringList cells;
    // A cell that was never given an item yields a null pointer and is written as an empty text,
    // so a gap shows up in the comparison instead of stopping the test.
    for (int c = 0; c < 3; ++c) cells.append(grid->item(r, c) ? grid->item(r, c)->text() : QString());
    rows.append(cells.join(QLatin1Char('/')));
  }
  return rows;
}

// Everything an open must leave alone when it fails.
QStringList Snapshot(Fixture& fx) {
  // Turns the state into a flat list of texts, so that one QCOMPARE of two snapshots covers it and
  // names the first index that differs. The prefixes such as "page=" tell which part that was.
  QStringList state;
  for (const char* name : {"edtTestName", "edtTestDescription", "edtTestID", "edtTestType",
                           "edtTestFile", "edtTestVersion", "edtTestAuthors", "edtTestVerified",
                           "edtTestVerifyKey", "edtQuestionNum", "edtQuestionsCount",
                           "edtGradesCount"}) {
    auto* field = fx.Find<QLineEdit>(name);
    // The read-only state is recorded with the text, because a failed open could keep the text and
    // still change the lock.
    state << QStringLiteral("%1=%2 ro=%3").arg(name, field->text()).arg(field->isReadOnly());
  }
  for (const char* name : kLockedBoxes) {
    auto* box = fx.Find<QPlainTextEdit>(name);
    state << QStringLiteral("%1=%2 ro=%3").arg(name, box->toPlainText()).arg(box->isReadOnly());
  }
  for (const char* name : kLockedDisabled) {
    state << QStringLiteral("%1 enabled=%2").arg(name).arg(fx.Find<QWidget>(name)->isEnabled());
  }
  state << QStringLiteral("choice=%1").arg(CheckedChoice(fx)) << GradeRows(fx);
  auto* title = fx.Find<QLabel>("lblTestNameTitle");
  state << QStringLiteral("title=%1 visible=%2").arg(title->text()).arg(title->isVisible());
  state << QStringLiteral("page=%1 current=%2").arg(VisiblePage(fx)).arg(State::CurrentPage(fx.window));
  state << QStringLiteral("modified=%1 locked=%2 open=%3 save=%4")
               .arg(State::Modified(fx.window))
               .arg(State::TestReadOnly(fx.window))
               .arg(State::TestOpen(fx.window))
               .arg(SaveOffered(fx));
  // The records of all questions are taken, not just the one on view, so a change to a question
  // that is not shown is noticed too.
  for (const std::string& record : State::Questions(fx.window)) {
    state << QString::fromStdString(record);
  }
  return state;
}

QString TestPath(const Fixture& fx, const QString& file) {
  return fx.folder.path() + QLatin1Char('/') + file;
}

}  // namespace

// The slots take their test files from a lambda that fills the folder. The last two use a window
// that has not been shown, because they look at what happens before its first frame; the others
// work on a Fixture.
class EditorOpeningTest : public QObject {
  Q_OBJECT

 private slots:
  void ownStampOpensEditable();
  void otherStampLocks_data();
  void otherStampLocks();
  void identifierAndTypeMessages_data();
  void identifierAndTypeMessages();
  void fileNameValueTakesTheRule_data();
  void fileNameValueTakesTheRule();
  void returnsToTheKindOfPage_data();
  void returnsToTheKindOfPage();
  void numberOfQuestions_data();
  void numberOfQuestions();
  void unreadableFileChangesNothing_data();
  void unreadableFileChangesNothing();
  void reopeningTheOpenTest();
  void changeQuestion_data();
  void changeQuestion();
  void hiddenPagesAreBuiltAfterTheFirstFrame();
  void commandsBeforeTheFirstFrameBuildThePages();
};

// Opens a test with the editor's own stamp and compares each page with the file. It then makes an
// edit, since the save commands are expected to be off until there is one.
void EditorOpeningTest::ownStampOpensEditable() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "zemepis.test", MakeTest(3)); });
  QVERIFY(fx.ready);
  OpenListed(fx, "zemepis");
  // A test with the accepted identifier, type and stamp opens without a message, and the focus
  // goes to the name field.
  QCOMPARE(fx.dialogs.asked.size(), 0);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("edtTestName"));

  const QList<QPair<const char*, QString>> values{
      {"edtTestFile", QStringLiteral("zemepis")},
      {"edtTestVersion", QStringLiteral("1.0 (15/12/2026)")},
      {"edtTestID", QStringLiteral("0.0")},
      {"edtTestType", QStringLiteral("00110000")},
      {"edtTestAuthors", QStringLiteral("Ján Novák")},
      {"edtTestName", QStringLiteral("Zemepis")},
      {"edtTestDescription", QStringLiteral("Pohoria a rieky")},
      {"edtTestVerified", QStringLiteral("Zentavo 1.0")}};
  for (const auto& [name, value] : values) QCOMPARE(Field(fx, name), value);
  // Only the form of the key is checked, exactly 20 digits, not its value.
  QVERIFY(QRegularExpression(QStringLiteral("^\\d{20}$")).match(Field(fx, "edtTestVerifyKey")).hasMatch());
  QCOMPARE(Box(fx, "memTestComment"), QStringLiteral("Pre 5.\nročník"));
  QCOMPARE(Title(fx), QStringLiteral("Zemepis"));
  QVERIFY(fx.Find<QLabel>("lblTestNameTitle")->isVisible());

  // Question 1 with its correct answer; three questions; the grade scale
  // with its interpretations; the instructions with their empty line.
  QCOMPARE(Field(fx, "edtQuestionsCount"), QStringLiteral("3"));
  QCOMPARE(Field(fx, "edtQuestionNum"), QStringLiteral("1"));
  QCOMPARE(Box(fx, "memQuestionText"), QStringLiteral("Otázka 1"));
  QCOMPARE(Box(fx, "memAnswer4"), QStringLiteral("odpoveď 1.4"));
  QCOMPARE(fx.Find<QRadioButton>("rb2")->text(), QStringLiteral("&B"));
  QCOMPARE(CheckedChoice(fx), 1);
  // The last interpretation holds a no-break space, which looks like an ordinary one on screen but
  // would not compare equal to it.
  const QString nbsp(QChar(0x00A0));
  QCOMPARE(GradeRows(fx), QStringList({"5/-1/Nedostatočne", "4/0/Dostatočne", "3/1/Dobre",
                                       "2/2/Chválitebne", "1/3/Veľmi" + nbsp + "dobre"}));
  QCOMPARE(Field(fx, "edtGradesCount"), QStringLiteral("5"));
  QCOMPARE(Box(fx, "memInstructions"), QStringLiteral("Odpovedajte pozorne.\n\nVeľa šťastia!"));

  // Editable, with the save commands off until the first change.
  QVERIFY(State::TestOpen(fx.window));
  QVERIFY(!State::TestReadOnly(fx.window));
  QVERIFY(!State::Modified(fx.window));
  QVERIFY(!SaveOffered(fx));
  // The same three lists are used with the opposite expectation for a locked test, so a control
  // missing from the lock or from its release is caught in one of the two places.
  for (const char* name : kLockedReadOnly) QVERIFY2(!fx.Find<QLineEdit>(name)->isReadOnly(), name);
  for (const char* name : kLockedBoxes) QVERIFY2(!fx.Find<QPlainTextEdit>(name)->isReadOnly(), name);
  for (const char* name : kLockedDisabled) QVERIFY2(fx.Find<QWidget>(name)->isEnabled(), name);
  for (const char* item : {"pmViewInstructions", "pmViewQuestions", "pmViewResults"}) {
    QVERIFY2(Enabled(fx, item), item);
  }
  // Moves the caret behind the existing name, so the typed text is appended to it: "Zemepis"
  // becomes "Zemepis Európy".
  fx.Key(Qt::Key_End);
  Type(QStringLiteral(" Európy"));
  QCOMPARE(Title(fx), QStringLiteral("Zemepis Európy"));
  QVERIFY(SaveOffered(fx));
}

// The stamp is compared exactly with "Zentavo 1.0": another version, another case, one trailing
// space or an empty stamp are each enough to lock the test.
void EditorOpeningTest::otherStampLocks_data() {
  QTest::addColumn<QString>("stamp");
  QTest::newRow("another program") << "Brovana 1.0";
  QTest::newRow("another version") << "Zentavo 1.1";
  QTest::newRow("letter case") << "zentavo 1.0";
  QTest::newRow("trailing space") << "Zentavo 1.0 ";
  QTest::newRow("no stamp") << "";
}

void EditorOpeningTest::otherStampLocks() {
  QFETCH(QString, stamp);
  Fixture fx([&](const QString& folder) {
    // The last argument holds the correct answers in order: "2413" means answer 2 for question 1,
    // answer 4 for question 2 and so on, as the expected values further down show.
    WriteTest(folder, "cudzi.test", MakeTest(4, "Cudzí test", stamp.toStdString(), "2413"));
  });
  QVERIFY(fx.ready);
  OpenListed(fx, "cudzi");
  // Locking shows no dialog; the note behind the name in the title strip is what tells the user.
  QCOMPARE(fx.dialogs.asked.size(), 0);
  QCOMPARE(Field(fx, "edtTestVerified"), stamp);
  QVERIFY(State::TestReadOnly(fx.window));
  QCOMPARE(Title(fx), QStringLiteral("Cudzí test (nemožno editovať)"));
  for (const char* name : kLockedReadOnly) QVERIFY2(fx.Find<QLineEdit>(name)->isReadOnly(), name);
  for (const char* name : kLockedBoxes) QVERIFY2(fx.Find<QPlainTextEdit>(name)->isReadOnly(), name);
  for (const char* name : kLockedDisabled) QVERIFY2(!fx.Find<QWidget>(name)->isEnabled(), name);
  QVERIFY(!SaveOffered(fx));

  // Typing goes nowhere.
  Type(QStringLiteral("xy"));
  QCOMPARE(Field(fx, "edtTestName"), QStringLiteral("Cudzí test"));

  // Every question can still be read, by the buttons and by the keys.
  fx.Key(Qt::Key_F5);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  const int correct[] = {2, 4, 1, 3};
  // Pass n checks question n and then clicks on. The fourth click comes on the last question and
  // must leave it there, which the check after the loop confirms.
  for (int n = 1; n <= 4; ++n) {
    QCOMPARE(Field(fx, "edtQuestionNum"), QString::number(n));
    QCOMPARE(Box(fx, "memQuestionText"), QStringLiteral("Otázka %1").arg(n));
    QCOMPARE(CheckedChoice(fx), correct[n - 1]);
    QTest::mouseClick(fx.Find<QToolButton>("sbNextQuestion"), Qt::LeftButton);
  }
  QCOMPARE(Field(fx, "edtQuestionNum"), QStringLiteral("4"));
  fx.Key(Qt::Key_Home, Qt::AltModifier);
  QCOMPARE(Field(fx, "edtQuestionNum"), QStringLiteral("1"));
  // The plain End key is tried after Escape, and from question 1, so that reaching question 4 is a
  // real move.
  fx.Key(Qt::Key_Escape);
  fx.Key(Qt::Key_End);
  QCOMPARE(Box(fx, "memQuestionText"), QStringLiteral("Otázka 4"));
  // Going through the remaining pages must not set the modified flag, as leaving a page could if
  // it took its controls for edits.
  fx.Key(Qt::Key_F6);
  fx.Key(Qt::Key_F4);
  fx.Key(Qt::Key_F3);
  QVERIFY(!State::Modified(fx.window));
  QVERIFY(!SaveOffered(fx));
  QCOMPARE(Title(fx), QStringLiteral("Cudzí test (nemožno editovať)"));
  // The stored records are the file's: stepping through changed none.
  QCOMPARE(State::Questions(fx.window).at(1),
           core::BuildPlainLayout(MakeTest(4, "Cudzí test", stamp.toStdString(), "2413")).at(14));
}

// The accepted values are "0.0" and "00110000". A differing value brings up its own message, and
// if both differ, the one about the identifier comes first.
void EditorOpeningTest::identifierAndTypeMessages_data() {
  QTest::addColumn<QString>("idt");
  QTest::addColumn<QString>("type");
  QTest::addColumn<QStringList>("messages");
  const QString identifier = QStringLiteral("Bude upravený identifikátor testu");
  const QString kind = QStringLiteral("Bude upravený kód pre typ testu");
  QTest::newRow("both, identifier first") << "1.0" << "00110001" << QStringList{identifier, kind};
  QTest::newRow("identifier") << "1.0" << "00110000" << QStringList{identifier};
  QTest::newRow("type") << "0.0" << "10110000" << QStringList{kind};
  QTest::newRow("neither") << "0.0" << "00110000" << QStringList{};
}

// Opens a file with foreign values, collects the messages, and then saves, to see that the
// replaced values reach the file as well.
void EditorOpeningTest::identifierAndTypeMessages() {
  QFETCH(QString, idt);
  QFETCH(QString, type);
  QFETCH(QStringList, messages);
  Fixture fx([&](const QString& folder) {
    core::PlainTest test = MakeTest(2);
    test.info.idt = idt.toStdString();
    test.info.type = type.toStdString();
    WriteTest(folder, "zemepis.test", test);
  });
  QVERIFY(fx.ready);
  OpenListed(fx, "zemepis");
  // The texts are gathered in the order shown, so one comparison checks their number, their order
  // and their wording; an empty list stands for no message.
  QStringList shown;
  for (const auto& asked : fx.dialogs.asked) {
    QVERIFY(asked.kind == Kind::Information);
    shown.append(asked.text);
  }
  QCOMPARE(shown, messages);
  // The test opens all the same, with the accepted values, unchanged.
  QCOMPARE(Field(fx, "edtTestName"), QStringLiteral("Zemepis"));
  QCOMPARE(Field(fx, "edtTestID"), QStringLiteral("0.0"));
  QCOMPARE(Field(fx, "edtTestType"), QStringLiteral("00110000"));
  QVERIFY(!State::TestReadOnly(fx.window));
  // Replacing the values on opening is not counted as a change by the user, even though window and
  // file now differ.
  QVERIFY(!State::Modified(fx.window));

  // Saved, it carries the accepted identifier and type.
  fx.dialogs.asked.clear();
  fx.dialogs.answers = {Answer::Yes};
  fx.Key(Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(fx.dialogs.asked.size(), 1);  // the overwrite question
  const QStringList saved = PlainLines(TestPath(fx, "zemepis.test"));
  // Guards the two accesses below, which read the fourth and fifth lines of the saved file.
  QVERIFY(saved.size() > 4);
  QCOMPARE(saved.at(3), QStringLiteral("IDT=0.0"));
  QCOMPARE(saved.at(4), QStringLiteral("Type=00110000"));
}

// The value stored in the file gets the same treatment as typed text: forbidden characters become
// underscores, and 45 letters are cut to 40.
void EditorOpeningTest::fileNameValueTakesTheRule_data() {
  QTest::addColumn<QString>("value");
  QTest::addColumn<QString>("shown");
  QTest::newRow("space") << "moj test" << "moj_test";
  QTest::newRow("forbidden characters") << "a/b\\c?d.e" << "a_b_c_d_e";
  QTest::newRow("too long") << QString(45, QLatin1Char('x')) << QString(40, QLatin1Char('x'));
}

// The file on disk is called subor.test while the value inside it is different, so the field can
// be seen to come from the content and not from the disk name.
void EditorOpeningTest::fileNameValueTakesTheRule() {
  QFETCH(QString, value);
  QFETCH(QString, shown);
  Fixture fx([&](const QString& folder) {
    core::PlainTest test = MakeTest(1);
    test.info.fileName = value.toStdString();
    WriteTest(folder, "subor.test", test);
  });
  QVERIFY(fx.ready);
  OpenListed(fx, "subor");
  QCOMPARE(Field(fx, "edtTestFile"), shown);
  // As with the identifier, the correction leaves the test unmodified and the save commands off,
  // and no message is shown.
  QVERIFY(!State::Modified(fx.window));
  QVERIFY(!SaveOffered(fx));
  QCOMPARE(fx.dialogs.asked.size(), 0);
}

// The licence, intro and guide pages do not belong to a test, so opening from them leads to the
// information page. The four pages of a test keep their kind, with page numbers 3 to 6.
void EditorOpeningTest::returnsToTheKindOfPage_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("page");
  QTest::addColumn<int>("currentPage");
  QTest::newRow("licence") << int(Qt::Key_F8) << "pnlTestInfo" << 3;
  QTest::newRow("intro") << int(Qt::Key_F1) << "pnlTestInfo" << 3;
  QTest::newRow("guide") << int(Qt::Key_F2) << "pnlTestInfo" << 3;
  QTest::newRow("information") << int(Qt::Key_F3) << "pnlTestInfo" << 3;
  QTest::newRow("instructions") << int(Qt::Key_F4) << "pnlInstructions" << 4;
  QTest::newRow("questions") << int(Qt::Key_F5) << "pnlQuestions" << 5;
  QTest::newRow("evaluation") << int(Qt::Key_F6) << "pnlEvaluation" << 6;
}

// Opens one test, goes to its last question and then to the page of the row, and opens a second
// test that differs in name, number of questions and answers. Anything left over from the first
// would show.
void EditorOpeningTest::returnsToTheKindOfPage() {
  QFETCH(int, key);
  QFETCH(QString, page);
  QFETCH(int, currentPage);
  Fixture fx([](const QString& folder) {
    WriteTest(folder, "a.test", MakeTest(3, "Prvý"));
    WriteTest(folder, "b.test", MakeTest(5, "Druhý", "Zentavo 1.0", "4321"));
  });
  QVERIFY(fx.ready);
  OpenListed(fx, "a");
  QCOMPARE(Field(fx, "edtTestName"), QStringLiteral("Prvý"));
  // Question 3 is put on view before the page is chosen, so the later check for question 1 means
  // that the position was reset and had not simply stayed there.
  fx.Key(Qt::Key_F5);
  QTest::mouseClick(fx.Find<QToolButton>("sbLastQuestion"), Qt::LeftButton);
  QCOMPARE(Field(fx, "edtQuestionNum"), QStringLiteral("3"));
  fx.Key(static_cast<Qt::Key>(key));

  OpenListed(fx, "b");
  QCOMPARE(Field(fx, "edtTestName"), QStringLiteral("Druhý"));
  QCOMPARE(VisiblePage(fx), page);
  QCOMPARE(State::CurrentPage(fx.window), currentPage);
  // Question 1 of the opened test, whatever was shown before.
  QCOMPARE(Field(fx, "edtQuestionsCount"), QStringLiteral("5"));
  QCOMPARE(Field(fx, "edtQuestionNum"), QStringLiteral("1"));
  QCOMPARE(Box(fx, "memQuestionText"), QStringLiteral("Otázka 1"));
  // The second test has the answers "4321", so its first question is marked 4; a mark kept from
  // the first test would be another number.
  QCOMPARE(CheckedChoice(fx), 4);
  QVERIFY(!State::Modified(fx.window));
  QVERIFY(!SaveOffered(fx));
  QCOMPARE(fx.dialogs.asked.size(), 0);
}

// The number of questions is held between 1 and 20: a file without records gets one empty
// question, and of 25 records the first 20 are kept.
void EditorOpeningTest::numberOfQuestions_data() {
  QTest::addColumn<int>("records");
  QTest::addColumn<int>("count");
  QTest::newRow("no records: one empty question") << 0 << 1;
  QTest::newRow("three") << 3 << 3;
  QTest::newRow("twenty") << 20 << 20;
  QTest::newRow("twenty-five: the first twenty") << 25 << 20;
}

// Compares the number shown, the number the counter allows and the number of records written by a
// save, which have to agree for each row.
void EditorOpeningTest::numberOfQuestions() {
  QFETCH(int, records);
  QFETCH(int, count);
  Fixture fx([&](const QString& folder) { WriteTest(folder, "t.test", MakeTest(records)); });
  QVERIFY(fx.ready);
  OpenListed(fx, "t");
  QCOMPARE(Field(fx, "edtQuestionsCount"), QString::number(count));
  QCOMPARE(Field(fx, "edtQuestionNum"), QStringLiteral("1"));
  fx.Key(Qt::Key_F5);
  // Without records the one question is the shared empty record. Its answers have no labels,
  // unlike those of a new test, which start with "&A".
  if (records == 0) {
    QCOMPARE(State::Questions(fx.window), core::LineList{std::string(core::kEmptyQuestionRecord)});
    QCOMPARE(Box(fx, "memQuestionText"), QString());
    QCOMPARE(fx.Find<QRadioButton>("rb1")->text(), QString());
    QCOMPARE(CheckedChoice(fx), 0);
  }
  // The counter stops at twenty; the last question is the count's.
  ClickCounter(fx, "udQuestionsCount", true, 1);
  // One click up gives 4 from 3, but leaves 20 at 20.
  QCOMPARE(Field(fx, "edtQuestionsCount"), QString::number(std::min(count + 1, 20)));
  // Takes the click back, but only where it had an effect; at 20 a click down would remove a real
  // question.
  if (count < 20) ClickCounter(fx, "udQuestionsCount", false, 1);
  QTest::mouseClick(fx.Find<QToolButton>("sbLastQuestion"), Qt::LeftButton);
  QCOMPARE(Field(fx, "edtQuestionNum"), QString::number(count));
  // With 25 records the last question has to be "Otázka 20", which shows that the cut removed the
  // end of the list.
  if (records > 0) QCOMPARE(Box(fx, "memQuestionText"), QStringLiteral("Otázka %1").arg(count));

  // Saved (under its own file name, new), the test holds as many records as
  // it has questions.
  fx.Key(Qt::Key_S, Qt::ControlModifier);
  // The file was opened as t.test but is saved under the name stored in it, zemepis.test. That
  // file does not exist yet, so no overwrite question comes up.
  QCOMPARE(fx.dialogs.asked.size(), 0);
  const QStringList saved = PlainLines(TestPath(fx, "zemepis.test"));
  // indexOf gives -1 if the section is missing, which makes `first` 0 and fails the next check;
  // otherwise it is the index of the first record.
  const qsizetype first = saved.indexOf(QStringLiteral("[Questions]")) + 1;
  QVERIFY(first > 0);
  // The section ends at an empty line, so the distance from the first record to that line is the
  // number of records: for 25 in the source file it is 20.
  QCOMPARE(saved.indexOf(QString(), first) - first, qsizetype(count));
}

// Four kinds of damage share one message and a vanished file has its own. The rows alternate
// between a locked and a modified test as the one already open, so both states are seen to
// survive.
void EditorOpeningTest::unreadableFileChangesNothing_data() {
  QTest::addColumn<QString>("damage");
  QTest::addColumn<bool>("lockedBefore");
  QTest::addColumn<QString>("message");
  const QString changed = QStringLiteral("Súbor bol zmenený");
  QTest::newRow("enciphered line changed, locked test")
      << "enciphered" << true << changed;
  QTest::newRow("information line changed, modified test") << "info" << false << changed;
  QTest::newRow("key line missing, locked test") << "cut" << true << changed;
  QTest::newRow("empty file, modified test") << "empty" << false << changed;
  QTest::newRow("file gone since listing, locked test")
      << "gone" << true << QStringLiteral("Súbor sa nedá prečítať.");
}

// A failed open must leave the window as it was. The state is recorded just before the attempt and
// compared just after it, with question 2 on view so that a reset to the first question would be
// noticed.
void EditorOpeningTest::unreadableFileChangesNothing() {
  QFETCH(QString, damage);
  QFETCH(bool, lockedBefore);
  QFETCH(QString, message);
  Fixture fx([&](const QString& folder) {
    WriteTest(folder, "a.test", MakeTest(3, "Prvý", lockedBefore ? "Brovana 1.0" : "Zentavo 1.0"));
    // The second file is built as the bytes of a valid test and split into lines, so each branch
    // can spoil one thing and leave the rest intact.
    QStringList lines =
        QString::fromUtf8(StoredBytes(core::BuildPlainLayout(MakeTest(2, "Druhý"))))
            .split(QStringLiteral("\r\n"));
    if (damage == QLatin1String("enciphered")) {
      QString& line = lines[lines.indexOf(QStringLiteral("[Test]")) + 2];
      // Writes "b" over an "a" and "a" over anything else, so the line differs from the original
      // whatever that character was.
      line[3] = line[3] == QLatin1Char('a') ? QLatin1Char('b') : QLatin1Char('a');
    } else if (damage == QLatin1String("info")) {
      // The line stays well formed and merely loses an accent; even so small a change has to be
      // detected.
      lines.replaceInStrings(QStringLiteral("Name=Druhý"), QStringLiteral("Name=Druhy"));
    } else if (damage == QLatin1String("cut")) {
      lines.removeAt(lines.size() - 2);  // the key line; the last one is empty
    } else if (damage == QLatin1String("empty")) {
      // Joining no lines gives no bytes at all, hence an empty file.
      lines.clear();
    }
    WriteBytes(folder + QStringLiteral("/b.test"), lines.join(QStringLiteral("\r\n")).toUtf8());
  });
  QVERIFY(fx.ready);
  OpenListed(fx, "a");
  fx.Key(Qt::Key_F5);
  QTest::mouseClick(fx.Find<QToolButton>("sbNextQuestion"), Qt::LeftButton);
  // A modified test brings the change question before the file is read. The answer No allows the
  // open to go ahead, and it then fails on the file.
  if (!lockedBefore) {
    FocusOn(fx.Find<QWidget>("memQuestionText"));
    Type(QStringLiteral(" zmenená"));
    QVERIFY(State::Modified(fx.window));
    fx.dialogs.answers = {Answer::No};
  }
  // The file is removed only now because it has to exist when the list is filled; otherwise there
  // would be no row to open.
  if (damage == QLatin1String("gone")) QVERIFY(QFile::remove(TestPath(fx, "b.test")));
  const QStringList before = Snapshot(fx);

  OpenListed(fx, "b");
  // A locked test has no changes to ask about, so the warning is the one dialog. With a modified
  // test the change question comes before it.
  QCOMPARE(fx.dialogs.asked.size(), lockedBefore ? 1 : 2);
  QCOMPARE(fx.dialogs.asked.last().kind, Kind::Warning);
  QCOMPARE(fx.dialogs.asked.last().text, message);
  // This holds after the answer No as well: the changes are given up only when another test really
  // takes their place, so here they are still in the window.
  QCOMPARE(Snapshot(fx), before);
  QCOMPARE(fx.dialogs.unanswered, 0);
}

// A double-click opens the test again even if it is the one already open. Enter first compares the
// selected row with the file name field and does nothing if they match.
void EditorOpeningTest::reopeningTheOpenTest() {
  Fixture fx([](const QString& folder) {
    WriteTest(folder, "a.test", MakeTest(3, "Prvý"));
    WriteTest(folder, "b.test", MakeTest(2, "Druhý"));
  });
  QVERIFY(fx.ready);
  OpenListed(fx, "a");
  // Both files store the file name "zemepis", so the field does not hold the name under which the
  // list shows the test.
  QCOMPARE(Field(fx, "edtTestFile"), QStringLiteral("zemepis"));
  FocusOn(fx.Find<QWidget>("edtTestDescription"));
  Type(QStringLiteral(" a moria"));

  // A double-click on the open test reloads it, after the change question.
  fx.dialogs.answers = {Answer::No};
  OpenListed(fx, "a");
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QCOMPARE(Field(fx, "edtTestDescription"), QStringLiteral("Pohoria a rieky"));
  QVERIFY(!State::Modified(fx.window));

  // Enter opens the selected test unless the file field names it.
  auto* list = fx.Find<shell::TestListView>("tvTest");
  list->SelectRow(gui_test::RowOf(list, QStringLiteral("b")));
  FocusOn(list);
  // The field still says "zemepis" and the selected row is "b", so Enter opens the test.
  fx.Key(Qt::Key_Return);
  QCOMPARE(Field(fx, "edtTestName"), QStringLiteral("Druhý"));
  FocusOn(fx.Find<QWidget>("edtTestFile"));
  fx.Find<QLineEdit>("edtTestFile")->selectAll();
  Type(QStringLiteral("b"));  // one letter: not savable, so nothing is asked
  FocusOn(list);
  // Now the field says "b", like the row. Opening the test again would bring "zemepis" back into
  // the field, so the remaining "b" proves that nothing was opened.
  fx.Key(Qt::Key_Return);
  QCOMPARE(Field(fx, "edtTestFile"), QStringLiteral("b"));
  // The count still holds just the question from the double-click; neither use of Enter added one.
  QCOMPARE(fx.dialogs.asked.size(), 1);
}

// Crosses three commands with five ways of answering, 15 rows in all. `goesOn` tells whether the
// command is carried out and `written` whether moj.test receives the changes.
void EditorOpeningTest::changeQuestion_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<bool>("fileExists");
  QTest::addColumn<QList<Answer>>("answers");
  QTest::addColumn<bool>("goesOn");
  QTest::addColumn<bool>("written");
  const QList<Answer> cancel{Answer::Cancel};
  const QList<Answer> no{Answer::No};
  const QList<Answer> yes{Answer::Yes};
  const QList<Answer> yesYes{Answer::Yes, Answer::Yes};
  const QList<Answer> yesNo{Answer::Yes, Answer::No};
  for (const char* command : {"open", "new", "close"}) {
    const QByteArray name(command);
    const QString text = QString::fromLatin1(command);
    // Cancel and No both leave the file unwritten, but only No lets the command go on.
    QTest::newRow((name + ": Zrušiť").constData()) << text << false << cancel << false << false;
    QTest::newRow((name + ": Nie").constData()) << text << false << no << true << false;
    QTest::newRow((name + ": Áno, new file").constData()) << text << false << yes << true << true;
    QTest::newRow((name + ": Áno, overwrite Áno").constData()) << text << true << yesYes << true << true;
    // The save was refused: the test stays with its changes.
    QTest::newRow((name + ": Áno, overwrite Nie").constData()) << text << true << yesNo << false << false;
  }
}

// Prepares a modified test whose file name leads to moj.test, runs one of the three commands with
// scripted answers, and then checks the dialogs, the file and the window in turn.
void EditorOpeningTest::changeQuestion() {
  QFETCH(QString, command);
  QFETCH(bool, fileExists);
  QFETCH(QList<Answer>, answers);
  QFETCH(bool, goesOn);
  QFETCH(bool, written);
  QByteArray old;
  Fixture fx([&](const QString& folder) {
    WriteTest(folder, "druhy.test", MakeTest(2, "Druhý"));
    // The existing file holds another test, and its bytes are kept, so that a refused overwrite
    // can be compared byte for byte.
    if (fileExists) {
      WriteTest(folder, "moj.test", MakeTest(1, "Starý"));
      old = FileBytes(folder + QStringLiteral("/moj.test"));
    }
  });
  QVERIFY(fx.ready);
  NewTest(fx);
  Type(QStringLiteral("Môj test"));
  FocusOn(fx.Find<QWidget>("edtTestFile"));
  // The selection makes the typed "moj" replace the default name, so the save goes to moj.test.
  fx.Find<QLineEdit>("edtTestFile")->selectAll();
  Type(QStringLiteral("moj"));
  QVERIFY(State::Modified(fx.window));

  fx.dialogs.answers = answers;
  if (command == QLatin1String("open")) {
    OpenListed(fx, "druhy");
  } else if (command == QLatin1String("new")) {
    NewTest(fx);
  } else {
    QTest::mouseClick(fx.Find<QToolButton>("sbApplClose"), Qt::LeftButton);
  }

  QCOMPARE(fx.dialogs.unanswered, 0);
  // The script must be used up and the number of dialogs must equal the number of answers, so
  // neither a missing nor an extra question can pass unnoticed.
  QVERIFY(fx.dialogs.answers.isEmpty());
  QCOMPARE(fx.dialogs.asked.size(), answers.size());
  QCOMPARE(fx.dialogs.asked.at(0).kind, Kind::YesNoCancel);
  QCOMPARE(fx.dialogs.asked.at(0).title, QStringLiteral("Zmeny v teste"));
  QCOMPARE(fx.dialogs.asked.at(0).text, QStringLiteral("Chceš zapísať zmeny v teste?"));
  // The overwrite question comes second, and only in rows where the file exists and the first
  // answer was Yes.
  if (answers.size() > 1) {
    QCOMPARE(fx.dialogs.asked.at(1).kind, Kind::YesNo);
    QCOMPARE(fx.dialogs.asked.at(1).title, QStringLiteral("Ukladanie zmien"));
    QCOMPARE(fx.dialogs.asked.at(1).text, QStringLiteral("Súbor už existuje, chceš ho prepísať?"));
  }

  const QString path = TestPath(fx, "moj.test");
  // Three outcomes for the file: it holds the new name, it is the old file unchanged, or it was
  // not created.
  if (written) {
    QVERIFY(PlainLines(path).contains(QStringLiteral("Name=Môj test")));
  } else if (fileExists) {
    QCOMPARE(FileBytes(path), old);
  } else {
    QVERIFY(!QFile::exists(path));
  }

  // When the command is stopped, the window, the name and the modified flag all stay, and that
  // includes the row where saving was agreed to but overwriting was refused.
  if (!goesOn) {
    QVERIFY(fx.window.isVisible());
    QCOMPARE(Field(fx, "edtTestName"), QStringLiteral("Môj test"));
    QVERIFY(State::Modified(fx.window));
  } else if (command == QLatin1String("open")) {
    QCOMPARE(Field(fx, "edtTestName"), QStringLiteral("Druhý"));
    QVERIFY(!State::Modified(fx.window));
  } else if (command == QLatin1String("new")) {
    // An empty test name with the default file name is the mark of a new test.
    QCOMPARE(Field(fx, "edtTestName"), QString());
    QCOMPARE(Field(fx, "edtTestFile"), QStringLiteral("NewTest"));
  } else {
    QVERIFY(!fx.window.isVisible());
  }
}

// The window paints its first frame (title, test list, intro page) before it
// builds the six pages that frame does not show, then builds them at once,
// with nothing modified and the save controls off.
void EditorOpeningTest::hiddenPagesAreBuiltAfterTheFirstFrame() {
  gui_test::UnshownWindow<editor::TFormMain> unshown(
      [](const QString& folder) { WriteTest(folder, "zemepis.test", MakeTest(3)); });
  editor::TFormMain& window = *unshown.window;
  // The list already has its row although the window has not been shown yet.
  QCOMPARE(window.findChild<shell::TestListView*>("tvTest")->Rows(), 1);
  gui_test::ShowAndCheckDeferredPages(window);
  // A check that fails inside the helper ends the helper alone, so the test has to look at the
  // result itself and stop.
  if (QTest::currentTestFailed()) return;
  QVERIFY(!State::Modified(window));
  // Building the pages fills their controls, which must not turn on the save button or the links
  // to the information page and to finishing the test; no test is open yet.
  for (const char* control : {"lblToTestInfo", "lblFinishTest", "sbSaveTest"})
    QVERIFY2(!window.findChild<QWidget*>(control)->isEnabled(), control);
  QCOMPARE(window.findChild<shell::PageArea*>("pnlContent")->VisiblePage()->objectName(), QStringLiteral("pnlIntro"));
  QVERIFY(unshown.dialogs.asked.isEmpty());
}

// Whatever needs a hidden page before the first frame builds the pages
// first: opening a test, a new test, and the page commands.
void EditorOpeningTest::commandsBeforeTheFirstFrameBuildThePages() {
  // Both lambdas serve the three blocks below. Each block has its own window, destroyed at the
  // closing brace, so the pages built for one command cannot help the next.
  const auto prepare = [](const QString& folder) { WriteTest(folder, "zemepis.test", MakeTest(3)); };
  const auto page = [](const editor::TFormMain& window) {
    return window.findChild<shell::PageArea*>("pnlContent")->VisiblePage()->objectName();
  };
  {
    gui_test::UnshownWindow<editor::TFormMain> unshown(prepare);
    editor::TFormMain& window = *unshown.window;
    window.LoadTestFromFile(shell::ToPath(unshown.folder.filePath("zemepis.test")));
    // The pages are complete though the window was not shown, so the command itself had them
    // built; the fields read next belong to one of them.
    QVERIFY(window.Completed());
    QCOMPARE(window.findChild<QLineEdit*>("edtTestName")->text(), QStringLiteral("Zemepis"));
    QVERIFY(!State::Modified(window));
    QVERIFY(State::TestOpen(window));
    QVERIFY(unshown.dialogs.asked.isEmpty());
  }
  {
    gui_test::UnshownWindow<editor::TFormMain> unshown(prepare);
    editor::TFormMain& window = *unshown.window;
    window.mmFileNewClick();
    QVERIFY(window.Completed());
    // The information page is on view as it is after the same command in a shown window, and
    // building it on demand has not marked the test as changed.
    QCOMPARE(page(window), QStringLiteral("pnlTestInfo"));
    QVERIFY(!State::Modified(window));
    QVERIFY(unshown.dialogs.asked.isEmpty());
  }
  {
    gui_test::UnshownWindow<editor::TFormMain> unshown(prepare);
    editor::TFormMain& window = *unshown.window;
    window.mmViewLicenseClick();
    QVERIFY(window.Completed());
    QCOMPARE(page(window), QStringLiteral("pnlLicense"));
    // The page must come with its text, not just exist, when it is asked for this early.
    QVERIFY(!window.findChild<QPlainTextEdit*>("memLicense")->toPlainText().isEmpty());
    QVERIFY(unshown.dialogs.asked.isEmpty());
  }
}

// Defines main() for this test class alone; a second test source with its own QTEST_MAIN has to be
// linked as a separate program.
QTEST_MAIN(EditorOpeningTest)
#include "editor_opening_test.moc"
