// Each page of the editor alone, without the window or a session: the
// values it is given show in its controls, and what the author does there
// comes out as signals carrying values, while showing values is no edit.

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "editor/grade_scale_page.h"
#include "editor/info_page.h"
#include "editor/instructions_page.h"
#include "editor/question_page.h"
#include "editor/test_rules.h"
#include "editor/up_down.h"

using namespace editor;

namespace {

// A page shown alone as a window of its own, active, so that it takes the
// focus and the keys.
template <typename Page>
std::unique_ptr<Page> ShownPage() {
  auto page = std::make_unique<Page>();
  page->resize(600, 420);
  page->show();
  page->activateWindow();
  if (!QTest::qWaitForWindowActive(page.get())) qWarning("the page did not become active");
  return page;
}

template <typename T>
T* Child(QWidget* page, const char* name) {
  T* child = page->findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr) qWarning("no child %s", name);
  return child;
}

// Types `text` one key at a time into `widget`, or into the control that
// has the focus at each key (a grid's cell editor opens at the first); a
// character without a key of its own comes as the text of a key event, as a
// keyboard layout gives it.
void Type(QWidget* target, const QString& text) {
  for (const QChar c : text) {
    QWidget* widget = target != nullptr ? target : QApplication::focusWidget();
    if (c.unicode() < 0x80) {
      QTest::keyClick(widget, c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

core::TestInfo SomeInfo() {
  core::TestInfo info = NewTestInfo();
  info.name = "Zemepis";
  info.description = "Pohoria a rieky";
  info.fileName = "zemepis";
  info.version = "2 (01.02.2030)";
  info.author = "Anna";
  info.comment = "prvý\nďalší";
  return info;
}

QuestionValues SomeQuestion() {
  QuestionValues question;
  question.text = QStringLiteral("Najvyšší vrch?");
  question.answers = {QStringLiteral("Gerlach"), QStringLiteral("Kriváň"), QStringLiteral("Rysy"),
                      QStringLiteral("Ďumbier")};
  question.labels = {QStringLiteral("&A"), QStringLiteral("&B"), QStringLiteral("&C"),
                     QStringLiteral("&D")};
  question.correct = 0;
  return question;
}

}  // namespace

class EditorPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void infoPageShowsValuesAndReportsTyping();
  void infoPageKeepsTheCaretOfTheFieldTypedIn();
  void instructionsPage();
  void questionPageShowsAQuestion();
  void questionPageReportsEditsAsValues();
  void questionPageAsksForQuestions();
  void questionPageCountsAndStyles();
  void gradeScalePageShowsRowsAndReportsEndedEdits();
  void gradeScalePageCounterAndPresets();
  void lockedPagesTakeNoTyping();
};

void EditorPagesTest::infoPageShowsValuesAndReportsTyping() {
  auto page = ShownPage<InfoPage>();
  std::vector<core::TestInfo> edits;
  connect(page.get(), &InfoPage::edited, this, [&](const core::TestInfo& info) { edits.push_back(info); });

  page->Show(SomeInfo());
  QVERIFY(edits.empty());  // showing is no edit
  QCOMPARE(Child<QLineEdit>(page.get(), "edtTestName")->text(), QStringLiteral("Zemepis"));
  QCOMPARE(Child<QLineEdit>(page.get(), "edtTestFile")->text(), QStringLiteral("zemepis"));
  QCOMPARE(Child<QLineEdit>(page.get(), "edtTestVerified")->text(), QStringLiteral("Zentavo 1.0"));
  QCOMPARE(Child<QPlainTextEdit>(page.get(), "memTestComment")->toPlainText(),
           QStringLiteral("prvý\nďalší"));
  // The fixed values are shown, never typed into.
  QVERIFY(!Child<QLineEdit>(page.get(), "edtTestID")->isEnabled());
  // Every field is named for a screen reader, by its label too.
  QAccessibleInterface* name = QAccessible::queryAccessibleInterface(Child<QLineEdit>(page.get(), "edtTestName"));
  QCOMPARE(name->text(QAccessible::Name), QStringLiteral("Názov"));

  page->FocusFirst();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("u"));
  QCOMPARE(edits.size(), std::size_t{1});
  // The edit carries every value, the typed one as typed.
  QCOMPARE(edits.back().name, std::string("Zemepisu"));
  QCOMPARE(edits.back().description, std::string("Pohoria a rieky"));
  QCOMPARE(edits.back().comment, std::string("prvý\nďalší"));
  QCOMPARE(edits.back().verified, std::string("Zentavo 1.0"));
}

// The session cuts or corrects what the author types; the page shows what
// it kept, and the caret stays where the author was typing.
void EditorPagesTest::infoPageKeepsTheCaretOfTheFieldTypedIn() {
  auto page = ShownPage<InfoPage>();
  page->Show(SomeInfo());
  connect(page.get(), &InfoPage::edited, this, [&](const core::TestInfo& info) { page->Show(AllowedInfo(info)); });
  auto* file = Child<QLineEdit>(page.get(), "edtTestFile");
  file->setFocus(Qt::MouseFocusReason);
  file->setCursorPosition(3);
  QTest::keyClicks(file, QStringLiteral(" a"));
  QCOMPARE(file->text(), QStringLiteral("zem_aepis"));
  QCOMPARE(file->cursorPosition(), 5);

  // A field the author is not in shows its new value whole, caret at its end.
  core::TestInfo info = SomeInfo();
  info.description = "Nížiny";
  page->Show(info);
  auto* description = Child<QLineEdit>(page.get(), "edtTestDescription");
  QCOMPARE(description->text(), QStringLiteral("Nížiny"));
  QCOMPARE(description->cursorPosition(), 6);
}

void EditorPagesTest::instructionsPage() {
  auto page = ShownPage<InstructionsPage>();
  std::vector<core::LineList> edits;
  connect(page.get(), &InstructionsPage::edited, this, [&](const core::LineList& lines) { edits.push_back(lines); });
  page->Show({"Prvý", "", "Tretí"});
  QVERIFY(edits.empty());
  auto* box = page->Box();
  QCOMPARE(box->toPlainText(), QStringLiteral("Prvý\n\nTretí"));
  QCOMPARE(box->textCursor().position(), 0);  // shown afresh
  QVERIFY(!box->document()->isUndoAvailable());
  box->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Return);
  Type(box, QStringLiteral("Štvrtý"));
  QVERIFY(!edits.empty());
  QCOMPARE(edits.back(), (core::LineList{"Prvý", "", "Tretí", "Štvrtý"}));

  // The lines it shows already leave the box as it is; afresh, they start
  // it anew.
  const std::size_t typed = edits.size();
  page->Show(edits.back());
  QVERIFY(box->document()->isUndoAvailable());
  QCOMPARE(box->textCursor().position(), box->toPlainText().size());
  page->Show(edits.back(), true);
  QVERIFY(!box->document()->isUndoAvailable());
  QCOMPARE(box->textCursor().position(), 0);
  QCOMPARE(edits.size(), typed);
}

void EditorPagesTest::questionPageShowsAQuestion() {
  auto page = ShownPage<QuestionPage>();
  int edits = 0;
  connect(page.get(), &QuestionPage::edited, this, [&] { ++edits; });
  page->ShowCount(5);
  page->ShowQuestion(3, SomeQuestion());
  QCOMPARE(edits, 0);
  QCOMPARE(page->QuestionNum(), 3);
  QCOMPARE(Child<QLineEdit>(page.get(), "edtQuestionNum")->text(), QStringLiteral("3"));
  QCOMPARE(Child<QLineEdit>(page.get(), "edtQuestionsCount")->text(), QStringLiteral("5"));
  QCOMPARE(Child<QPlainTextEdit>(page.get(), "memQuestionText")->toPlainText(), QStringLiteral("Najvyšší vrch?"));
  QCOMPARE(Child<QPlainTextEdit>(page.get(), "memAnswer3")->toPlainText(), QStringLiteral("Rysy"));
  QCOMPARE(Child<QRadioButton>(page.get(), "rb2")->text(), QStringLiteral("&B"));
  QVERIFY(Child<QRadioButton>(page.get(), "rb1")->isChecked());

  // A question without a correct answer shows no choice; new labels leave
  // the texts as typed.
  QuestionValues bare = SomeQuestion();
  bare.correct.reset();
  page->ShowQuestion(4, bare);
  for (const char* choice : {"rb1", "rb2", "rb3", "rb4"}) QVERIFY2(!Child<QRadioButton>(page.get(), choice)->isChecked(), choice);
  page->ShowLabels({QStringLiteral("&1"), QStringLiteral("&2"), QStringLiteral("&3"), QStringLiteral("&4")});
  QCOMPARE(Child<QRadioButton>(page.get(), "rb4")->text(), QStringLiteral("&4"));
  QCOMPARE(Child<QPlainTextEdit>(page.get(), "memAnswer4")->toPlainText(), QStringLiteral("Ďumbier"));

  // A box that shows its text already keeps its caret; afresh, every box
  // starts anew.
  auto* text = Child<QPlainTextEdit>(page.get(), "memQuestionText");
  text->moveCursor(QTextCursor::End);
  page->ShowQuestion(5, bare);
  QCOMPARE(text->textCursor().position(), text->toPlainText().size());
  page->ShowQuestion(5, bare, true);
  QCOMPARE(text->textCursor().position(), 0);
  QCOMPARE(edits, 0);
}

void EditorPagesTest::questionPageReportsEditsAsValues() {
  auto page = ShownPage<QuestionPage>();
  page->ShowCount(5);
  page->ShowQuestion(2, SomeQuestion());
  std::vector<std::pair<int, QuestionValues>> edits;
  connect(page.get(), &QuestionPage::edited, this,
          [&](int number, const QuestionValues& question) { edits.emplace_back(number, question); });

  auto* answer = Child<QPlainTextEdit>(page.get(), "memAnswer2");
  answer->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(answer, Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(answer, QStringLiteral("; Tatry"));
  QVERIFY(!edits.empty());
  QCOMPARE(edits.back().first, 2);
  QCOMPARE(edits.back().second.answers[1], QStringLiteral("Kriváň; Tatry"));  // as typed: the session escapes
  QCOMPARE(edits.back().second.text, QStringLiteral("Najvyšší vrch?"));

  auto* rb3 = Child<QRadioButton>(page.get(), "rb3");
  rb3->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(rb3, Qt::Key_Space);
  QCOMPARE(edits.back().second.correct, std::optional<int>(2));
  QCOMPARE(page->Values().labels[2], QStringLiteral("&C"));
}

void EditorPagesTest::questionPageAsksForQuestions() {
  auto page = ShownPage<QuestionPage>();
  page->ShowCount(7);
  page->ShowQuestion(4, SomeQuestion());
  std::vector<int> wanted;
  connect(page.get(), &QuestionPage::questionWanted, this, [&](int number) { wanted.push_back(number); });
  for (const char* button : {"sbFirstQuestion", "sbPriorQuestion", "sbNextQuestion", "sbLastQuestion"}) {
    QTest::mouseClick(Child<QToolButton>(page.get(), button), Qt::LeftButton);
  }
  for (const int key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Right, Qt::Key_End, Qt::Key_Up}) page->QuestionKey(key);
  // The page asks; the window decides (and brings the number within range).
  QCOMPARE(wanted, (std::vector<int>{1, 3, 5, 7, 1, 3, 5, 7}));
  QCOMPARE(page->QuestionNum(), 4);
}

void EditorPagesTest::questionPageCountsAndStyles() {
  auto page = ShownPage<QuestionPage>();
  page->ShowCount(20);
  page->ShowQuestion(12, SomeQuestion());
  std::vector<int> counts, wanted, styles;
  connect(page.get(), &QuestionPage::countEdited, this, [&](int count) { counts.push_back(count); });
  connect(page.get(), &QuestionPage::questionWanted, this, [&](int number) { wanted.push_back(number); });
  connect(page.get(), &QuestionPage::answerStyleChosen, this, [&](int style) { styles.push_back(style); });

  // The counter's arrow: a new number of questions.
  auto* counter = Child<UpDown>(page.get(), "udQuestionsCount");
  QTest::mouseClick(counter->DownButton(), Qt::LeftButton);
  QCOMPARE(counts, std::vector<int>{19});
  // Showing a lower number brings the current one down, with no edit.
  page->ShowCount(10);
  QCOMPARE(page->QuestionNum(), 10);
  QCOMPARE(counts.size(), std::size_t{1});

  // Adding asks for one question more, then for the last one.
  QTest::mouseClick(Child<QToolButton>(page.get(), "sbAddQuestion"), Qt::LeftButton);
  QCOMPARE(counts.back(), 11);
  QCOMPARE(wanted, std::vector<int>{10});  // the window did not take the new number here
  QCOMPARE(QApplication::focusWidget(), Child<QWidget>(page.get(), "memQuestionText"));

  auto* style = Child<QComboBox>(page.get(), "cbAnswers");
  QCOMPARE(style->currentIndex(), kStyleLetters);
  style->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(style, Qt::Key_Down);
  QCOMPARE(styles, std::vector<int>{2});
}

void EditorPagesTest::gradeScalePageShowsRowsAndReportsEndedEdits() {
  auto page = ShownPage<GradeScalePage>();
  std::vector<std::vector<core::GradeScaleRow>> edits;
  connect(page.get(), &GradeScalePage::edited, this,
          [&](const std::vector<core::GradeScaleRow>& rows) { edits.push_back(rows); });
  page->Show({{"5", "2", "Nedostatočne"}, {"4", "3", ""}, {"3", "4", ""}});
  QVERIFY(edits.empty());
  auto* grid = Child<QTableWidget>(page.get(), "strgNorms");
  // Fewer rows than four show as empty rows at the bottom.
  QCOMPARE(grid->rowCount(), 4);
  QCOMPARE(Child<QLineEdit>(page.get(), "edtGradesCount")->text(), QStringLiteral("4"));
  QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("Nedostatočne"));
  QCOMPARE(grid->item(3, 0)->text(), QString());

  // Typing into a cell is no edit until the cell is left; Esc drops it.
  grid->setCurrentCell(1, 2);
  grid->setFocus(Qt::MouseFocusReason);
  Type(nullptr, QStringLiteral("Dobre"));
  QVERIFY(edits.empty());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QVERIFY(edits.empty());
  Type(nullptr, QStringLiteral("Dobre"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();  // the grid takes the text after the key
  QCOMPARE(edits.size(), std::size_t{1});
  QCOMPARE(edits.back().at(1).interpretation, std::string("Dobre"));
  QCOMPARE(edits.back().size(), std::size_t{4});

  // A cell still being edited is committed when the window asks.
  grid->setCurrentCell(2, 2);
  Type(nullptr, QStringLiteral("Chválitebne"));
  page->CommitCellEdit();  // at once: a save reads the session right after
  QCOMPARE(edits.size(), std::size_t{2});
  QCOMPARE(edits.back().at(2).interpretation, std::string("Chválitebne"));
}

void EditorPagesTest::gradeScalePageCounterAndPresets() {
  auto page = ShownPage<GradeScalePage>();
  page->Show(std::vector<core::GradeScaleRow>(5, {"x", "1", "y"}));
  std::vector<int> sizes, presets;
  connect(page.get(), &GradeScalePage::resized, this, [&](int count) { sizes.push_back(count); });
  connect(page.get(), &GradeScalePage::presetChosen, this, [&](int preset) { presets.push_back(preset); });
  auto* counter = Child<UpDown>(page.get(), "udGradesCount");
  QTest::mouseClick(counter->UpButton(), Qt::LeftButton);
  QTest::mouseClick(counter->DownButton(), Qt::LeftButton);
  QTest::mouseClick(counter->DownButton(), Qt::LeftButton);
  QCOMPARE(sizes, (std::vector<int>{6, 5, 4}));
  QCOMPARE(page->Rows().size(), std::size_t{4});
  QTest::mouseClick(counter->DownButton(), Qt::LeftButton);  // four at the least
  QCOMPARE(sizes.size(), std::size_t{3});

  auto* presetList = Child<QComboBox>(page.get(), "cbGrades");
  presetList->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(presetList, Qt::Key_Down);
  QCOMPARE(presets, std::vector<int>{1});
  QCOMPARE(page->Rows().size(), std::size_t{4});  // the session computes the preset
}

void EditorPagesTest::lockedPagesTakeNoTyping() {
  auto info = ShownPage<InfoPage>();
  info->SetLocked(true);
  QVERIFY(Child<QLineEdit>(info.get(), "edtTestName")->isReadOnly());
  QVERIFY(Child<QPlainTextEdit>(info.get(), "memTestComment")->isReadOnly());
  auto questions = ShownPage<QuestionPage>();
  questions->SetLocked(true);
  QVERIFY(Child<QPlainTextEdit>(questions.get(), "memAnswer1")->isReadOnly());
  QVERIFY(!Child<QWidget>(questions.get(), "rb1")->isEnabled());
  QVERIFY(!Child<QWidget>(questions.get(), "sbAddQuestion")->isEnabled());
  QVERIFY(Child<QWidget>(questions.get(), "sbNextQuestion")->isEnabled());  // the navigation stays
  auto grades = ShownPage<GradeScalePage>();
  grades->SetLocked(true);
  QVERIFY(!Child<QWidget>(grades.get(), "strgNorms")->isEnabled());
  grades->FocusFirst();
  QVERIFY(QApplication::focusWidget() != Child<QWidget>(grades.get(), "cbGrades"));
  questions->SetLocked(false);
  QVERIFY(!Child<QPlainTextEdit>(questions.get(), "memAnswer1")->isReadOnly());
}

QTEST_MAIN(EditorPagesTest)
#include "editor_pages_test.moc"
