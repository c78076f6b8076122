// Printing a run's results from the trainer: the pop-up item and the results
// page's link, through the print preview seam, read back from the PDF with
// pdftotext.

#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include "test_files.h"
#include "test_seams.h"
#include "trainer/form_main.h"

namespace {

using Fixture = gui_test::WindowFixture<trainer::TFormMain>;
using Kind = gui_test::ScriptedDialogs::Kind;
using gui_test::Enabled;

// `correct` holds one digit per question, the number of its right answer: "1234" makes A right in
// question 1 and D in question 4. Only the first answer carries the question's number, so "prvá 4"
// in a printout can come from question 4 alone.
core::PlainTest MakeTest(int count, const std::string& correct) {
  static const char* const kOthers[] = {"druhá", "tretia", "štvrtá"};
  // The callback gets question and answer numbers from 1, so answers 2 to 4 map to kOthers[0] to
  // kOthers[2].
  return gui_test::MakePlainTest(
      count, "Zemepis Ľ", "Zentavo 1.0", correct,
      [](int n, int i) { return i == 1 ? "prvá " + std::to_string(n) : std::string(kOthers[i - 2]); },
      {"Nedostatočne", "Dostatočne", "Dobre", "Chválitebne", "Výborne"});
}

// Answers question q with answer 1..4 by its letter and Enter.
void AnswerAll(Fixture& fx, const std::vector<int>& answers) {
  // Answers must be 1 to 4, as 1 becomes the A key and 3 the C key. Each Enter goes on to the next
  // question, so one run can be split over several calls.
  for (int answer : answers) {
    fx.Key(static_cast<Qt::Key>(Qt::Key_A + answer - 1));
    fx.Key(Qt::Key_Return);
  }
}

using gui_test::PdfWords;

}  // namespace

class TrainerPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void resultsFromThePopupAndThePage();
  void onlyAfterARun();
};

void TrainerPrintTest::resultsFromThePopupAndThePage() {
  Fixture fx([](const QString& folder) { gui_test::WriteTest(folder, "t.test", MakeTest(4, "1234")); });
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, QStringLiteral("t"));
  fx.Key(Qt::Key_F9);
  AnswerAll(fx, {1, 3, 3});
  // The results tell when the run ended, not when they were printed.
  fx.clock.today = QDate(2032, 12, 24);
  // The clock is set before the last answer, whose Enter ends the run, and is moved on again
  // before printing. Only a time taken at the end of the run gives the 8:05 expected in the PDF.
  fx.clock.time = QTime(8, 5);
  // The right answers are 1, 2, 3, 4 and the given ones 1, 3, 3, 1: C instead of B in question 2
  // and A instead of D in question 4, so 2 points of 4.
  AnswerAll(fx, {1});  // questions 2 and 4 wrong
  QTRY_COMPARE(gui_test::VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  QVERIFY(Enabled(fx, "pmPrintResults"));
  fx.clock.today = QDate(2033, 1, 2);
  fx.clock.time = QTime(23, 59);

  const QString fromMenu = fx.folder.filePath(QStringLiteral("vysledky.pdf"));
  const QString fromPage = fx.folder.filePath(QStringLiteral("stranka.pdf"));
  // One file for each of the two previews, in the order they are opened: the menu first, then the
  // link.
  fx.dialogs.printFiles = {fromMenu, fromPage};
  fx.Key(Qt::Key_F7);
  auto* popup = fx.Find<QMenu>("pmMain");
  QTRY_VERIFY(popup->isVisible());
  QAction* item = fx.Find<QAction>("pmPrintResults");
  QCOMPARE(item->text(), QStringLiteral("Tlačiť výsledky…"));
  // A real click on the item's place in the open menu, so the item must be visible and enabled,
  // which triggering the action directly would not show in full.
  QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
  QTRY_VERIFY(!popup->isVisible());
  auto* link = fx.Find<QLabel>("lblPrintResults");
  QVERIFY(link != nullptr && link->isVisible());
  QCOMPARE(link->accessibleName(), QStringLiteral("Tlačiť výsledky"));
  QTest::mouseClick(link, Qt::LeftButton);
  QCOMPARE(fx.dialogs.asked.size(), 2);
  QCOMPARE(fx.dialogs.asked.at(0).kind, Kind::Print);
  QCOMPARE(fx.dialogs.asked.at(0).title, QStringLiteral("Tlačiť výsledky"));
  QCOMPARE(fx.dialogs.asked.at(1).kind, Kind::Print);

  // Grade and interpretation are read from the page and not written out here, so the printout has
  // to agree with what the pupil sees.
  const QString grade = fx.Find<QLabel>("lblGrade")->text();
  const QString interpretation = fx.Find<QLabel>("lblInterpretation")->text();
  QVERIFY(!grade.isEmpty());
  for (const QString& pdf : {fromMenu, fromPage}) {
    const QString text = PdfWords(pdf);
    for (const QString& expected :
         {QStringLiteral("Zemepis Ľ"), QStringLiteral("Výsledky testu"), QStringLiteral("Body: 2 z 4"),
          QStringLiteral("Známka: ") + grade, QStringLiteral("Hodnotenie: ") + interpretation,
          QStringLiteral("Nesprávne zodpovedané otázky: 2; 4"), QStringLiteral("2. Otázka 2"),
          QStringLiteral("Odpoveď žiaka: C) tretia Správna odpoveď: B) druhá"), QStringLiteral("4. Otázka 4"),
          QStringLiteral("Odpoveď žiaka: A) prvá 4 Správna odpoveď: D) štvrtá")})
      QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n") + text));
    // Question 1 was answered right, so it must not appear among the printed mistakes.
    QVERIFY2(!text.contains(QStringLiteral("1. Otázka 1")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Dátum a čas: 24. 12. 2032 8:05")), qPrintable(text));
  }
}

void TrainerPrintTest::onlyAfterARun() {
  Fixture fx([](const QString& folder) { gui_test::WriteTest(folder, "t.test", MakeTest(2, "12")); });
  QVERIFY(fx.ready);
  QVERIFY(!Enabled(fx, "pmPrintResults"));
  gui_test::OpenByEnter(fx, QStringLiteral("t"));
  QVERIFY(!Enabled(fx, "pmPrintResults"));
  fx.Key(Qt::Key_F9);
  AnswerAll(fx, {1});  // the run is not finished
  QVERIFY(!Enabled(fx, "pmPrintResults"));
  // Calls the handler directly, past the disabled item: it must refuse by itself while the run is
  // unfinished, without opening a preview.
  fx.window.mmPrintResultsClick();
  QVERIFY(fx.dialogs.asked.isEmpty());
  AnswerAll(fx, {2});
  QVERIFY(Enabled(fx, "pmPrintResults"));
  // A preview closed without printing writes nothing.
  fx.window.mmPrintResultsClick();
  // No file was put into printFiles, so the preview opens, is counted as asked, and closes with no
  // page printed.
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QCOMPARE(fx.dialogs.printedPages, 0);
}

QTEST_MAIN(TrainerPrintTest)
#include "trainer_print_test.moc"
