// The bytes of saved tests, pinned: three authoring sessions that go
// through every page (the information fields, the instructions, questions
// with navigation, the answer style, the number of questions, presets and
// cells of the grade scale, an opened test, imported questions), each saved
// and compared byte for byte with the file kept in tests/editor/saved/.
//
// The files there were written by the editor itself. A change of the code
// that is meant to leave what authors get alone must leave them alone; a
// change that is meant to change the file format replaces them, and says so.
// When a file differs (or is missing), the bytes written are left beside
// the test binary, named in the failure, for a look with a hex viewer.

#include <QDir>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include "editor_test_helpers.h"

namespace {

using namespace editor_test;

void FillQuestion(Fixture& fx, const QString& text, const std::array<QString, 4>& answers, int correct) {
  Fill(fx, "memQuestionText", text);
  for (int i = 0; i < 4; ++i) Fill(fx, qPrintable(QStringLiteral("memAnswer%1").arg(i + 1)), answers[i]);
  // By the keyboard: a choice button without a label takes clicks only on
  // its round mark.
  auto* choice = fx.Find<QRadioButton>(qPrintable(QStringLiteral("rb%1").arg(correct)));
  FocusOn(choice);
  QTest::keyClick(choice, Qt::Key_Space);
  QVERIFY(choice->isChecked());
}

void TypeCell(Fixture& fx, int row, int column, const QString& text) {
  auto* grid = fx.Find<QTableWidget>("strgNorms");
  grid->setCurrentCell(row, column);
  FocusOn(grid);
  Type(text);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Compares the saved file with the kept one; on a difference the written
// bytes are left in the working folder.
void CompareWithKept(const QString& savedPath, const QString& keptName) {
  const QByteArray saved = FileBytes(savedPath);
  QVERIFY2(!saved.isEmpty(), qPrintable(savedPath + QStringLiteral(" was not written")));
  const QByteArray kept = FileBytes(QStringLiteral(EDITOR_SAVED_DIR "/") + keptName);
  if (saved != kept) {
    const QString left = QDir::current().filePath(QStringLiteral("written-") + keptName);
    WriteBytes(left, saved);
    QFAIL(qPrintable(QStringLiteral("%1 differs from the kept file; the bytes written are in %2")
                         .arg(keptName, left)));
  }
}

}  // namespace

class EditorSavedBytesTest : public QObject {
  Q_OBJECT

 private slots:
  void newTestThroughEveryPage();
  void openedTestEditedAndCut();
  void importedQuestionsAndAnotherScale();
};

void EditorSavedBytesTest::newTestThroughEveryPage() {
  Fixture fx;
  QVERIFY(fx.ready);
  NewTest(fx);
  Type(QStringLiteral("Vybrané slová"));
  Fill(fx, "edtTestDescription", QStringLiteral("Po B, M, P; s | a ; v texte"));
  Retype(fx, "edtTestFile", QStringLiteral("vybrane slova.2"));
  Fill(fx, "edtTestVersion", QStringLiteral("1.4 beta"));
  Fill(fx, "edtTestAuthors", QStringLiteral("Mgr. Eva Horáková"));
  Fill(fx, "memTestComment", QStringLiteral("Pre 3. ročník\n\nopakovanie"));

  fx.Key(Qt::Key_F4);
  auto* instructions = fx.Find<QPlainTextEdit>("memInstructions");
  FocusOn(instructions);
  instructions->selectAll();
  Type(QStringLiteral("Vyber jednu odpoveď.\n\n  Odsadený riadok\nKoniec"));

  fx.Key(Qt::Key_F5);
  ClickCounter(fx, "udQuestionsCount", false, 16);  // 4 questions
  FillQuestion(fx, QStringLiteral("Ktoré slovo je správne?"),
               {QStringLiteral("bylina"), QStringLiteral("bilina"), QStringLiteral("bylyna"), QStringLiteral("bilyna")},
               1);
  QTest::mouseClick(fx.Find<QToolButton>("sbNextQuestion"), Qt::LeftButton);
  FillQuestion(fx, QStringLiteral("Doplň: m_dlo\nna dvoch riadkoch"),
               {QStringLiteral("i"), QStringLiteral("y"), QStringLiteral("í {;} ý"), QStringLiteral("ý; í")}, 2);
  // The answer style applies to every question, then one more question at
  // the end, after a trip back to the first.
  Choose(fx.Find<QComboBox>("cbAnswers"), 2);
  QTest::mouseClick(fx.Find<QToolButton>("sbFirstQuestion"), Qt::LeftButton);
  QTest::mouseClick(fx.Find<QToolButton>("sbLastQuestion"), Qt::LeftButton);
  FillQuestion(fx, QStringLiteral("Posledná otázka"),
               {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}, 4);
  FocusOn(fx.Find<QWidget>("memQuestionText"));
  fx.Key(Qt::Key_Left, Qt::AltModifier);
  Fill(fx, "memQuestionText", QStringLiteral("Tretia bez správnej odpovede"));

  fx.Key(Qt::Key_F6);
  Choose(fx.Find<QComboBox>("cbGrades"), 1);
  TypeCell(fx, 0, 2, QStringLiteral("Treba opakovať"));
  TypeCell(fx, 1, 0, QStringLiteral("Slabé"));
  ClickCounter(fx, "udGradesCount", true, 2);
  TypeCell(fx, fx.Find<QTableWidget>("strgNorms")->rowCount() - 1, 1, QStringLiteral("9"));

  fx.Key(Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(fx.dialogs.asked.size(), 0);
  CompareWithKept(fx.folder.filePath(QStringLiteral("vybrane_slova_2.test")), QStringLiteral("new.test"));
}

void EditorSavedBytesTest::openedTestEditedAndCut() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "zemepis.test", MakeTest(7)); });
  QVERIFY(fx.ready);
  OpenListed(fx, QStringLiteral("zemepis"));
  QCOMPARE(fx.Find<QLineEdit>("edtTestName")->text(), QStringLiteral("Zemepis"));

  fx.Key(Qt::Key_F3);
  Retype(fx, "edtTestName", QStringLiteral("Zemepis sveta"));
  fx.Key(Qt::Key_F5);
  QTest::mouseClick(fx.Find<QToolButton>("sbNextQuestion"), Qt::LeftButton);
  QTest::mouseClick(fx.Find<QToolButton>("sbNextQuestion"), Qt::LeftButton);
  FocusOn(fx.Find<QWidget>("memAnswer2"));
  CaretToEnd();
  Type(QStringLiteral(" (opravená)"));
  QTest::mouseClick(fx.Find<QRadioButton>("rb4"), Qt::LeftButton);
  QVERIFY(fx.Find<QRadioButton>("rb4")->isChecked());
  ClickCounter(fx, "udQuestionsCount", false, 2);  // questions 6 and 7 stay out

  fx.Key(Qt::Key_F4);
  FocusOn(fx.Find<QWidget>("memInstructions"));
  CaretToEnd();
  Type(QStringLiteral("\nDoplnený riadok"));

  fx.dialogs.answers = {shell::Answer::Yes};  // replaces the opened file
  fx.Key(Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(fx.dialogs.asked.size(), 1);
  CompareWithKept(fx.folder.filePath(QStringLiteral("zemepis.test")), QStringLiteral("opened.test"));
}

void EditorSavedBytesTest::importedQuestionsAndAnotherScale() {
  Fixture fx;
  QVERIFY(fx.ready);
  const QString bank = fx.folder.filePath(QStringLiteral("banka.txt"));
  WriteBytes(bank,
             "Hlavné mesto Slovenska je\nA. Košice\nB. Bratislava\nC. Žilina\nD. Nitra\nANSWER: B\n\n"
             "Najvyšší štít Tatier je\nA) Gerlachovský štít\nB) Kriváň\nC) Rysy\nD) Lomnický štít\nANSWER: A\n");
  NewTest(fx);
  Type(QStringLiteral("Z banky"));
  Retype(fx, "edtTestFile", QStringLiteral("banka"));
  fx.dialogs.files = {bank};
  gui_test::ChooseFromMenu(fx, "pmImportQuestions");
  QCOMPARE(fx.Find<QLineEdit>("edtQuestionsCount")->text(), QStringLiteral("2"));
  fx.Key(Qt::Key_F5);
  QTest::mouseClick(fx.Find<QToolButton>("sbAddQuestion"), Qt::LeftButton);
  FillQuestion(fx, QStringLiteral("Pridaná otázka"),
               {QStringLiteral("jedna"), QStringLiteral("dva"), QStringLiteral("tri"), QStringLiteral("štyri")}, 3);
  Choose(fx.Find<QComboBox>("cbAnswers"), 0);

  fx.Key(Qt::Key_F6);
  Choose(fx.Find<QComboBox>("cbGrades"), 3);
  fx.Key(Qt::Key_S, Qt::ControlModifier);
  CompareWithKept(fx.folder.filePath(QStringLiteral("banka.test")), QStringLiteral("imported.test"));
}

QTEST_MAIN(EditorSavedBytesTest)
#include "editor_saved_bytes_test.moc"
