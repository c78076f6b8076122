// Saving a test in the editor: the plain layout built from the pages, the
// date in the version, the file's name and folder, the overwrite question,
// the state after a save, and writes that fail without harming the old file.

#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTextBlock>

#include "editor/saving.h"
#include "editor_test_helpers.h"
#include "shell/clock.h"

namespace {

using namespace editor_test;
using Kind = gui_test::ScriptedDialogs::Kind;
using shell::Answer;

QString Field(const Fixture& fx, const char* name) { return fx.Find<QLineEdit>(name)->text(); }

// Saving goes through the keyboard, not through a call into the window.
// emptyFileNameSavesAsNewTest depends on this: there the save commands are not offered, yet Ctrl+S
// still saves.
void Save(Fixture& fx) { fx.Key(Qt::Key_S, Qt::ControlModifier); }

// A new test named "Test", with changes to save.
void NamedNewTest(Fixture& fx) {
  NewTest(fx);
  // Type names no field, so the letters go where NewTest leaves the focus. The saved line
  // "Name=Test" in later tests shows that this is the test's name.
  Type(QStringLiteral("Test"));
  // QVERIFY returns from this function alone. On a failure the calling test is marked as failed
  // but runs on with its next line.
  QVERIFY(State::Modified(fx.window));
}

QString TestPath(const Fixture& fx, const QString& file) {
  return fx.folder.path() + QLatin1Char('/') + file;
}

// Hidden and system entries are listed too, so that a temporary file left by a broken save shows
// up in a comparison. An empty folder gives an empty list, and so does a folder that does not
// exist.
QStringList FolderEntries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QStringList ToStrings(const core::LineList& lines) {
  QStringList strings;
  for (const std::string& line : lines) strings.append(QString::fromStdString(line));
  return strings;
}

// The lines of a section's body in a plain layout.
QStringList SectionBody(const QStringList& plain, const QString& section) {
  // Adding one turns indexOf's -1 for a missing section into 0; a heading that is found gives 1 or
  // more.
  const qsizetype first = plain.indexOf(section) + 1;
  if (first == 0) return {};
  return plain.mid(first, plain.indexOf(QString(), first) - first);
}

}  // namespace

// The class has no fields, and a slot that needs the window makes its own Fixture, so no folder,
// clock or scripted answer passes from one test to the next. Qt Test runs the slots in the order
// declared here, which is not quite the order of the definitions below.
class EditorSavingTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutFromThePages();
  // Qt Test finds the rows of a test by name: the slot's own name with "_data" at the end. Both
  // have to be renamed together, or QFETCH finds no data.
  void versionAndDate_data();
  void versionAndDate();
  void dateSeparatorOfTheRegionalFormat_data();
  void dateSeparatorOfTheRegionalFormat();
  void stateAfterASave();
  void emptyFileNameSavesAsNewTest();
  void onlyTheCountedQuestions();
  void twoSavesOnOneDayAreIdentical();
  void refusedOverwriteKeepsTheOldFile();
  void nothingIsSavedBeforeATestIsOpen();
  void missingTestsFolderIsMade();
  void failedWriteKeepsEverything_data();
  void failedWriteKeepsEverything();
  void recordSeparatorsInTexts();
  void saveAddsTheOneEntryInItsPlace();
  void closeAfterAFailedSaveAsksOnce_data();
  void closeAfterAFailedSaveAsksOnce();
};

void EditorSavingTest::layoutFromThePages() {
  Fixture fx;
  QVERIFY(fx.ready);
  NewTest(fx);
  Type(QStringLiteral("Zemepis Európy"));
  Fill(fx, "edtTestDescription", QStringLiteral("Rieky a pohoria"));
  // Retyped, because a new test already has a file name. Fill adds to what a field holds, as
  // failedWriteKeepsEverything shows when it lengthens a description.
  Retype(fx, "edtTestFile", QStringLiteral("zemepis"));
  Fill(fx, "edtTestVersion", QStringLiteral("2.1 (01/01/2020)"));
  Fill(fx, "edtTestAuthors", QStringLiteral("Ján Novák"));
  Fill(fx, "memTestComment", QStringLiteral("Pre 5.\nročník"));

  // Instructions: an empty line, and a line long enough to wrap in the box.
  fx.Key(Qt::Key_F4);
  auto* instructions = fx.Find<QPlainTextEdit>("memInstructions");
  FocusOn(instructions);
  instructions->selectAll();
  const QString longLine = QStringLiteral("Pozorne si prečítajte každú otázku a všetky odpovede. ").repeated(4).trimmed();
  Type(QStringLiteral("Prvý riadok\n\n") + longLine);
  const QTextBlock wrapped = instructions->document()->findBlockByNumber(2);
  // Asking for the rectangle makes the document lay out this block, so that lineCount below is up
  // to date. Block 2 is the third line, since the empty second line is a block too.
  instructions->document()->documentLayout()->blockBoundingRect(wrapped);
  // Makes sure that the box really wraps the line. Otherwise the expected layout, where longLine
  // is a single line, would not prove that wraps on the screen stay out of the file.
  QVERIFY(wrapped.layout()->lineCount() > 1);

  // Two questions; the second answer of the first one is right, the first
  // of the second one, whose second answer has two lines.
  fx.Key(Qt::Key_F5);
  // A new test has 20 questions; 18 clicks down leave 2.
  ClickCounter(fx, "udQuestionsCount", false, 18);
  Fill(fx, "memQuestionText", QStringLiteral("Koľko je 2+2?"));
  const QString first[] = {"tri", "štyri", "päť", "šesť"};
  for (int i = 0; i < 4; ++i) Fill(fx, qPrintable(QStringLiteral("memAnswer%1").arg(i + 1)), first[i]);
  QTest::mouseClick(fx.Find<QRadioButton>("rb2"), Qt::LeftButton);
  FocusOn(fx.Find<QWidget>("memQuestionText"));
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(Field(fx, "edtQuestionNum"), QStringLiteral("2"));
  Fill(fx, "memQuestionText", QStringLiteral("Hlavné mesto?"));
  const QString second[] = {"Bratislava", "Košice\nna východe", "Žilina", "Nitra"};
  for (int i = 0; i < 4; ++i) Fill(fx, qPrintable(QStringLiteral("memAnswer%1").arg(i + 1)), second[i]);
  QTest::mouseClick(fx.Find<QRadioButton>("rb1"), Qt::LeftButton);

  // The basic scale for two questions, a label with a space and two
  // interpretations.
  fx.Key(Qt::Key_F6);
  Choose(fx.Find<QComboBox>("cbGrades"), 0);
  auto* grid = fx.Find<QTableWidget>("strgNorms");
  const QList<std::tuple<int, int, QString>> cells{
      {0, 0, QStringLiteral("5 mínus")}, {3, 2, QStringLiteral("Veľmi dobre")}, {4, 2, QStringLiteral("Výborne")}};
  // Going to the next cell ends the edit in the one before. The last cell has no such step, so
  // "Výborne" is still in an open cell editor when Ctrl+S comes, and the save has to fetch it from
  // there.
  for (const auto& [row, column, text] : cells) {
    grid->setCurrentCell(row, column);
    FocusOn(grid);
    Type(text);
  }
  // The caret is still in the last cell when the test is saved.
  QVERIFY(QApplication::focusWidget() != grid && grid->isAncestorOf(QApplication::focusWidget()));

  Save(fx);
  QCOMPARE(fx.dialogs.asked.size(), 0);

  // A space inside a grade or an interpretation is written as U+00A0, because plain spaces part
  // the fields of a line: "5 mínus" and its bound -2 stay two fields.
  const QString nbsp(QChar(0x00A0));
  // A line break inside a value is written as "|", and so is an empty line of the instructions,
  // because a truly empty line ends a section. The flags after the answers mark the right one:
  // 0;1;0;0 is the second. For two questions the five bounds run from -2 to 2.
  const QStringList expected{
      "[Info]", "FileName=zemepis", "Version=2.1 (07.05.2031)", "IDT=0.0", "Type=00110000",
      "Author=Ján Novák", "Name=Zemepis Európy", "Description=Rieky a pohoria",
      "Comment=Pre 5.|ročník", "Verified=Zentavo 1.0", "VerifyKey=", "",
      "[Questions]",
      "Q020 1 Koľko je 2+2?{;}&A tri;&B štyri;&C päť;&D šesť;{;}0;1;0;0;{;}",
      "Q020 2 Hlavné mesto?{;}&A Bratislava;&B Košice|na východe;&C Žilina;&D Nitra;{;}1;0;0;0;{;}",
      "",
      "[Factors]", "",
      "[Norms]", ";N00 Basic Norm", "N00 S", "5" + nbsp + "mínus -2", "4 -1", "3 0", "2 1", "1 2", "",
      "[Interpretations]", ";N00 Basic Norm", "N00 S", "5" + nbsp + "mínus ", "4 ", "3 ",
      "2 Veľmi" + nbsp + "dobre", "1 Výborne", "",
      "[Instructions]", "Prvý riadok", "|", longLine, ""};

  // What the save built, with the content key that the cipher filled in.
  QStringList built = ToStrings(State::Document(fx.window).plainLines);
  // The sizes are compared first: a mismatch leaves the test here, before at(10) could run past
  // the end of a short list.
  QCOMPARE(built.size(), expected.size());
  const QString keyLine = built.at(10);
  QVERIFY(QRegularExpression(QStringLiteral("^VerifyKey=\\d{20}$")).match(keyLine).hasMatch());
  // The key follows from the content, so its form alone is checked, 20 digits. It is then emptied
  // to let the other lines be compared exactly.
  built[10] = QStringLiteral("VerifyKey=");
  QCOMPARE(built, expected);

  // The file: readable information block, CR LF, no byte-order mark; read
  // back, the same layout without the spaces at line ends.
  const QByteArray bytes = FileBytes(TestPath(fx, "zemepis.test"));
  QVERIFY(bytes.startsWith("[Info]\r\nFileName=zemepis\r\nVersion=2.1 (07.05.2031)\r\n"));
  QVERIFY(bytes.endsWith("\r\n"));
  QVERIFY(!bytes.contains("Koľko"));
  QStringList read = PlainLines(TestPath(fx, "zemepis.test"));
  QCOMPARE(read.value(10), keyLine);
  read[10] = QStringLiteral("VerifyKey=");
  QStringList trimmed;
  // Takes the plain spaces off each line's end, as reading back does: "4 " becomes "4". The U+00A0
  // in "5 mínus " stands inside the text and stays.
  for (const QString& line : expected) {
    QString copy = line;
    while (copy.endsWith(QLatin1Char(' '))) copy.chop(1);
    trimmed.append(copy);
  }
  QCOMPARE(read, trimmed);
}

void EditorSavingTest::versionAndDate_data() {
  QTest::addColumn<QString>("version");
  QTest::addColumn<QDate>("today");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<QString>("line");
  QTest::newRow("older date replaced") << "2.1 (01/01/2020)" << QDate(2031, 5, 7) << "."
                                       << "Version=2.1 (07.05.2031)";
  QTest::newRow("slash separator") << "3" << QDate(2030, 1, 1) << "/" << "Version=3 (01/01/2030)";
  // The first word of the typed version is kept and the rest dropped: "v1.0 beta" becomes "v1.0"
  // with the date after it.
  QTest::newRow("dash separator, two words") << "v1.0 beta" << QDate(1999, 12, 31) << "-"
                                             << "Version=v1.0 (31-12-1999)";
  QTest::newRow("empty version") << "" << QDate(2026, 10, 9) << "." << "Version= (09.10.2026)";
}

void EditorSavingTest::versionAndDate() {
  QFETCH(QString, version);
  QFETCH(QDate, today);
  QFETCH(QString, separator);
  QFETCH(QString, line);
  Fixture fx;
  NamedNewTest(fx);
  Fill(fx, "edtTestVersion", version);
  // The clock is set after the window exists and before the save, so the rows also show that the
  // date is taken at the time of saving.
  fx.clock.today = today;
  fx.clock.separator = separator;
  Save(fx);
  QCOMPARE(PlainLines(TestPath(fx, "NewTest.test")).value(2), line);
  // The same rule without the window. mid(8) drops "Version=", which is eight characters long.
  QCOMPARE(editor::VersionValue(version, today, separator), line.mid(8));
}

void EditorSavingTest::dateSeparatorOfTheRegionalFormat_data() {
  QTest::addColumn<QString>("format");
  QTest::addColumn<QString>("separator");
  QTest::newRow("Slovak") << "d. M. yyyy" << ".";
  QTest::newRow("English (US)") << "M/d/yy" << "/";
  QTest::newRow("ISO") << "yyyy-MM-dd" << "-";
  // Quoted text is no part of the date pattern: the separator has to come from "d.M", not from the
  // quotes or letters before it.
  QTest::newRow("quoted text first") << "'den' d.M.yyyy" << ".";
  // Spaces alone stand between the parts here, so the result falls back to "/".
  QTest::newRow("no separator") << "dd MMM yyyy" << "/";
}

void EditorSavingTest::dateSeparatorOfTheRegionalFormat() {
  QFETCH(QString, format);
  QFETCH(QString, separator);
  QCOMPARE(shell::DateSeparatorOf(format), separator);
}

void EditorSavingTest::stateAfterASave() {
  Fixture fx;
  NamedNewTest(fx);
  fx.Key(Qt::Key_F5);
  QVERIFY(SaveOffered(fx));
  Save(fx);
  QCOMPARE(fx.dialogs.asked.size(), 0);
  QVERIFY(QFile::exists(TestPath(fx, "NewTest.test")));
  QVERIFY(!State::Modified(fx.window));
  QVERIFY(!SaveOffered(fx));
  // The page shown and the page number part ways here: pnlIntro is visible, while the number is
  // still the 5 that F5 set.
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlIntro"));
  QCOMPARE(State::CurrentPage(fx.window), 5);  // the save shows the page without a page command
  QCOMPARE(ListedTests(fx), QStringList{QStringLiteral("NewTest")});
  // The test stays open and editable.
  fx.Key(Qt::Key_F5);
  // F5 has to show the page although the current number is already 5. Skipping a command for an
  // equal number would leave the author on pnlIntro.
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  Type(QStringLiteral("Otázka"));
  QVERIFY(SaveOffered(fx));
}

void EditorSavingTest::emptyFileNameSavesAsNewTest() {
  Fixture fx;
  NamedNewTest(fx);
  Retype(fx, "edtTestFile", QString());
  // An empty string has no letters to type, so the Backspace makes sure that the old name goes;
  // the check below confirms it.
  fx.Key(Qt::Key_Backspace);
  QCOMPARE(Field(fx, "edtTestFile"), QString());
  QVERIFY(!SaveOffered(fx));  // too short for the save commands, but Ctrl+S saves
  Save(fx);
  const QStringList saved = PlainLines(TestPath(fx, "NewTest.test"));
  QCOMPARE(saved.value(1), QStringLiteral("FileName="));
  QCOMPARE(saved.value(6), QStringLiteral("Name=Test"));
  QCOMPARE(FolderEntries(fx.folder.path()), QStringList{QStringLiteral("NewTest.test")});
}

void EditorSavingTest::onlyTheCountedQuestions() {
  Fixture fx;
  NamedNewTest(fx);
  fx.Key(Qt::Key_F5);
  ClickCounter(fx, "udQuestionsCount", false, 5);
  Save(fx);
  const QStringList records = SectionBody(PlainLines(TestPath(fx, "NewTest.test")), "[Questions]");
  QCOMPARE(records.size(), 15);
  // Five clicks down from 20 make number 15 the last. An empty question is still a full record,
  // with four labels without text and four zeros.
  QCOMPARE(records.last(), QStringLiteral("Q020 15 {;}&A ;&B ;&C ;&D ;{;}0;0;0;0;{;}"));
  QCOMPARE(int(State::Questions(fx.window).size()), 20);  // kept, not written
}

void EditorSavingTest::twoSavesOnOneDayAreIdentical() {
  Fixture fx;
  NamedNewTest(fx);
  const QString path = TestPath(fx, "NewTest.test");
  Save(fx);
  const QByteArray first = FileBytes(path);
  QVERIFY(!first.isEmpty());
  QCOMPARE(fx.dialogs.asked.size(), 0);

  fx.dialogs.answers = {Answer::Yes};
  Save(fx);
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QCOMPARE(fx.dialogs.asked.first().kind, Kind::YesNo);
  QCOMPARE(fx.dialogs.asked.first().title, QStringLiteral("Ukladanie zmien"));
  QCOMPARE(fx.dialogs.asked.first().text, QStringLiteral("Súbor už existuje, chceš ho prepísať?"));
  // Equal bytes mean that the stored form follows from the content and the date, with no random
  // part.
  QCOMPARE(FileBytes(path), first);

  // On another day only the version changes, and with it the keys.
  fx.clock.today = fx.clock.today.addDays(1);
  fx.dialogs.answers = {Answer::Yes};
  Save(fx);
  const QStringList before = QString::fromUtf8(first).split(QStringLiteral("\r\n"));
  const QStringList after = QString::fromUtf8(FileBytes(path)).split(QStringLiteral("\r\n"));
  QCOMPARE(after.size(), before.size());
  QCOMPARE(after.at(2), QStringLiteral("Version= (08.05.2031)"));
  QCOMPARE(after.mid(3, 7), before.mid(3, 7));
}

void EditorSavingTest::refusedOverwriteKeepsTheOldFile() {
  Fixture fx;
  NamedNewTest(fx);
  const QString path = TestPath(fx, "NewTest.test");
  Save(fx);
  const QByteArray old = FileBytes(path);
  // The first save left pnlIntro on the screen; F3 goes back to the page with the description.
  fx.Key(Qt::Key_F3);
  Fill(fx, "edtTestDescription", QStringLiteral("nový popis"));

  fx.dialogs.answers = {Answer::No};
  Save(fx);
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QCOMPARE(FileBytes(path), old);
  QVERIFY(State::Modified(fx.window));
  QVERIFY(SaveOffered(fx));
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));
  // The layout was built all the same.
  QVERIFY(ToStrings(State::Document(fx.window).plainLines)
              .contains(QStringLiteral("Description=nový popis")));
}

void EditorSavingTest::nothingIsSavedBeforeATestIsOpen() {
  Fixture fx;
  QVERIFY(fx.ready);
  Save(fx);
  fx.Find<QAction>("mmFileSave")->trigger();
  QCOMPARE(FolderEntries(fx.folder.path()), QStringList());
  QCOMPARE(fx.dialogs.asked.size(), 0);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlIntro"));
  QVERIFY(!State::TestOpen(fx.window));
}

void EditorSavingTest::missingTestsFolderIsMade() {
  Fixture fx([](const QString& folder) { QVERIFY(QDir(folder).removeRecursively()); });
  QVERIFY(fx.ready);
  // Starting the editor does not make the folder again; the save below does.
  QVERIFY(!QFileInfo::exists(fx.folder.path()));
  QCOMPARE(ListedTests(fx), QStringList());
  NamedNewTest(fx);
  Save(fx);
  QCOMPARE(fx.dialogs.asked.size(), 0);
  QCOMPARE(PlainLines(TestPath(fx, "NewTest.test")).value(6), QStringLiteral("Name=Test"));
  QCOMPARE(ListedTests(fx), QStringList{QStringLiteral("NewTest")});
  QVERIFY(!State::Modified(fx.window));
}

void EditorSavingTest::failedWriteKeepsEverything_data() {
  QTest::addColumn<QString>("failure");
  QTest::newRow("read-only folder") << "read-only";
  QTest::newRow("write fails before the file is complete") << "failing";
  QTest::newRow("tests folder cannot be made") << "blocked";
}

void EditorSavingTest::failedWriteKeepsEverything() {
  QFETCH(QString, failure);
  const bool blocked = failure == QLatin1String("blocked");
  Fixture fx([&](const QString& folder) {
    if (blocked) {
      // A file stands where the folder should be.
      QVERIFY(QDir(folder).removeRecursively());
      WriteBytes(folder, "kein Ordner");
    } else {
      WriteTest(folder, "zemepis.test", MakeTest(2));
    }
  });
  QVERIFY(fx.ready);
  const QString folder = fx.folder.path();
  const QFile::Permissions permissions = QFile::permissions(folder);
  // Runs on every way out, also when a check returns early or the row is skipped. It is declared
  // after fx and so runs before fx is destroyed, while the folder's permissions still have to be
  // put back for its removal.
  auto cleanup = qScopeGuard([&] {
    QFile::setPermissions(folder, permissions);
    if (blocked) QFile::remove(folder);
  });

  const QString path = TestPath(fx, blocked ? "NewTest.test" : "zemepis.test");
  QByteArray old;
  if (blocked) {
    old = FileBytes(folder);
    NamedNewTest(fx);
  } else {
    old = FileBytes(path);
    OpenListed(fx, "zemepis");
    Fill(fx, "edtTestDescription", QStringLiteral(" a moria"));
    fx.dialogs.answers = {Answer::Yes};  // overwrite
  }
  // Taken before the failing save, so that a temporary file left behind would make the later
  // comparison differ.
  const QStringList entries = blocked ? QStringList() : FolderEntries(folder);

  QString simulated;
  if (failure == QLatin1String("read-only")) {
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // Permissions do not stop a privileged user, for whom the save would succeed. The probe finds
    // this out by writing, and is removed before the row is skipped.
    QFile probe(folder + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
      probe.remove();
      QSKIP("the read-only folder is writable anyway (running as root?); "
            "the failing write below covers the same path");
    }
  } else if (failure == QLatin1String("failing")) {
    // The bytes are in the temporary file; then the disk is full.
    fx.files.beforeCommit = [&](QSaveFile& file) {
      // Some bytes are written before cancelWriting, which makes the commit fail, so the failure
      // comes late, with a temporary file already there. The error text is kept to compare it with
      // the end of the message shown.
      file.write("...");
      file.cancelWriting();
      simulated = file.errorString();
    };
  }

  Save(fx);
  QCOMPARE(fx.dialogs.unanswered, 0);
  QVERIFY(!fx.dialogs.asked.isEmpty());
  // The last dialog is the error; in the rows with an old file the overwrite question comes before
  // it. The reference points into the list and must not be used after asked is cleared below.
  const auto& error = fx.dialogs.asked.last();
  QCOMPARE(error.kind, Kind::Error);
  // The cause in Slovak first, then the system's own text.
  QVERIFY2(error.text.startsWith(blocked ? QStringLiteral("Test sa nedá uložiť: namiesto priečinka Tests je tam súbor.\n")
                                         : QStringLiteral("Test sa nedá uložiť")),
           qPrintable(error.text));
  if (!simulated.isEmpty()) QVERIFY2(error.text.endsWith(QLatin1Char('\n') + simulated), qPrintable(error.text));

  // The old file as it was, no temporary file left, the test still changed
  // and on the same page.
  if (blocked) {
    QCOMPARE(FileBytes(folder), old);
    QVERIFY(QFileInfo(folder).isFile());
  } else {
    QCOMPARE(FileBytes(path), old);
    QCOMPARE(FolderEntries(folder), entries);
  }
  QVERIFY(State::Modified(fx.window));
  QVERIFY(SaveOffered(fx));
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlTestInfo"));

  // Once the cause is gone, the same changes are saved.
  fx.files.beforeCommit = {};
  QFile::setPermissions(folder, permissions);
  if (blocked) QVERIFY(QFile::remove(folder));
  // Cleared so that the count below covers the second save alone: one overwrite question, or none
  // where no file of that name exists yet.
  fx.dialogs.asked.clear();
  if (!blocked) fx.dialogs.answers = {Answer::Yes};
  Save(fx);
  QCOMPARE(fx.dialogs.asked.size(), blocked ? 0 : 1);
  QVERIFY(!State::Modified(fx.window));
  const QStringList saved = PlainLines(path);
  QCOMPARE(saved.value(blocked ? 6 : 7),
           blocked ? QStringLiteral("Name=Test") : QStringLiteral("Description=Pohoria a rieky a moria"));
}

void EditorSavingTest::saveAddsTheOneEntryInItsPlace() {
  Fixture fx([](const QString& folder) {
    WriteTest(folder, QStringLiteral("Anna.test"), MakeTest(1));
    WriteTest(folder, QStringLiteral("Cyril.test"), MakeTest(1));
  });
  QVERIFY(fx.ready);
  NamedNewTest(fx);
  Retype(fx, "edtTestFile", QStringLiteral("Boris"));
  Save(fx);
  QCOMPARE(ListedTests(fx), (QStringList{"Anna", "Boris", "Cyril"}));
  // The new entry is put between the others without taking the selection from "Anna".
  QCOMPARE(gui_test::SelectedText(fx.Find<shell::TestListView>("tvTest")), QStringLiteral("Anna"));
  // Saved again under its name, the test keeps its one entry.
  Fill(fx, "edtTestDescription", QStringLiteral("opis"));
  fx.dialogs.answers = {Answer::Yes};  // overwrite
  Save(fx);
  QCOMPARE(ListedTests(fx), (QStringList{"Anna", "Boris", "Cyril"}));
  // The list is the folder's, as a new listing would show it.
  QCOMPARE(ListedTests(fx).size(), QDir(fx.folder.path()).entryList({"*.test"}, QDir::Files).size());
}

void EditorSavingTest::closeAfterAFailedSaveAsksOnce_data() {
  QTest::addColumn<bool>("altLetGoFirst");
  QTest::newRow("F4 let go first") << false;
  QTest::newRow("Alt let go first") << true;
}

void EditorSavingTest::closeAfterAFailedSaveAsksOnce() {
  QFETCH(bool, altLetGoFirst);
  // A file stands where the tests folder should be: every save fails.
  Fixture fx([](const QString& folder) {
    QVERIFY(QDir(folder).removeRecursively());
    WriteBytes(folder, "kein Ordner");
  });
  QVERIFY(fx.ready);
  // The file stands at the fixture's own folder path, so it is removed here, before fx is
  // destroyed.
  auto cleanup = qScopeGuard([&] { QFile::remove(fx.folder.path()); });
  NamedNewTest(fx);
  Save(fx);
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QCOMPARE(fx.dialogs.asked.last().kind, Kind::Error);
  fx.dialogs.asked.clear();

  // Alt+F4, as a person presses and lets go of it; "Zrušiť" cancels the
  // close, once, and the test stays with its changes.
  QWidget* focus = QApplication::focusWidget();
  fx.dialogs.answers = {Answer::Cancel};
  // Presses and releases are sent one by one, since the order in which the two keys are let go is
  // what the rows vary.
  gui_test::PressKey(focus, Qt::Key_Alt);
  gui_test::PressKey(focus, Qt::Key_F4, Qt::AltModifier);
  if (altLetGoFirst) {
    // The focus is looked up again for each release, because the dialog came between. F4 is
    // released without a modifier here, as Alt is already up.
    gui_test::ReleaseKey(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    gui_test::ReleaseKey(QApplication::focusWidget(), Qt::Key_F4);
  } else {
    gui_test::ReleaseKey(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
    gui_test::ReleaseKey(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
  }
  // A close started a second time by a release would make this 2.
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QCOMPARE(fx.dialogs.asked.first().kind, Kind::YesNoCancel);
  QCOMPARE(fx.dialogs.unanswered, 0);
  QVERIFY(fx.window.isVisible());
  QVERIFY(State::Modified(fx.window));
}

void EditorSavingTest::recordSeparatorsInTexts() {
  Fixture fx;
  NamedNewTest(fx);
  fx.Key(Qt::Key_F5);
  Fill(fx, "memQuestionText", QStringLiteral("Čo znamená {;} v zázname?"));
  Fill(fx, "memAnswer1", QStringLiteral("oddeľovač; nič iné"));
  Fill(fx, "memAnswer2", QStringLiteral("bodkočiarka;"));
  QTest::mouseClick(fx.Find<QRadioButton>("rb3"), Qt::LeftButton);
  FocusOn(fx.Find<QWidget>("memQuestionText"));
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  const std::string record = State::Questions(fx.window).at(0);
  QCOMPARE(QString::fromStdString(record),
           QStringLiteral("Q020 1 Čo znamená {,} v zázname?{;}&A oddeľovač, nič iné;"
                          "&B bodkočiarka,;&C ;&D ;{;}0;0;1;0;{;}"));

  // Saved and opened again, every answer stays in its place and the third
  // one is still the right one.
  Save(fx);
  OpenListed(fx, "NewTest");
  fx.Key(Qt::Key_F5);
  QCOMPARE(fx.Find<QPlainTextEdit>("memQuestionText")->toPlainText(),
           QStringLiteral("Čo znamená {,} v zázname?"));
  QCOMPARE(fx.Find<QPlainTextEdit>("memAnswer1")->toPlainText(), QStringLiteral("oddeľovač, nič iné"));
  QCOMPARE(fx.Find<QPlainTextEdit>("memAnswer2")->toPlainText(), QStringLiteral("bodkočiarka,"));
  // A semicolon kept inside an answer would split it in two and push the later answers along. The
  // fourth label still being "&D" shows that nothing moved.
  QCOMPARE(fx.Find<QRadioButton>("rb4")->text(), QStringLiteral("&D"));
  QVERIFY(fx.Find<QRadioButton>("rb3")->isChecked());
  const core::QuestionRecord read = core::ParseQuestionRecord(record);
  // The index counts from 0, so 2 is the third answer, the one chosen with rb3.
  QCOMPARE(read.FirstCorrect(), std::optional<int>(2));
  QCOMPARE(read.answers[3].label, std::string("&D"));
}

// QTEST_MAIN supplies main() with the application object that the widgets need. The .moc file is
// included because the class with Q_OBJECT is defined in a .cpp file, not in a header.
QTEST_MAIN(EditorSavingTest)
#include "editor_saving_test.moc"
