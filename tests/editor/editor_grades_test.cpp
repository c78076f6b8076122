// The editor's grade scale page: the grid, the number of grades, the preset
// scales computed from the number of questions, editing cells, and filling
// the grid from an opened test's lists.

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "editor_test_helpers.h"

namespace {

using namespace editor_test;

// Row r (1 to the number of grades) of the grid as "grade/bound/interpretation".
QString Row(const Fixture& fx, int r) {
  auto* grid = fx.Find<QTableWidget>("strgNorms");
  QStringList cells;
  for (int column = 0; column < 3; ++column) {
    const QTableWidgetItem* item = grid->item(r - 1, column);
    cells.append(item != nullptr ? item->text() : QString());
  }
  return cells.join(QLatin1Char('/'));
}

QStringList Rows(const Fixture& fx) {
  QStringList rows;
  for (int r = 1; r <= fx.Find<QTableWidget>("strgNorms")->rowCount(); ++r) rows.append(Row(fx, r));
  return rows;
}

int GradesCount(const Fixture& fx) { return fx.Find<QLineEdit>("edtGradesCount")->text().toInt(); }



// A new test with `questions` questions, on the grade page, unmodified.
void GradePage(Fixture& fx, int questions) {
  SavableUnmodifiedTest(fx);
  fx.Key(Qt::Key_F5);
  ClickCounter(fx, "udQuestionsCount", false, 20 - questions);
  if (State::Modified(fx.window)) SaveAndReturn(fx);
  fx.Key(Qt::Key_F6);
}

// The opened test "zemepis" (in a fixture's folder) on the grade page,
// where the author opens the editor of cell (row, column; from 0) with a
// double click and types `text` over what it held: an edit not yet ended.
void TypeIntoCell(Fixture& fx, int row, int column, const QString& text) {
  OpenListed(fx, "zemepis");
  fx.Key(Qt::Key_F6);
  auto* grid = fx.Find<QTableWidget>("strgNorms");
  QTRY_VERIFY(grid->isVisible());
  QVERIFY(!State::Modified(fx.window));
  QVERIFY(!SaveOffered(fx));
  const QPoint cell = grid->visualRect(grid->model()->index(row, column)).center();
  // A double click: press, let go, press again (the double click), let go.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
  QWidget* editor = QApplication::focusWidget();
  QVERIFY(editor != nullptr && editor != grid && grid->isAncestorOf(editor));
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  Type(text);
  QVERIFY(!State::Modified(fx.window));  // still editing
}

}  // namespace

class EditorGradesTest : public QObject {
  Q_OBJECT

 private slots:
  void pageAtStart();
  void presets_data();
  void presets();
  void presetAgainRecomputes();
  void gradesCountResizesGrid();
  void editingCellMarksModified();
  void cellLeftByAClickOnAnotherIsAnEdit();
  void cellEndedByACommandIsAnEdit();
  void cellStillOpenIsAskedAboutBeforeANewTest();
  void showTestNorms_data();
  void showTestNorms();
};

void EditorGradesTest::pageAtStart() {
  Fixture fx;
  auto* grid = fx.Find<QTableWidget>("strgNorms");
  QCOMPARE(GradesCount(fx), 9);
  QCOMPARE(grid->rowCount(), 9);
  QCOMPARE(grid->columnCount(), 3);
  const QString titles[] = {"Stupeň", "Skóre", "Interpretácia/doporučenie"};
  const int widths[] = {128, 48, 388};
  for (int column = 0; column < 3; ++column) {
    QCOMPARE(grid->horizontalHeaderItem(column)->text(), titles[column]);
    QCOMPARE(grid->columnWidth(column), widths[column]);
  }
  QVERIFY(!grid->verticalHeader()->isVisibleTo(grid));
  auto* presets = fx.Find<QComboBox>("cbGrades");
  QVERIFY(!presets->isEditable());
  QCOMPARE(presets->currentText(), QStringLiteral("základná"));
  QCOMPARE(presets->count(), 4);
  QCOMPARE(presets->itemText(1), QStringLiteral("s doporučením"));
  QCOMPARE(presets->itemText(2), QStringLiteral("rozšírená"));
  QCOMPARE(presets->itemText(3), QStringLiteral("obrátená"));
  for (const auto& [name, caption] :
       {QPair<const char*, QString>{"edtGradesCount", QStringLiteral("Počet stupňov hodnotenia")},
        QPair<const char*, QString>{"cbGrades", QStringLiteral("Stupnica hodnotenia")}}) {
    bool found = false;
    for (QLabel* label : fx.window.findChildren<QLabel*>()) {
      if (label->buddy() == fx.Find<QWidget>(name) && label->text() == caption) found = true;
    }
    QVERIFY2(found, name);
  }
  QVERIFY(fx.Find<QLineEdit>("edtGradesCount")->isReadOnly());
}

void EditorGradesTest::presets_data() {
  QTest::addColumn<int>("questions");
  QTest::addColumn<int>("preset");
  QTest::addColumn<QStringList>("rows");
  QTest::newRow("20 základná") << 20 << 0
                               << QStringList{"5/16/", "4/17/", "3/18/", "2/19/", "1/20/"};
  QTest::newRow("20 s doporučením") << 20 << 1
                                    << QStringList{"/16/", "/17/", "/18/", "/19/", "/20/"};
  QTest::newRow("20 rozšírená") << 20 << 2
                                << QStringList{"5/12/", "4-/13/", "4/14/", "3-/15/", "3/16/",
                                               "2-/17/", "2/18/", "1-/19/", "1/20/"};
  QTest::newRow("20 obrátená") << 20 << 3
                               << QStringList{"1/16/", "2/17/", "3/18/", "4/19/", "5/20/"};
  QTest::newRow("6 rozšírená") << 6 << 2
                               << QStringList{"5/-2/", "4-/-1/", "4/0/", "3-/1/", "3/2/", "2-/3/",
                                              "2/4/", "1-/5/", "1/6/"};
  QTest::newRow("1 základná") << 1 << 0 << QStringList{"5/-3/", "4/-2/", "3/-1/", "2/0/", "1/1/"};
}

void EditorGradesTest::presets() {
  QFETCH(int, questions);
  QFETCH(int, preset);
  QFETCH(QStringList, rows);
  Fixture fx;
  GradePage(fx, questions);
  QCOMPARE(QApplication::focusWidget(), fx.Find<QWidget>("cbGrades"));
  // Interpretations typed before are emptied by the preset.
  auto* grid = fx.Find<QTableWidget>("strgNorms");
  grid->item(0, 2)->setText(QStringLiteral("Výborne"));
  Choose(fx.Find<QComboBox>("cbGrades"), preset);
  QCOMPARE(Rows(fx), rows);
  QCOMPARE(GradesCount(fx), int(rows.size()));
  QVERIFY(State::Modified(fx.window));
  QVERIFY(SaveOffered(fx));
}

void EditorGradesTest::presetAgainRecomputes() {
  Fixture fx;
  GradePage(fx, 20);
  QCOMPARE(Row(fx, 1), QStringLiteral("5/16/"));
  fx.Key(Qt::Key_F5);
  ClickCounter(fx, "udQuestionsCount", false, 10);
  fx.Key(Qt::Key_F6);
  // A later number of questions leaves the bounds alone...
  QCOMPARE(Row(fx, 1), QStringLiteral("5/16/"));
  // ...until the preset is chosen again.
  Choose(fx.Find<QComboBox>("cbGrades"), 0);
  QCOMPARE(Rows(fx), (QStringList{"5/6/", "4/7/", "3/8/", "2/9/", "1/10/"}));
}

void EditorGradesTest::gradesCountResizesGrid() {
  Fixture fx;
  GradePage(fx, 20);
  auto* grid = fx.Find<QTableWidget>("strgNorms");
  ClickCounter(fx, "udGradesCount", true, 2);
  QCOMPARE(GradesCount(fx), 7);
  QCOMPARE(Rows(fx), (QStringList{"5/16/", "4/17/", "3/18/", "2/19/", "1/20/", "//", "//"}));
  QVERIFY(!State::Modified(fx.window));
  QVERIFY(!SaveOffered(fx));

  Choose(fx.Find<QComboBox>("cbGrades"), 2);
  QCOMPARE(GradesCount(fx), 9);
  SaveAndReturn(fx);
  ClickCounter(fx, "udGradesCount", false, 5);
  QCOMPARE(GradesCount(fx), 4);
  QCOMPARE(Rows(fx), (QStringList{"5/12/", "4-/13/", "4/14/", "3-/15/"}));
  ClickCounter(fx, "udGradesCount", false, 1);
  QCOMPARE(GradesCount(fx), 4);
  QCOMPARE(grid->rowCount(), 4);
  // Rows dropped from the bottom lose their texts.
  ClickCounter(fx, "udGradesCount", true, 1);
  QCOMPARE(Row(fx, 5), QStringLiteral("//"));
  QVERIFY(!State::Modified(fx.window));
  // The counter stops at 100.
  fx.Find<editor::UpDown>("udGradesCount")->SetPosition(99);
  ClickCounter(fx, "udGradesCount", true, 2);
  QCOMPARE(GradesCount(fx), 100);
  QCOMPARE(grid->rowCount(), 100);
}

void EditorGradesTest::editingCellMarksModified() {
  Fixture fx;
  GradePage(fx, 20);
  auto* grid = fx.Find<QTableWidget>("strgNorms");
  grid->setCurrentCell(1, 2);
  FocusOn(grid);
  Type(QStringLiteral("Veľmi dobre"));
  QVERIFY(!State::Modified(fx.window));  // still editing
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();  // the grid takes the text after the key
  QCOMPARE(Row(fx, 2), QStringLiteral("4/17/Veľmi dobre"));
  QVERIFY(State::Modified(fx.window));
  QVERIFY(SaveOffered(fx));
  // Non-numeric bounds are taken as typed.
  SaveAndReturn(fx);
  grid->setCurrentCell(0, 1);
  FocusOn(grid);
  Type(QStringLiteral("x"));
  fx.Key(Qt::Key_Escape);  // a cancelled edit is no change
  QCOMPARE(Row(fx, 1), QStringLiteral("5/16/"));
  QVERIFY(!State::Modified(fx.window));
  grid->setCurrentCell(0, 1);
  FocusOn(grid);
  Type(QStringLiteral("veľa"));
  FocusOn(fx.Find<QWidget>("cbGrades"));  // leaving the cell ends the edit
  QCOMPARE(Row(fx, 1), QStringLiteral("5/veľa/"));
  QVERIFY(State::Modified(fx.window));
}

// The author edits a cell with the mouse and the keys and ends the edit by
// clicking another cell, as most people leave a cell. The edit is a change
// like any other: the save is offered, opening another test asks about the
// change, and the answer "yes" writes the new text into the file.
void EditorGradesTest::cellLeftByAClickOnAnotherIsAnEdit() {
  Fixture fx([](const QString& folder) {
    WriteTest(folder, "zemepis.test", MakeTest(5, "Prvý"));  // its file name is "zemepis"
    WriteTest(folder, "druhy.test", MakeTest(5, "Druhý"));
  });
  QVERIFY(fx.ready);
  TypeIntoCell(fx, 1, 2, QStringLiteral("Uspokojivo"));
  if (QTest::currentTestFailed()) return;
  auto* grid = fx.Find<QTableWidget>("strgNorms");
  const QString before = Row(fx, 2);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->visualRect(grid->model()->index(3, 0)).center());
  QCoreApplication::processEvents();
  QCOMPARE(Row(fx, 2), before.section(QLatin1Char('/'), 0, 1) + QStringLiteral("/Uspokojivo"));
  QVERIFY(State::Modified(fx.window));
  QVERIFY(SaveOffered(fx));

  fx.dialogs.answers = {shell::Answer::Yes, shell::Answer::Yes};  // save, and replace the file
  OpenListed(fx, "druhy");
  QCOMPARE(fx.dialogs.asked.size(), 2);
  QCOMPARE(fx.dialogs.asked.at(0).kind, gui_test::ScriptedDialogs::Kind::YesNoCancel);
  QCOMPARE(fx.dialogs.asked.at(0).text, QStringLiteral("Chceš zapísať zmeny v teste?"));
  QCOMPARE(fx.dialogs.asked.at(1).text, QStringLiteral("Súbor už existuje, chceš ho prepísať?"));
  QCOMPARE(fx.Find<QLineEdit>("edtTestName")->text(), QStringLiteral("Druhý"));
  const QStringList saved =
      PlainLines(QDir(fx.folder.path()).filePath(QStringLiteral("zemepis.test")));
  const int interpretations = saved.indexOf(QStringLiteral("[Interpretations]"));
  QVERIFY(interpretations >= 0);
  QVERIFY2(saved.mid(interpretations)
               .contains(before.section(QLatin1Char('/'), 0, 0) + QStringLiteral(" Uspokojivo")),
           qPrintable(saved.mid(interpretations).join(QLatin1Char('|'))));
}

// A command that reads the test while the caret is still in a cell (here
// printing, from the pop-up menu, which leaves the cell's editor its focus)
// ends the edit itself. That, too, is an edit: closing the window then asks
// about the change instead of dropping the typed text.
void EditorGradesTest::cellEndedByACommandIsAnEdit() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "zemepis.test", MakeTest(5, "Prvý")); });
  QVERIFY(fx.ready);
  TypeIntoCell(fx, 0, 2, QStringLiteral("Neuspel"));
  if (QTest::currentTestFailed()) return;

  gui_test::ChooseFromMenu(fx, "pmPrintTest");  // the preview is closed without printing
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QCOMPARE(Row(fx, 1).section(QLatin1Char('/'), 2), QStringLiteral("Neuspel"));
  QVERIFY(State::Modified(fx.window));
  QVERIFY(SaveOffered(fx));

  fx.dialogs.answers = {shell::Answer::Cancel};
  QTest::mouseClick(fx.Find<QToolButton>("sbApplClose"), Qt::LeftButton);
  QCOMPARE(fx.dialogs.asked.size(), 2);
  QCOMPARE(fx.dialogs.asked.at(1).text, QStringLiteral("Chceš zapísať zmeny v teste?"));
  QVERIFY(fx.window.isVisible());
}

// The author types into a cell and, without leaving it, starts a new test
// or closes the window: the typed text is a change like any other, and the
// change question keeps it from being lost.
void EditorGradesTest::cellStillOpenIsAskedAboutBeforeANewTest() {
  Fixture fx([](const QString& folder) { WriteTest(folder, "zemepis.test", MakeTest(5, "Prvý")); });
  QVERIFY(fx.ready);
  TypeIntoCell(fx, 2, 2, QStringLiteral("Priemerne"));
  if (QTest::currentTestFailed()) return;

  fx.dialogs.answers = {shell::Answer::Cancel};
  NewTest(fx);
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QCOMPARE(fx.dialogs.asked.at(0).text, QStringLiteral("Chceš zapísať zmeny v teste?"));
  QCOMPARE(fx.Find<QLineEdit>("edtTestName")->text(), QStringLiteral("Prvý"));
  QCOMPARE(fx.window.Session().Test().grades.at(2).interpretation, std::string("Priemerne"));

  fx.dialogs.answers = {shell::Answer::Cancel};
  fx.window.close();
  QCOMPARE(fx.dialogs.asked.size(), 2);
  QVERIFY(fx.window.isVisible());
}

void EditorGradesTest::showTestNorms_data() {
  const QString nbsp(QChar(0x00A0));
  QTest::addColumn<QStringList>("norms");
  QTest::addColumn<QStringList>("interpretations");
  QTest::addColumn<QStringList>("rows");
  const QStringList comment{";N00 Basic Norm", "N00 S"};
  QTest::newRow("six rows") << comment + QStringList{"1 5", "2 4", "3 3", "4 2", "5 1", "6 0"}
                            << comment + QStringList{"1 Výborne", "2 Veľmi" + nbsp + "dobre", "3 Dobre",
                                                     "4 Dostatočne", "5 Slabo", "6 Zle"}
                            << QStringList{"1/5/Výborne", "2/4/Veľmi" + nbsp + "dobre", "3/3/Dobre",
                                           "4/2/Dostatočne", "5/1/Slabo", "6/0/Zle"};
  QTest::newRow("fewer than four rows") << comment + QStringList{"A 10", "B 20"}
                                        << comment + QStringList{"A dobre"}
                                        << QStringList{"A/10/dobre", "B/20/", "//", "//"};
  QTest::newRow("no header") << QStringList{"1 3", "2 6", "3 9", "4 12"} << QStringList{}
                             << QStringList{"1/3/", "2/6/", "3/9/", "4/12/"};
  QTest::newRow("no norms") << QStringList{} << QStringList{}
                            << QStringList{"//", "//", "//", "//"};
}

void EditorGradesTest::showTestNorms() {
  QFETCH(QStringList, norms);
  QFETCH(QStringList, interpretations);
  QFETCH(QStringList, rows);
  Fixture fx;
  GradePage(fx, 20);
  ClickCounter(fx, "udGradesCount", true, 3);  // rows to be replaced
  // A test file with these norm rows and interpretations, opened.
  core::LineList lines = NewTestLines(fx);
  core::LineList normLines;
  for (const QString& line : norms) normLines.push_back(line.toStdString());
  core::LineList interpretationLines;
  for (const QString& line : interpretations) interpretationLines.push_back(line.toStdString());
  ReplaceSection(lines, core::kSectionNorms, normLines);
  ReplaceSection(lines, core::kSectionInterpretations, interpretationLines);
  OpenLines(fx, lines);
  QVERIFY(fx.dialogs.asked.isEmpty());  // a number of rows alone is no change
  QCOMPARE(Rows(fx), rows);
  QCOMPARE(GradesCount(fx), int(rows.size()));
  QVERIFY(!State::Modified(fx.window));
  // The preset shown stays as it was.
  QCOMPARE(fx.Find<QComboBox>("cbGrades")->currentIndex(), 0);
}

QTEST_MAIN(EditorGradesTest)
#include "editor_grades_test.moc"
