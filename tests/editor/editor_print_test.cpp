// Printing from the editor's pop-up menu: the sheet and the key of the test
// as the pages hold it, through the print preview seam, read back from the
// PDF with pdftotext.

#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "editor_test_helpers.h"

namespace {

using namespace editor_test;
using Kind = gui_test::ScriptedDialogs::Kind;

using gui_test::ChooseFromMenu;

using gui_test::PdfWords;

}  // namespace

// Each test builds its own Fixture, opens a test file in it and prints through scripted dialogs,
// so no printer or user is needed. What was asked is read from fx.dialogs, and what was printed
// from the PDF.
class EditorPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void sheetAndKeyOfTheOpenTest();
  void printsWhatThePagesHold();
  void onlyWithATestAndNothingWhenClosed();
};

void EditorPrintTest::sheetAndKeyOfTheOpenTest() {
  Fixture fx([](const QString& folder) { WriteTest(folder, QStringLiteral("t.test"), MakeTest(3, "Zemepis Ľ")); });
  QVERIFY(fx.ready);
  OpenListed(fx, QStringLiteral("t"));
  QVERIFY(!State::Modified(fx.window));

  const QString sheet = fx.folder.filePath(QStringLiteral("test.pdf"));
  const QString key = fx.folder.filePath(QStringLiteral("kluc.pdf"));
  // The dialogs take these paths in order, so the menu choices below must come in the same order:
  // first the sheet, then the key.
  fx.dialogs.printFiles = {sheet, key};
  ChooseFromMenu(fx, "pmPrintTest");
  ChooseFromMenu(fx, "pmPrintKey");
  // The size is checked first because a failed QCOMPARE ends the test here, before at(1) could
  // reach past the list.
  QCOMPARE(fx.dialogs.asked.size(), 2);
  QCOMPARE(fx.dialogs.asked.at(0).kind, Kind::Print);
  QCOMPARE(fx.dialogs.asked.at(0).title, QStringLiteral("Tlačiť test"));
  QCOMPARE(fx.dialogs.asked.at(1).title, QStringLiteral("Tlačiť kľúč"));
  // Printing must not count as an edit of the test.
  QVERIFY(!State::Modified(fx.window));

  const QString sheetText = PdfWords(sheet);
  QVERIFY2(sheetText.contains(QStringLiteral("Zemepis Ľ")), qPrintable(sheetText));
  QVERIFY(sheetText.contains(QStringLiteral("Meno a priezvisko:")));
  for (int n = 1; n <= 3; ++n) {
    QVERIFY2(sheetText.contains(QStringLiteral("%1. Otázka %1").arg(n)), qPrintable(sheetText));
    for (int i = 1; i <= 4; ++i) {
      // The letter is counted from A: for n = 2 and i = 3 it is 'A' + 2, so the sheet must hold
      // "C) odpoveď 2.3".
      const QString answer = QStringLiteral("%1) odpoveď %2.%3").arg(QChar(u'A' + i - 1)).arg(n).arg(i);
      QVERIFY2(sheetText.contains(answer), qPrintable(answer + QStringLiteral("\n") + sheetText));
    }
  }
  // Right answers 1, 2, 3 of "1234"; the key also gives the grade scale.
  const QString keyText = PdfWords(key);
  for (const QString& expected : {QStringLiteral("1. A) odpoveď 1.1"), QStringLiteral("2. B) odpoveď 2.2"),
                                  QStringLiteral("3. C) odpoveď 3.3"), QStringLiteral("Stupnica hodnotenia"),
                                  QStringLiteral("Veľmi dobre")})
    QVERIFY2(keyText.contains(expected), qPrintable(expected + QStringLiteral("\n") + keyText));
  // The checks above would also pass if the key listed all the answers; a wrong answer of question
  // 1 must be absent.
  QVERIFY(!keyText.contains(QStringLiteral("odpoveď 1.2")));
}

void EditorPrintTest::printsWhatThePagesHold() {
  Fixture fx([](const QString& folder) { WriteTest(folder, QStringLiteral("t.test"), MakeTest(2)); });
  QVERIFY(fx.ready);
  OpenListed(fx, QStringLiteral("t"));
  fx.Key(Qt::Key_F5);
  QTRY_COMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  // No save and no step to another question follows, so the print has to take in the text still
  // being edited.
  fx.Find<QPlainTextEdit>("memQuestionText")->setPlainText(QStringLiteral("Ešte neuložená otázka"));
  const QString sheet = fx.folder.filePath(QStringLiteral("test.pdf"));
  fx.dialogs.printFiles = {sheet};
  ChooseFromMenu(fx, "pmPrintTest");
  const QString text = PdfWords(sheet);
  QVERIFY2(text.contains(QStringLiteral("1. Ešte neuložená otázka")), qPrintable(text));
  QVERIFY(text.contains(QStringLiteral("2. Otázka 2")));
}

void EditorPrintTest::onlyWithATestAndNothingWhenClosed() {
  Fixture fx([](const QString& folder) {
    // The other program name is what sets this test apart from those above; it opens read-only, as
    // checked below.
    WriteTest(folder, QStringLiteral("t.test"), MakeTest(3, "Cudzí", "Iný program 2.0"));
  });
  QVERIFY(fx.ready);
  QVERIFY(!Enabled(fx, "pmPrintTest"));  // no test yet
  QVERIFY(!Enabled(fx, "pmPrintKey"));
  // Called directly, since a disabled menu item cannot be chosen: the handler itself must also ask
  // nothing without a test.
  fx.window.mmPrintTestClick();
  QVERIFY(fx.dialogs.asked.isEmpty());
  // A locked test prints too; a preview closed without printing writes nothing.
  OpenListed(fx, QStringLiteral("t"));
  QVERIFY(State::TestReadOnly(fx.window));
  QVERIFY(Enabled(fx, "pmPrintTest"));
  QVERIFY(Enabled(fx, "pmPrintKey"));
  // No printFiles are set here, so the preview is asked for once and closes with no page printed.
  ChooseFromMenu(fx, "pmPrintKey");
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QCOMPARE(fx.dialogs.asked.at(0).kind, Kind::Print);
  QCOMPARE(fx.dialogs.printedPages, 0);
}

// The Q_OBJECT class is defined in this .cpp, so the generated .moc has to be included after it or
// the program does not link.
QTEST_MAIN(EditorPrintTest)
#include "editor_print_test.moc"
