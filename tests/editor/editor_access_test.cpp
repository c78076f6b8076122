// The editor as a screen reader meets it: the counters' arrows say which
// number they change, and the grade grid is told from the preset list.

#include <QPlainTextEdit>
#include <QSet>
#include <QTableWidget>

#include "access_probe.h"
#include "editor_test_helpers.h"

using editor_test::Fixture;

class EditorAccessTest : public QObject {
  Q_OBJECT

 private slots:
  void arrowsSayWhichNumberTheyChange();
  void gradeGridHasItsOwnName();
  void tabReachesTheGradeGrid();
  void countersAndQuestionButtonsWorkByKeys();
  void theShownQuestionIsSaidAtOnce();
  void anOpenedTestIsSaidOnce();
  void openingATestTellsNoTextOfUnfocusedFields_data();
  void openingATestTellsNoTextOfUnfocusedFields();
  void segmentsAtTheEndOfAText_data();
  void segmentsAtTheEndOfAText();
};

void EditorAccessTest::arrowsSayWhichNumberTheyChange() {
  Fixture fx;
  QVERIFY(fx.ready);
  const struct {
    const char* button;
    QString name;
  } cases[] = {{"udQuestionsCountUp", QStringLiteral("Viac: Počet otázok")},
               {"udQuestionsCountDown", QStringLiteral("Menej: Počet otázok")},
               {"udQuestionNumUp", QStringLiteral("Viac: Otázka č.")},
               {"udGradesCountUp", QStringLiteral("Viac: Počet stupňov hodnotenia")},
               {"udGradesCountDown", QStringLiteral("Menej: Počet stupňov hodnotenia")}};
  for (const auto& c : cases) {
    auto* button = fx.Find<QToolButton>(c.button);
    QVERIFY2(button != nullptr, c.button);
    QCOMPARE(gui_test::AccessName(button), c.name);
    // The hint on screen stays short.
    QCOMPARE(button->toolTip(), c.name.section(QLatin1Char(':'), 0, 0));
  }
}

void EditorAccessTest::gradeGridHasItsOwnName() {
  Fixture fx;
  QVERIFY(fx.ready);
  const QString grid = gui_test::AccessName(fx.Find<QTableWidget>("strgNorms"));
  const QString presets = gui_test::AccessName(fx.Find<QComboBox>("cbGrades"));
  QVERIFY(!grid.isEmpty());
  QVERIFY(!presets.isEmpty());
  QVERIFY(grid != presets);
}

void EditorAccessTest::tabReachesTheGradeGrid() {
  Fixture fx;
  QVERIFY(fx.ready);
  editor_test::NewTest(fx);
  fx.Key(Qt::Key_F6);
  fx.Key(Qt::Key_Escape);
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("edtKeyUp"));
  // Tab goes round every control of the page and comes back; it is never
  // caught between two of them.
  QStringList visited;
  gui_test::AccessRecorder recorder;
  for (int i = 0; i < 40; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    const QString focused = QApplication::focusWidget()->objectName();
    visited << focused;
    // A screen reader takes as focused the control that has the focus, also
    // after a read-only field passed it on.
    QVERIFY(!recorder.Of(QAccessible::Focus).isEmpty());
    QVERIFY2(recorder.Of(QAccessible::Focus).last() == focused,
             qPrintable(recorder.Of(QAccessible::Focus).last() + " / " + focused));
  }
  QVERIFY2(visited.contains(QStringLiteral("strgNorms")), qPrintable(visited.join(' ')));
  QVERIFY2(visited.contains(QStringLiteral("cbGrades")), qPrintable(visited.join(' ')));
  QVERIFY2(visited.contains(QStringLiteral("edtKeyUp")), qPrintable(visited.join(' ')));
}

namespace {

// Tabs from the key field until `name` has the focus; false when Tab goes
// round without reaching it.
bool TabTo(const char* name) {
  for (int i = 0; i < 60; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget()->objectName() == QLatin1String(name)) return true;
  }
  return false;
}

void Space() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
}

}  // namespace

void EditorAccessTest::countersAndQuestionButtonsWorkByKeys() {
  Fixture fx;
  QVERIFY(fx.ready);
  editor_test::NewTest(fx);
  fx.Key(Qt::Key_F5);
  auto* count = fx.Find<QLineEdit>("edtQuestionsCount");
  auto* number = fx.Find<QLineEdit>("edtQuestionNum");
  const int before = count->text().toInt();
  fx.Key(Qt::Key_Escape);
  QVERIFY(TabTo("udQuestionsCountDown"));
  Space();
  QCOMPARE(count->text().toInt(), before - 1);
  QVERIFY(TabTo("sbLastQuestion"));
  Space();
  QCOMPARE(number->text(), count->text());
  QVERIFY(TabTo("sbFirstQuestion"));
  Space();
  QCOMPARE(number->text(), QStringLiteral("1"));
  QVERIFY(TabTo("sbAddQuestion"));
  QVERIFY(fx.Find<QWidget>("sbAddQuestion")->hasFocus());

  fx.Key(Qt::Key_F6);
  fx.Key(Qt::Key_Escape);
  auto* grades = fx.Find<QLineEdit>("edtGradesCount");
  const int gradesBefore = grades->text().toInt();
  QVERIFY(TabTo("udGradesCountUp"));
  Space();
  QCOMPARE(grades->text().toInt(), gradesBefore + 1);
}

// Moving to another question leaves the focus where it is (the key field,
// a question button, the question's text): a screen reader says the
// question's number and the count at once, by whichever way it was moved.
void EditorAccessTest::theShownQuestionIsSaidAtOnce() {
  Fixture fx;
  QVERIFY(fx.ready);
  editor_test::NewTest(fx);
  fx.Key(Qt::Key_F5);
  const QString count = fx.Find<QLineEdit>("edtQuestionsCount")->text();
  const auto said = [&count](int number) { return QStringLiteral("Otázka č. %1 z %2").arg(number).arg(count); };
  gui_test::AccessRecorder recorder;
  fx.Key(Qt::Key_Escape);
  fx.Key(Qt::Key_End);
  QCOMPARE(recorder.Announced().value(recorder.Announced().size() - 1), said(count.toInt()));
  fx.Key(Qt::Key_Home);
  QCOMPARE(recorder.Announced().value(recorder.Announced().size() - 1), said(1));
  auto* text = fx.Find<QWidget>("memQuestionText");
  text->setFocus();
  fx.Key(Qt::Key_Right, Qt::AltModifier);
  QCOMPARE(recorder.Announced().value(recorder.Announced().size() - 1), said(2));
  QCOMPARE(QApplication::focusWidget(), text);
  fx.Key(Qt::Key_Escape);
  QVERIFY(TabTo("sbPriorQuestion"));
  recorder.Clear();
  Space();
  QCOMPARE(recorder.Announced(), QStringList{said(1)});
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("sbPriorQuestion"));
}

// Opening a test shows its information page: a screen reader hears that
// page once, not once for each step of the opening.
void EditorAccessTest::anOpenedTestIsSaidOnce() {
  Fixture fx([](const QString& folder) {
    gui_test::WriteTest(folder, "t.test",
                        gui_test::MakePlainTest(
                            2, "Zemepis", "Zentavo 1.0", "12", [](int n, int i) { return std::to_string(n * 10 + i); },
                            {"1", "2", "3", "4", "5"}));
  });
  QVERIFY(fx.ready);
  gui_test::AccessRecorder recorder;
  gui_test::OpenByEnter(fx, "t");
  QCOMPARE(gui_test::VisiblePage(fx), QStringLiteral("pnlTestInfo"));
  QCOMPARE(recorder.Announced(), QStringList{QStringLiteral("Stránka: Informácie o teste")});
  // The same page shown again later is said again.
  QApplication::processEvents();  // as between two key presses
  fx.Key(Qt::Key_Escape);
  fx.Key(Qt::Key_F4);
  QApplication::processEvents();
  fx.Key(Qt::Key_F3);
  QCOMPARE(recorder.Announced(), (QStringList{QStringLiteral("Stránka: Informácie o teste"),
                                              QStringLiteral("Stránka: Pokyny pre test"),
                                              QStringLiteral("Stránka: Informácie o teste")}));
}

// Opening a test writes every field of every page. A screen reader (Orca)
// that is told of each of those changes drops what it has queued, the
// page's announcement with it, and takes the caret moved in the field that
// takes the focus next ("Názov", or the question's text on the question
// page) as that field's focus, so that it says nothing when the field takes
// the focus. The texts of fields without the focus are not told; the page
// is said, then the focus, whose text the reader finds in the field.
void EditorAccessTest::openingATestTellsNoTextOfUnfocusedFields_data() {
  QTest::addColumn<bool>("byMouse");
  QTest::addColumn<bool>("onQuestionPage");
  QTest::addColumn<QString>("focused");
  QTest::addColumn<QString>("page");
  const QString info = QStringLiteral("Stránka: Informácie o teste");
  QTest::newRow("Enter") << false << false << QStringLiteral("edtTestName") << info;
  QTest::newRow("double-click") << true << false << QStringLiteral("edtTestName") << info;
  QTest::newRow("Enter on the question page")
      << false << true << QStringLiteral("memQuestionText") << QStringLiteral("Stránka: Otázky");
}

void EditorAccessTest::openingATestTellsNoTextOfUnfocusedFields() {
  QFETCH(bool, byMouse);
  QFETCH(bool, onQuestionPage);
  QFETCH(QString, focused);
  QFETCH(QString, page);
  Fixture fx([](const QString& folder) {
    for (const auto& [file, name] : {std::pair{"t.test", "Zemepis"}, std::pair{"u.test", "Dejepis"}}) {
      gui_test::WriteTest(folder, file,
                          gui_test::MakePlainTest(
                              2, name, "Zentavo 1.0", "12",
                              [](int n, int i) { return std::to_string(n * 10 + i); }, {"1", "2", "3", "4", "5"}));
    }
  });
  QVERIFY(fx.ready);
  if (onQuestionPage) {
    gui_test::OpenByEnter(fx, "u");
    fx.Key(Qt::Key_F5);
    QApplication::processEvents();  // as between two key presses
  }
  gui_test::AccessRecorder recorder;
  if (byMouse) {
    gui_test::OpenByDoubleClick(fx, "t");
  } else {
    gui_test::OpenByEnter(fx, "t");
  }
  auto* field = fx.Find<QWidget>(qPrintable(focused));
  QCOMPARE(QApplication::focusWidget(), field);

  const QList<gui_test::AccessEvent>& events = recorder.Events();
  qsizetype focusAt = -1;
  for (qsizetype i = 0; i < events.size(); ++i)
    if (events[i].type == QAccessible::Focus && events[i].object == field) focusAt = i;
  QVERIFY(focusAt >= 0);
  const QSet<QAccessible::Event> textChanges{QAccessible::TextInserted, QAccessible::TextRemoved,
                                             QAccessible::TextUpdated, QAccessible::TextCaretMoved,
                                             QAccessible::TextSelectionChanged};
  QStringList told;
  qsizetype announcedAt = -1;
  for (qsizetype i = 0; i < focusAt; ++i) {
    if (textChanges.contains(events[i].type)) told << events[i].name;
    if (events[i].said == page) announcedAt = i;
  }
  QCOMPARE(told, QStringList());
  QVERIFY(announcedAt >= 0);

  // The fields hold the test, for the reader as on the screen.
  auto* name = fx.Find<QLineEdit>("edtTestName");
  QCOMPARE(name->text(), QStringLiteral("Zemepis"));
  QCOMPARE(gui_test::Access(name)->textInterface()->text(0, 7), QStringLiteral("Zemepis"));
  auto* question = fx.Find<QPlainTextEdit>("memQuestionText");
  QVERIFY(!question->toPlainText().isEmpty());
  QCOMPARE(gui_test::Access(question)->textInterface()->text(0, question->toPlainText().size()),
           question->toPlainText());
}

// A screen reader moving by words asks for the word at the caret; after the
// last letter of a field that once froze the program (Qt looked for a
// boundary after the last one for ever). Every kind of segment, at the end of
// the text (-1 means the end too, -2 the caret), in a single-line field and
// in a text box; a program that hangs here fails the test by its time limit.
void EditorAccessTest::segmentsAtTheEndOfAText_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("offset");
  QTest::addColumn<int>("boundary");
  QTest::addColumn<QString>("segment");
  const QString name = QStringLiteral("Zemepis Slovenska");
  const QString question = QStringLiteral("Otázka 1");
  struct Kind {
    const char* label;
    QAccessible::TextBoundaryType type;
  };
  for (const Kind kind : {Kind{"word", QAccessible::WordBoundary}, Kind{"sentence", QAccessible::SentenceBoundary},
                          Kind{"line", QAccessible::LineBoundary}, Kind{"paragraph", QAccessible::ParagraphBoundary}}) {
    const bool word = kind.type == QAccessible::WordBoundary;
    for (const int offset : {-1, -2, static_cast<int>(name.size())}) {
      QTest::addRow("name field, %s at %d", kind.label, offset)
          << QStringLiteral("edtTestName") << offset << int(kind.type)
          << (word ? QStringLiteral("Slovenska") : name);
    }
    QTest::addRow("question box, %s at the end", kind.label)
        << QStringLiteral("memQuestionText") << -1 << int(kind.type) << (word ? QStringLiteral("1") : question);
  }
  QTest::addRow("name field, a character at the end")
      << QStringLiteral("edtTestName") << -1 << int(QAccessible::CharBoundary) << QString();
}

void EditorAccessTest::segmentsAtTheEndOfAText() {
  QFETCH(QString, control);
  QFETCH(int, offset);
  QFETCH(int, boundary);
  QFETCH(QString, segment);
  Fixture fx([](const QString& folder) {
    gui_test::WriteTest(folder, "t.test",
                        gui_test::MakePlainTest(
                            1, "Zemepis Slovenska", "Zentavo 1.0", "1",
                            [](int, int i) { return "odpoveď " + std::to_string(i); },
                            {"1", "2", "3", "4", "5"}));
  });
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, "t");
  fx.Key(control == QLatin1String("memQuestionText") ? Qt::Key_F5 : Qt::Key_F3);
  auto* widget = fx.Find<QWidget>(qPrintable(control));
  if (auto* field = qobject_cast<QLineEdit*>(widget)) field->end(false);
  QAccessibleTextInterface* text = gui_test::Access(widget)->textInterface();
  QVERIFY(text != nullptr);
  int start = -5, end = -5;
  const QString found = text->textAtOffset(offset, QAccessible::TextBoundaryType(boundary), &start, &end);
  QCOMPARE(found.trimmed(), segment);
  if (!segment.isEmpty()) {
    QCOMPARE(end, text->characterCount());
    QCOMPARE(text->text(start, end), found);
  }
}

QTEST_MAIN(EditorAccessTest)
#include "editor_access_test.moc"
