// The two programs meet only in .test files: a test made through the
// editor's own controls and saved is run in the trainer, and a file that the
// trainer refuses as changed is refused by the editor too.

#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "editor_test_helpers.h"
#include "trainer/form_main.h"

namespace {

using namespace editor_test;
using Kind = gui_test::ScriptedDialogs::Kind;
using TrainerFixture = gui_test::WindowFixture<trainer::TFormMain>;

// The test the editor makes: three questions, their right answers B, A, C.
constexpr int kQuestions = 3;
// Answers are numbered from 1, so 2 stands for B. The same number picks the editor's button (rb2)
// and, in the trainer test, the key to press (Key_B). The array itself counts from 0, hence the q
// - 1 wherever it is read.
const int kRight[kQuestions] = {2, 1, 3};

QString Label(const TrainerFixture& fx, const char* name) { return fx.Find<QLabel>(name)->text(); }

void OpenInTrainer(TrainerFixture& fx, const QString& itemText) { gui_test::OpenByEnter(fx, itemText); }

// Takes the name as a QString because the callers build some names at run time, such as memAnswer1
// to memAnswer4.
void Fill(Fixture& fx, const QString& name, const QString& text) {
  FocusOn(fx.window.findChild<QWidget*>(name));
  Type(text);
}

// Makes the test with the editor's controls, as an author does, and saves
// it with "● Dokončiť ●". Returns the bytes of the file.
QByteArray MakeTestInEditor() {
  Fixture fx;
  // An empty result stands for failure here and at the end: QVERIFY leaves its function with a
  // plain return, which a function returning bytes can't use. The caller does the check.
  if (!fx.ready) return {};
  NewTest(fx);
  Type(QStringLiteral("Zemepis"));
  FocusOn(fx.Find<QWidget>("edtTestFile"));
  // Selecting everything first makes the typed text replace what the field holds instead of
  // joining it.
  fx.Find<QLineEdit>("edtTestFile")->selectAll();
  Type(QStringLiteral("zemepis"));

  fx.Key(Qt::Key_F4);
  FocusOn(fx.Find<QWidget>("memInstructions"));
  fx.Find<QPlainTextEdit>("memInstructions")->selectAll();
  Type(QStringLiteral("Odpovedajte pozorne.\n\nVeľa šťastia!"));

  fx.Key(Qt::Key_F5);
  // The counter goes from 20 down to 3, so it takes 17 clicks.
  ClickCounter(fx, "udQuestionsCount", false, 20 - kQuestions);
  for (int q = 1; q <= kQuestions; ++q) {
    Fill(fx, QStringLiteral("memQuestionText"), QStringLiteral("Otázka %1").arg(q));
    for (int a = 1; a <= 4; ++a) {
      Fill(fx, QStringLiteral("memAnswer%1").arg(a), QStringLiteral("odpoveď %1.%2").arg(q).arg(a));
    }
    QTest::mouseClick(fx.window.findChild<QRadioButton*>(QStringLiteral("rb%1").arg(kRight[q - 1])),
                      Qt::LeftButton);
    FocusOn(fx.Find<QWidget>("memQuestionText"));
    fx.Key(Qt::Key_Right, Qt::AltModifier);
  }

  // The basic scale for three questions: 5/-1, 4/0, 3/1, 2/2, 1/3.
  fx.Key(Qt::Key_F6);
  Choose(fx.Find<QComboBox>("cbGrades"), 0);
  auto* grid = fx.Find<QTableWidget>("strgNorms");
  // One meaning for each row of the scale, from grade 5 down to grade 1. A score s falls in row s
  // + 1: score 3 gives row 4, "Výborne". Row 0 has the bound -1, which no score reaches, so
  // "Nedostatočne" is never expected below.
  const QString meanings[] = {"Nedostatočne", "Dostatočne", "Dobre", "Veľmi dobre", "Výborne"};
  for (int row = 0; row < 5; ++row) {
    grid->setCurrentCell(row, 2);
    FocusOn(grid);
    Type(meanings[row]);
  }
  // Leaving the grid closes the cell editor and commits its text. Without this the last meaning
  // could still be in the open editor when the test is saved.
  FocusOn(fx.Find<QWidget>("cbGrades"));

  QTest::mouseClick(fx.Find<QWidget>("lblFinishTest"), Qt::LeftButton);
  // A good save asks nothing and leaves the test unmodified; otherwise the file is not worth
  // reading.
  if (!fx.dialogs.asked.isEmpty() || State::Modified(fx.window)) return {};
  return FileBytes(fx.folder.path() + QStringLiteral("/zemepis.test"));
}

}  // namespace

class CrossProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void trainerRunsTheEditorsTest_data();
  void trainerRunsTheEditorsTest();
  void bothRefuseAChangedFile_data();
  void bothRefuseAChangedFile();

 private:
  // Set once in initTestCase, which Qt Test runs before the other slots, and only read after that.
  // Each test works on its own copy in the folder of its fixture.
  QByteArray written_;
};

void CrossProgramTest::initTestCase() {
  written_ = MakeTestInEditor();
  QVERIFY(!written_.isEmpty());
}

// Each row follows from comparing its answers with 2, 1, 3. For 2, 4, 3 only the second differs:
// score 2, which the scale turns into grade 2, "Veľmi dobre", and the list "2; ". Every number in
// that list is followed by "; ", the last one too.
void CrossProgramTest::trainerRunsTheEditorsTest_data() {
  QTest::addColumn<QList<int>>("answers");
  QTest::addColumn<QString>("score");
  QTest::addColumn<QString>("grade");
  QTest::addColumn<QString>("interpretation");
  QTest::addColumn<QString>("errors");
  QTest::newRow("all right") << QList<int>{2, 1, 3} << "3" << "1" << "Výborne"
                             << "Všetky otázky boli zodpovedané správne.";
  QTest::newRow("second wrong") << QList<int>{2, 4, 3} << "2" << "2" << "Veľmi dobre"
                                << "Chybne boli zodpovedané otázky č.: 2; ";
  QTest::newRow("first and last wrong") << QList<int>{1, 1, 4} << "1" << "3" << "Dobre"
                                        << "Chybne boli zodpovedané otázky č.: 1; 3; ";
  QTest::newRow("all wrong") << QList<int>{4, 3, 2} << "0" << "4" << "Dostatočne"
                             << "Chybne boli zodpovedané otázky č.: 1; 2; 3; ";
}

void CrossProgramTest::trainerRunsTheEditorsTest() {
  QFETCH(QList<int>, answers);
  QFETCH(QString, score);
  QFETCH(QString, grade);
  QFETCH(QString, interpretation);
  QFETCH(QString, errors);
  TrainerFixture fx([this](const QString& folder) {
    WriteBytes(folder + QStringLiteral("/zemepis.test"), written_);
  });
  QVERIFY(fx.ready);
  OpenInTrainer(fx, QStringLiteral("zemepis"));
  QCOMPARE(fx.dialogs.asked.size(), 0);
  QCOMPARE(Label(fx, "lblTestName1"), QStringLiteral("Zemepis"));
  QCOMPARE(fx.Find<QPlainTextEdit>("memInstructions")->toPlainText(),
           QStringLiteral("Odpovedajte pozorne.\n\nVeľa šťastia!"));

  fx.Key(Qt::Key_F9);
  // The questions must come in the order they were written, as the text is checked before each
  // answer is given.
  for (int q = 1; q <= kQuestions; ++q) {
    QCOMPARE(Label(fx, "lblQuestionText"), QStringLiteral("Otázka %1").arg(q));
    QCOMPARE(Label(fx, "lblAnswer3"), QStringLiteral("odpoveď %1.3").arg(q));
    // Qt's letter keys have consecutive codes, so answer 1 is Key_A and answer 4 is Key_A + 3,
    // Key_D.
    fx.Key(static_cast<Qt::Key>(Qt::Key_A + answers.at(q - 1) - 1));
    fx.Key(Qt::Key_Return);
  }
  QCOMPARE(Label(fx, "lblScore"), score);
  QCOMPARE(Label(fx, "lblGrade"), grade);
  QCOMPARE(Label(fx, "lblInterpretation"), interpretation);
  QCOMPARE(Label(fx, "lblErrors"), errors);
}

void CrossProgramTest::bothRefuseAChangedFile_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<bool>("refused");
  QTest::newRow("unchanged: both read it") << "none" << false;
  QTest::newRow("empty lines added at the end: both read it") << "trailing" << false;
  QTest::newRow("a letter of the name") << "name" << true;
  QTest::newRow("a character of an enciphered line") << "cipher" << true;
  QTest::newRow("key line cut off") << "cut" << true;
  QTest::newRow("a line added at the end") << "added" << true;
}

// Makes one changed copy of the saved bytes, gives the same copy to both programs, and expects
// both to judge it alike.
void CrossProgramTest::bothRefuseAChangedFile() {
  QFETCH(QString, change);
  QFETCH(bool, refused);
  QStringList lines = QString::fromUtf8(written_).split(QStringLiteral("\r\n"));
  // The file ends with a line break, so the split leaves an empty last item. The "cut" and "added"
  // changes count their places from it.
  QCOMPARE(lines.last(), QString());
  if (change == QLatin1String("trailing")) {
    // Two more empty items become two more line breaks when joined.
    lines << QString() << QString();
  } else if (change == QLatin1String("name")) {
    lines.replaceInStrings(QStringLiteral("Name=Zemepis"), QStringLiteral("Name=Zemepis!"));
  } else if (change == QLatin1String("cipher")) {
    QString& line = lines[lines.indexOf(QStringLiteral("[Test]")) + 2];
    // Picks a letter that surely differs from the present one. The reference points into the list,
    // so the list itself changes.
    line[0] = line[0] == QLatin1Char('x') ? QLatin1Char('y') : QLatin1Char('x');
  } else if (change == QLatin1String("cut")) {
    // The last item is the empty one, so the last line with text is at size - 2.
    lines.removeAt(lines.size() - 2);
  } else if (change == QLatin1String("added")) {
    // Goes in before the empty item, so the file still ends with a line break.
    lines.insert(lines.size() - 1, QStringLiteral("VerifyKey=0"));
  }
  const QByteArray bytes = lines.join(QStringLiteral("\r\n")).toUtf8();
  // Guards the rows themselves: a replacement that found nothing would leave the bytes equal and
  // test nothing.
  QCOMPARE(bytes == written_, change == QLatin1String("none"));
  const auto prepare = [&](const QString& folder) {
    WriteBytes(folder + QStringLiteral("/zemepis.test"), bytes);
  };

  TrainerFixture trainer(prepare);
  QVERIFY(trainer.ready);
  OpenInTrainer(trainer, QStringLiteral("zemepis"));
  Fixture editor(prepare);
  QVERIFY(editor.ready);
  OpenListed(editor, QStringLiteral("zemepis"));

  if (refused) {
    for (const auto* dialogs : {&trainer.dialogs, &editor.dialogs}) {
      // The size comes first because first() needs a non-empty list, and a failed QCOMPARE leaves
      // the test at once.
      QCOMPARE(dialogs->asked.size(), 1);
      QCOMPARE(dialogs->asked.first().kind, Kind::Warning);
      QCOMPARE(dialogs->asked.first().text, QStringLiteral("Súbor bol zmenený"));
    }
    // Beyond the warning, nothing of the refused file may remain: no name in either window, no
    // start in the trainer, no open test in the editor.
    QCOMPARE(Label(trainer, "lblTestName1"), QString());
    QVERIFY(!trainer.Find<QAction>("pmStartTest")->isEnabled());
    QVERIFY(!State::TestOpen(editor.window));
    QCOMPARE(editor.Find<QLineEdit>("edtTestName")->text(), QString());
    QCOMPARE(VisiblePage(editor), QStringLiteral("pnlIntro"));
  } else {
    QCOMPARE(trainer.dialogs.asked.size(), 0);
    QCOMPARE(editor.dialogs.asked.size(), 0);
    QCOMPARE(Label(trainer, "lblTestName1"), QStringLiteral("Zemepis"));
    QCOMPARE(editor.Find<QLineEdit>("edtTestName")->text(), QStringLiteral("Zemepis"));
    QVERIFY(!State::TestReadOnly(editor.window));
  }
}

QTEST_MAIN(CrossProgramTest)
#include "cross_program_test.moc"
