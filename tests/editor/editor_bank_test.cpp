// Question banks from the editor's pop-up menu: questions imported into the
// open test, its questions exported, and what is reported on the way.

#include <QMenu>
#include <QRadioButton>
#include <QtTest>

#include "editor_test_helpers.h"

namespace {

using namespace editor_test;
using Kind = gui_test::ScriptedDialogs::Kind;

// Two questions that fit, and one with five options between them (line 7).
const QByteArray kAiken =
    "Hlavné mesto Slovenska je\n"
    "A. Košice\nB. Bratislava\nC. Žilina\nD. Nitra\n"
    "ANSWER: B\n\n"
    "Koľko je 2 + 2?\n"
    "A. 1\nB. 2\nC. 3\nD. 4\nE. 5\n"
    "ANSWER: D\n\n"
    "Najvyšší štít Tatier je\n"
    "A) Gerlachovský štít\nB) Kriváň\nC) Rysy\nD) Lomnický štít\n"
    "ANSWER: A\n";

using gui_test::ChooseFromMenu;

QString Shown(const Fixture& fx, const char* box) { return fx.Find<QPlainTextEdit>(box)->toPlainText(); }

}  // namespace

class EditorBankTest : public QObject {
  Q_OBJECT

 private slots:
  void importIntoANewTest();
  void importAddsAfterTheQuestionsUpToTwenty();
  void nothingChosenChangesNothing();
  void lockedTestExportsButDoesNotImport();
  void exportWritesTheCountedQuestions();
};

void EditorBankTest::importIntoANewTest() {
  Fixture fx;
  QVERIFY(fx.ready);
  const QString bank = fx.folder.filePath(QStringLiteral("banka.txt"));
  WriteBytes(bank, kAiken);
  SavableUnmodifiedTest(fx);
  QVERIFY(!State::Modified(fx.window));

  fx.dialogs.files = {bank};
  ChooseFromMenu(fx, "pmImportQuestions");
  QCOMPARE(fx.dialogs.asked.size(), 2);
  QCOMPARE(fx.dialogs.asked.first().kind, Kind::FileToOpen);
  // The blank questions of the new test give their places to the two that fit.
  QCOMPARE(fx.Find<QLineEdit>("edtQuestionsCount")->text(), QStringLiteral("2"));
  QCOMPARE(State::Questions(fx.window).size(), 2u);
  fx.Key(Qt::Key_F5);
  QCOMPARE(Shown(fx, "memQuestionText"), QStringLiteral("Hlavné mesto Slovenska je"));
  QCOMPARE(Shown(fx, "memAnswer2"), QStringLiteral("Bratislava"));
  QVERIFY(fx.Find<QRadioButton>("rb2")->isChecked());
  QVERIFY(State::Modified(fx.window));
  QVERIFY(SaveOffered(fx));

  // The skipped question is reported by its file and line.
  const auto& report = fx.dialogs.asked.last();
  QCOMPARE(report.kind, Kind::Warning);
  QVERIFY2(report.text.startsWith(QStringLiteral("Pridané otázky: 2.")), qPrintable(report.text));
  QVERIFY2(report.text.contains(QStringLiteral("banka.txt:8:")), qPrintable(report.text));
}

void EditorBankTest::importAddsAfterTheQuestionsUpToTwenty() {
  Fixture fx([](const QString& folder) { WriteTest(folder, QStringLiteral("t.test"), MakeTest(19)); });
  QVERIFY(fx.ready);
  const QString bank = fx.folder.filePath(QStringLiteral("banka.txt"));
  WriteBytes(bank, kAiken);
  OpenListed(fx, QStringLiteral("t"));
  fx.dialogs.files = {bank};
  ChooseFromMenu(fx, "pmImportQuestions");
  QCOMPARE(fx.Find<QLineEdit>("edtQuestionsCount")->text(), QStringLiteral("20"));
  QVERIFY(QString::fromStdString(State::Questions(fx.window).at(19)).contains(QStringLiteral("Hlavné mesto")));
  QVERIFY(QString::fromStdString(State::Questions(fx.window).at(18)).contains(QStringLiteral("Otázka 19")));
  // The last question that fits has no room left: it is reported too.
  const QString text = fx.dialogs.asked.last().text;
  QVERIFY2(text.startsWith(QStringLiteral("Pridané otázky: 1.")), qPrintable(text));
  QVERIFY2(text.contains(QStringLiteral("banka.txt:16:")), qPrintable(text));
}

void EditorBankTest::nothingChosenChangesNothing() {
  Fixture fx([](const QString& folder) { WriteTest(folder, QStringLiteral("t.test"), MakeTest(3)); });
  QVERIFY(fx.ready);
  OpenListed(fx, QStringLiteral("t"));
  ChooseFromMenu(fx, "pmImportQuestions");
  ChooseFromMenu(fx, "pmExportQuestions");
  QCOMPARE(fx.dialogs.asked.size(), 2);
  QCOMPARE(fx.dialogs.asked.at(0).kind, Kind::FileToOpen);
  QCOMPARE(fx.dialogs.asked.at(1).kind, Kind::FileToSave);
  QVERIFY(!State::Modified(fx.window));
  QCOMPARE(State::Questions(fx.window).size(), 3u);
}

void EditorBankTest::lockedTestExportsButDoesNotImport() {
  Fixture fx([](const QString& folder) {
    WriteTest(folder, QStringLiteral("t.test"), MakeTest(3, "Cudzí", "Iný program 2.0"));
  });
  QVERIFY(fx.ready);
  QVERIFY(!Enabled(fx, "pmImportQuestions"));  // no test yet
  QVERIFY(!Enabled(fx, "pmExportQuestions"));
  OpenListed(fx, QStringLiteral("t"));
  QVERIFY(State::TestReadOnly(fx.window));
  QVERIFY(!Enabled(fx, "pmImportQuestions"));
  QVERIFY(Enabled(fx, "pmExportQuestions"));
  // Also a command reached otherwise does nothing.
  fx.dialogs.files = {fx.folder.filePath(QStringLiteral("nic.txt"))};
  fx.window.mmImportQuestionsClick();
  QVERIFY(fx.dialogs.asked.isEmpty());
}

void EditorBankTest::exportWritesTheCountedQuestions() {
  Fixture fx([](const QString& folder) { WriteTest(folder, QStringLiteral("t.test"), MakeTest(3)); });
  QVERIFY(fx.ready);
  OpenListed(fx, QStringLiteral("t"));
  // Two questions counted: the third stays in the editor, not in the test.
  fx.Key(Qt::Key_F5);
  ClickCounter(fx, "udQuestionsCount", false, 1);
  const QString out = fx.folder.filePath(QStringLiteral("von.gift"));
  fx.dialogs.files = {out};
  ChooseFromMenu(fx, "pmExportQuestions");
  const auto& report = fx.dialogs.asked.last();
  QCOMPARE(report.kind, Kind::Information);
  QCOMPARE(report.text, QStringLiteral("Zapísané otázky: 2 do súboru von.gift."));
  const QString gift = QString::fromUtf8(FileBytes(out));
  QVERIFY2(gift.contains(QStringLiteral("Otázka 1")) && gift.contains(QStringLiteral("Otázka 2")), qPrintable(gift));
  QVERIFY(!gift.contains(QStringLiteral("Otázka 3")));
  QVERIFY2(gift.contains(QStringLiteral("=odpoveď 2.2")), qPrintable(gift));  // the right answer of question 2

  // What was exported imports again, into a new test (the changed count of
  // the old one is not saved).
  fx.dialogs.answers = {shell::Answer::No};
  SavableUnmodifiedTest(fx);
  fx.dialogs.files = {out};
  ChooseFromMenu(fx, "pmImportQuestions");
  QCOMPARE(State::Questions(fx.window).size(), 2u);
  QCOMPARE(fx.dialogs.asked.last().text, QStringLiteral("Pridané otázky: 2. Test má teraz 2 otázok."));
}

QTEST_MAIN(EditorBankTest)
#include "editor_bank_test.moc"
