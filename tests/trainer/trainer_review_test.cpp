// After a run: the review of its answers and the practice of the wrong
// questions, driven by keys, links and the pop-up menu as a pupil drives them.

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include "contrast_ratio.h"
#include "test_files.h"
#include "test_seams.h"
#include "trainer/form_main.h"
#include "trainer/review_page.h"

namespace {

using Fixture = gui_test::WindowFixture<trainer::TFormMain>;
using gui_test::Enabled;
using gui_test::VisiblePage;
using gui_test::WriteTest;

// A test of `count` questions; question n's answers are "prvá n", "druhá",
// "tretia", "štvrtá", the right one by `correct` (1..4, repeated).
core::PlainTest MakeTest(int count, const std::string& correct) {
  static const char* const kOthers[] = {"druhá", "tretia", "štvrtá"};
  return gui_test::MakePlainTest(
      count, "Zemepis", "Zentavo 1.0", correct,
      [](int n, int i) { return i == 1 ? "prvá " + std::to_string(n) : std::string(kOthers[i - 2]); },
      {"Nedostatočne", "Dostatočne", "Dobre", "Chválitebne", "Výborne"});
}

QString Text(const Fixture& fx, const char* label) { return fx.Find<QLabel>(label)->text(); }

bool Shown(const Fixture& fx, const char* name) { return fx.Find<QWidget>(name)->isVisible(); }

// Answers the questions on screen one by one, by letter and Enter: the
// question numbers they must show, and the answer (1..4) given to each.
void AnswerRun(Fixture& fx, const QList<int>& numbers, const QList<int>& answers) {
  for (qsizetype i = 0; i < numbers.size(); ++i) {
    QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
    QCOMPARE(Text(fx, "lblQuestionNum1"), QString::number(numbers[i]) + QLatin1Char('.'));
    fx.Key(static_cast<Qt::Key>(Qt::Key_A + answers[i] - 1));
    fx.Key(Qt::Key_Return);
  }
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
}


}  // namespace

class TrainerReviewTest : public QObject {
  Q_OBJECT

 private slots:
  void reviewMarksTheAnswersInWordsAndColour();
  void reviewScrollsWithThePageKeys();
  void practiceDownToNothingWrongThenAFullRun();
  void aRunWithoutMistakesOffersNoPractice();
  void itemsAndKeysWaitForARun();
};

void TrainerReviewTest::reviewMarksTheAnswersInWordsAndColour() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "zemepis.test", MakeTest(3, "123")); });
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, "zemepis");
  fx.Key(Qt::Key_F9);
  AnswerRun(fx, {1, 2, 3}, {1, 3, 3});
  // The results of a full run are as they always were.
  QCOMPARE(Text(fx, "lblScore"), QStringLiteral("2"));
  QVERIFY(Shown(fx, "lblGrade") && Shown(fx, "lblInterpretation"));
  QCOMPARE(Text(fx, "lblErrors"), QStringLiteral("Chybne boli zodpovedané otázky č.: 2; "));
  QCOMPARE(Text(fx, "lblPractice"),
           QStringLiteral("Odpovede si môžete prezrieť (O) a chybné otázky precvičiť (P)."));
  QVERIFY(Shown(fx, "lblToReview") && Shown(fx, "lblPracticeWrong"));
  // The two links read apart.
  const QLabel* toReview = fx.Find<QLabel>("lblToReview");
  QVERIFY(toReview->x() + toReview->fontMetrics().horizontalAdvance(toReview->text()) + 8 <
          fx.Find<QLabel>("lblPracticeWrong")->x());
  QVERIFY(Enabled(fx, "pmViewReview") && Enabled(fx, "pmPracticeWrong"));

  fx.Key(Qt::Key_O);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlReview"));
  QVERIFY(!Enabled(fx, "pmViewReview"));  // the page shown
  auto* review = fx.Find<QPlainTextEdit>("memReview");
  QCOMPARE(review->accessibleName(), QStringLiteral("Prehľad odpovedí"));
  QCOMPARE(review->toPlainText(), QStringLiteral("Otázka 1 – správne\n"
                                                 "Otázka 1\n"
                                                 "A) prvá 1 – tvoja odpoveď, správna odpoveď\n"
                                                 "B) druhá\n"
                                                 "C) tretia\n"
                                                 "D) štvrtá\n"
                                                 "\n"
                                                 "Otázka 2 – nesprávne\n"
                                                 "Otázka 2\n"
                                                 "A) prvá 2\n"
                                                 "B) druhá – správna odpoveď\n"
                                                 "C) tretia – tvoja odpoveď, nesprávna\n"
                                                 "D) štvrtá\n"
                                                 "\n"
                                                 "Otázka 3 – správne\n"
                                                 "Otázka 3\n"
                                                 "A) prvá 3\n"
                                                 "B) druhá\n"
                                                 "C) tretia – tvoja odpoveď, správna odpoveď\n"
                                                 "D) štvrtá"));
  // The colours say the same as the words, and read well on white.
  const auto colourOf = [review](const QString& line) {
    for (QTextBlock block = review->document()->begin(); block.isValid(); block = block.next()) {
      if (block.text() == line) return block.begin().fragment().charFormat().foreground().color();
    }
    return QColor();
  };
  QCOMPARE(colourOf(QStringLiteral("Otázka 1 – správne")), trainer::kRightColour);
  QCOMPARE(colourOf(QStringLiteral("Otázka 2 – nesprávne")), trainer::kWrongColour);
  QCOMPARE(colourOf(QStringLiteral("B) druhá – správna odpoveď")), trainer::kRightColour);
  QCOMPARE(colourOf(QStringLiteral("C) tretia – tvoja odpoveď, nesprávna")), trainer::kWrongColour);
  QCOMPARE(colourOf(QStringLiteral("D) štvrtá")), QColor(Qt::black));
  QVERIFY(trainer::kRightColour != trainer::kWrongColour);
  for (const QColor& colour : {trainer::kRightColour, trainer::kWrongColour}) {
    QVERIFY2(gui_test::ContrastRatio(colour, Qt::white) >= 4.5, qPrintable(colour.name()));
  }

  // → stays; ← leaves for the results, which are unchanged.
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlReview"));
  fx.Key(Qt::Key_Left);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  QCOMPARE(Text(fx, "lblScore"), QStringLiteral("2"));
  // The link and the pop-up item lead there too; the link back as well.
  QTest::mouseClick(fx.Find<QWidget>("lblToReview"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlReview"));
  QTest::mouseClick(fx.Find<QWidget>("lblBackToResults"), Qt::LeftButton);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  fx.Find<QAction>("pmViewReview")->trigger();
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlReview"));
  fx.Key(Qt::Key_F6);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  // The arrows still leaf through the seven pages as before: → on the
  // results starts a new run, and O does nothing during it.
  fx.Key(Qt::Key_Right);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  QVERIFY(!Enabled(fx, "pmViewReview") && !Enabled(fx, "pmPracticeWrong"));
  fx.Key(Qt::Key_Escape);
  fx.Key(Qt::Key_O);
  fx.Key(Qt::Key_P);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
}

void TrainerReviewTest::reviewScrollsWithThePageKeys() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "dlhy.test", MakeTest(20, "1")); });
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, "dlhy");
  fx.Key(Qt::Key_F9);
  QList<int> numbers;
  for (int n = 1; n <= 20; ++n) numbers << n;
  AnswerRun(fx, numbers, QList<int>(20, 2));
  fx.Key(Qt::Key_O);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlReview"));
  auto* review = fx.Find<QPlainTextEdit>("memReview");
  QScrollBar* bar = review->verticalScrollBar();
  QCOMPARE(bar->value(), 0);
  QVERIFY(bar->maximum() > 19);
  // The box has the focus: its caret walks the lines, one question after
  // another, and the view follows it.
  QCOMPARE(QApplication::focusWidget(), review);
  QVERIFY(review->textCursor().atStart());
  fx.Key(Qt::Key_Down);
  QCOMPARE(review->textCursor().block().text(), QStringLiteral("Otázka 1"));
  for (int i = 0; i < 6; ++i) fx.Key(Qt::Key_Down);
  QCOMPARE(review->textCursor().block().text(), QStringLiteral("Otázka 2 – nesprávne"));
  fx.Key(Qt::Key_PageDown);
  fx.Key(Qt::Key_PageDown);
  QVERIFY(bar->value() > 0);
  QVERIFY(review->viewport()->rect().contains(review->cursorRect()));
  fx.Key(Qt::Key_End, Qt::ControlModifier);
  QVERIFY(review->textCursor().atEnd());
  QVERIFY(review->viewport()->rect().contains(review->cursorRect()));
  fx.Key(Qt::Key_Home, Qt::ControlModifier);
  QCOMPARE(bar->value(), 0);

  // From the key field (Esc) the page keys scroll the view as on the
  // licence page.
  fx.Key(Qt::Key_Escape);
  QVERIFY(QApplication::focusWidget() != review);
  fx.Key(Qt::Key_PageDown);
  QCOMPARE(bar->value(), 19);
  fx.Key(Qt::Key_Up);
  QCOMPARE(bar->value(), 18);
  fx.Key(Qt::Key_Down);
  fx.Key(Qt::Key_Down);
  QCOMPARE(bar->value(), 20);
  fx.Key(Qt::Key_End);
  QVERIFY(review->textCursor().atEnd());
  QVERIFY(bar->value() > 20);
  QVERIFY(review->viewport()->rect().contains(review->cursorRect()));
  fx.Key(Qt::Key_Home);
  QCOMPARE(bar->value(), 0);
  fx.Key(Qt::Key_PageUp);
  QCOMPARE(bar->value(), 0);
  // Shown again, the review starts at its top; ← leaves it from the box
  // and from the key field alike.
  fx.Key(Qt::Key_PageDown);
  fx.Key(Qt::Key_Left);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  fx.Key(Qt::Key_O);
  QCOMPARE(bar->value(), 0);
  QCOMPARE(QApplication::focusWidget(), review);
  fx.Key(Qt::Key_Left);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
}

void TrainerReviewTest::practiceDownToNothingWrongThenAFullRun() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "zemepis.test", MakeTest(5, "12341")); });
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, "zemepis");
  fx.Key(Qt::Key_F9);
  AnswerRun(fx, {1, 2, 3, 4, 5}, {1, 1, 3, 1, 1});
  QCOMPARE(Text(fx, "lblErrors"), QStringLiteral("Chybne boli zodpovedané otázky č.: 2; 4; "));
  const QString grade = Text(fx, "lblGrade");

  // First practice, by its key: questions 2 and 4, keeping their numbers;
  // no going back or elsewhere while it runs.
  fx.Key(Qt::Key_P);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlQuestions"));
  QVERIFY(!Enabled(fx, "pmViewResults") && !Enabled(fx, "pmStartTest") && !Enabled(fx, "pmPracticeWrong"));
  fx.Key(Qt::Key_Return);  // nothing selected: the question is not passed
  QCOMPARE(Text(fx, "lblQuestionNum1"), QStringLiteral("2."));
  AnswerRun(fx, {2, 4}, {2, 1});
  QCOMPARE(Text(fx, "lblScore"), QStringLiteral("1 z 2"));
  QVERIFY(!Shown(fx, "lblGrade") && !Shown(fx, "lblGradeTitle"));
  QVERIFY(!Shown(fx, "lblInterpretation") && !Shown(fx, "lblInterpretationTitle"));
  QCOMPARE(Text(fx, "lblPractice"),
           QStringLiteral("Precvičovanie chybných otázok, počet otázok: 2; správne 1 z 2. "
                          "Známka sa dáva len za celý test. Zvyšné chybné otázky môžete precvičiť znova (P)."));
  QCOMPARE(Text(fx, "lblErrors"), QStringLiteral("Chybne boli zodpovedané otázky č.: 4; "));
  // Its review holds the practised questions only.
  fx.Key(Qt::Key_O);
  const QString reviewed = fx.Find<QPlainTextEdit>("memReview")->toPlainText();
  QVERIFY(reviewed.startsWith(QStringLiteral("Otázka 2 – správne\n")));
  QVERIFY(reviewed.contains(QStringLiteral("\nOtázka 4 – nesprávne\n")));
  QVERIFY(!reviewed.contains(QStringLiteral("Otázka 1")) && !reviewed.contains(QStringLiteral("Otázka 5")));
  QVERIFY(reviewed.endsWith(QStringLiteral("A) prvá 4 – tvoja odpoveď, nesprávna\nB) druhá\nC) tretia\n"
                                           "D) štvrtá – správna odpoveď")));

  // Second practice, from the review's link: question 4 alone, now right.
  QTest::mouseClick(fx.Find<QWidget>("lblReviewPractice"), Qt::LeftButton);
  AnswerRun(fx, {4}, {4});
  QCOMPARE(Text(fx, "lblScore"), QStringLiteral("1 z 1"));
  QCOMPARE(Text(fx, "lblErrors"), QStringLiteral("Všetky otázky boli zodpovedané správne."));
  QVERIFY(Text(fx, "lblPractice").endsWith(QStringLiteral("Chybné otázky sú zvládnuté.")));
  QVERIFY(!Shown(fx, "lblPracticeWrong") && !Enabled(fx, "pmPracticeWrong"));
  fx.Key(Qt::Key_P);  // nothing left to practise
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));

  // "● Znova ●" starts the whole test again, and its results have a grade.
  QTest::mouseClick(fx.Find<QWidget>("lblStartTest1"), Qt::LeftButton);
  AnswerRun(fx, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 1});
  QCOMPARE(Text(fx, "lblScore"), QStringLiteral("5"));
  QVERIFY(Shown(fx, "lblGrade") && Shown(fx, "lblGradeTitle") && Shown(fx, "lblInterpretation"));
  QVERIFY(!Text(fx, "lblGrade").isEmpty());
  QVERIFY(Text(fx, "lblGrade") != grade);
  QCOMPARE(Text(fx, "lblErrors"), QStringLiteral("Všetky otázky boli zodpovedané správne."));
}

void TrainerReviewTest::aRunWithoutMistakesOffersNoPractice() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "zemepis.test", MakeTest(2, "21")); });
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, "zemepis");
  fx.Key(Qt::Key_F9);
  AnswerRun(fx, {1, 2}, {2, 1});
  QCOMPARE(Text(fx, "lblPractice"), QStringLiteral("Nie je čo precvičovať: všetky odpovede sú správne."));
  QVERIFY(!Shown(fx, "lblPracticeWrong") && !Enabled(fx, "pmPracticeWrong"));
  fx.Find<QAction>("pmPracticeWrong")->trigger();  // a disabled item does nothing
  fx.Key(Qt::Key_P);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlEvaluation"));
  // The review is there all the same, without a practice link.
  fx.Key(Qt::Key_O);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlReview"));
  QVERIFY(!Shown(fx, "lblReviewPractice"));
  QVERIFY(!fx.Find<QPlainTextEdit>("memReview")->toPlainText().contains(QStringLiteral("nesprávn")));
}

void TrainerReviewTest::itemsAndKeysWaitForARun() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "zemepis.test", MakeTest(1, "1")); });
  QVERIFY(fx.ready);
  // Before any run, neither the items nor the keys do anything.
  QVERIFY(!Enabled(fx, "pmViewReview") && !Enabled(fx, "pmPracticeWrong"));
  gui_test::OpenByEnter(fx, "zemepis");
  fx.Key(Qt::Key_Escape);
  fx.Key(Qt::Key_O);
  fx.Key(Qt::Key_P);
  QCOMPARE(VisiblePage(fx), QStringLiteral("pnlInstructions"));
  // The items show their keys (their place in the pop-up is checked with
  // the menu's other items).
  QCOMPARE(fx.Find<QAction>("pmViewReview")->shortcut(), QKeySequence(Qt::Key_O));
  QCOMPARE(fx.Find<QAction>("pmPracticeWrong")->shortcut(), QKeySequence(Qt::Key_P));
}

QTEST_MAIN(TrainerReviewTest)
#include "trainer_review_test.moc"
