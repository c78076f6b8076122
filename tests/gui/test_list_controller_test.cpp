// The test-list controller both programs fill their list with: what a
// listing and a save leave selected under each program's choice, the
// selected file's path (the bytes of a name that is not UTF-8 included), the
// scroll bars of a list made without them, and the rows' texts.

#include <QAbstractItemModelTester>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "shell/test_list_column.h"
#include "shell/test_list_controller.h"

Q_DECLARE_METATYPE(shell::TestListController::AutoSelect)

namespace {

namespace fs = std::filesystem;
using AutoSelect = shell::TestListController::AutoSelect;

void Touch(const fs::path& path) { std::ofstream(path, std::ios::binary) << "x"; }

fs::path FolderPath(const QTemporaryDir& dir) { return fs::path(QFile::encodeName(dir.path()).toStdString()); }

// A list as a program's column makes it, with its controller over `folder`.
struct List {
  List(const QString& folder, AutoSelect select, Qt::ScrollBarPolicy bars = Qt::ScrollBarAsNeeded)
      : view(std::make_unique<shell::TestListView>(&shell::NameBeforeTestExtension, nullptr)) {
    view->setVerticalScrollBarPolicy(bars);
    view->setHorizontalScrollBarPolicy(bars);
    controller = new shell::TestListController(view.get(), folder, select);
  }
  QStringList Rows() const {
    QStringList rows;
    for (int row = 0; row < view->Rows(); ++row) rows.append(view->RowText(row));
    return rows;
  }
  std::unique_ptr<shell::TestListView> view;
  shell::TestListController* controller;  // the view's
};

}  // namespace

class TestListControllerTest : public QObject {
  Q_OBJECT

 private slots:
  void listingShowsTheFolderInOrder_data();
  void listingShowsTheFolderInOrder();
  void listingAgainReadsTheFolderAgain_data();
  void listingAgainReadsTheFolderAgain();
  void saveSelectsOnlyWhereTheProgramWantsIt_data();
  void saveSelectsOnlyWhereTheProgramWantsIt();
  void selectedPathIsEmptyWithoutASelection();
  void selectedPathKeepsTheBytesOfAName();
  void scrollBarsFromTheFirstEntryOn();
  void rowTexts_data();
  void rowTexts();
};

void TestListControllerTest::listingShowsTheFolderInOrder_data() {
  QTest::addColumn<AutoSelect>("select");
  QTest::newRow("the editor: the first row") << AutoSelect::FirstRow;
  QTest::newRow("the trainer: nothing") << AutoSelect::Nothing;
}

// A listing shows the folder's tests in the Slovak order (č after c, ch
// after h, numbers by value), and selects the first row only for the editor.
void TestListControllerTest::listingShowsTheFolderInOrder() {
  QFETCH(AutoSelect, select);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const fs::path folder = FolderPath(dir);
  for (const char* name : {"chémia.test", "test 10.test", "čítanie.test", "hudba.test", "test 9.test", "cesta.test",
                           "poznamky.txt", ".skryty.test"}) {
    Touch(folder / name);
  }
  List list(dir.path(), select);
  QAbstractItemModelTester tester(list.view->Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  list.controller->Refill();

  const QStringList rows{QStringLiteral("cesta"), QStringLiteral("čítanie"), QStringLiteral("hudba"),
                         QStringLiteral("chémia"), QStringLiteral("test 9"), QStringLiteral("test 10")};
  QCOMPARE(list.Rows(), rows);
  QCOMPARE(list.controller->Files().size(), rows.size());
  QCOMPARE(list.controller->Files().at(1).name, QStringLiteral("čítanie.test"));
  if (select == AutoSelect::FirstRow) {
    QCOMPARE(list.view->SelectedRow(), 0);
    QCOMPARE(list.controller->SelectedPath(), folder / "cesta.test");
  } else {
    QCOMPARE(list.view->SelectedRow(), -1);
    QCOMPARE(list.controller->SelectedPath(), fs::path());
  }
}

void TestListControllerTest::listingAgainReadsTheFolderAgain_data() { listingShowsTheFolderInOrder_data(); }

// A second listing shows what the folder holds now; the row the user had
// chosen is not kept (the files may have moved under it).
void TestListControllerTest::listingAgainReadsTheFolderAgain() {
  QFETCH(AutoSelect, select);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const fs::path folder = FolderPath(dir);
  for (const char* name : {"b.test", "d.test"}) Touch(folder / name);
  List list(dir.path(), select);
  list.controller->Refill();
  list.view->SelectRow(1);
  QCOMPARE(list.controller->SelectedPath(), folder / "d.test");

  Touch(folder / "a.test");
  fs::remove(folder / "d.test");
  list.controller->Refill();
  QCOMPARE(list.Rows(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
  QCOMPARE(list.controller->SelectedPath(), select == AutoSelect::FirstRow ? folder / "a.test" : fs::path());
}

void TestListControllerTest::saveSelectsOnlyWhereTheProgramWantsIt_data() {
  QTest::addColumn<AutoSelect>("select");
  QTest::addColumn<QString>("saved");
  QTest::addColumn<bool>("write");  // written, or deleted
  QTest::addColumn<QStringList>("rows");
  QTest::newRow("editor, new first") << AutoSelect::FirstRow << "Abeceda.test" << true
                                     << QStringList{"Abeceda", "b", "m", "z3", "z20"};
  QTest::newRow("editor, saved again") << AutoSelect::FirstRow << "m.test" << true
                                       << QStringList{"b", "m", "z3", "z20"};
  QTest::newRow("editor, deleted") << AutoSelect::FirstRow << "b.test" << false << QStringList{"m", "z3", "z20"};
  QTest::newRow("trainer, new first") << AutoSelect::Nothing << "Abeceda.test" << true
                                      << QStringList{"Abeceda", "b", "m", "z3", "z20"};
  QTest::newRow("trainer, deleted") << AutoSelect::Nothing << "b.test" << false << QStringList{"m", "z3", "z20"};
}

// After a save the list changes by the saved file alone. The editor then
// selects the first row and shows the top of the list, as a new listing
// would; otherwise the chosen file stays chosen, wherever its row went.
void TestListControllerTest::saveSelectsOnlyWhereTheProgramWantsIt() {
  QFETCH(AutoSelect, select);
  QFETCH(QString, saved);
  QFETCH(bool, write);
  QFETCH(QStringList, rows);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const fs::path folder = FolderPath(dir);
  // Numbers in names sort by their values: z3 before z20.
  for (const char* name : {"b.test", "m.test", "z3.test", "z20.test"}) Touch(folder / name);
  List list(dir.path(), select);
  list.view->resize(180, 60);  // room for about three rows
  list.view->show();
  QVERIFY(QTest::qWaitForWindowExposed(list.view.get()));
  list.controller->Refill();
  list.view->SelectRow(3);  // the last row, scrolled into view
  QCOMPARE(list.controller->SelectedPath(), folder / "z20.test");
  QVERIFY(list.view->verticalScrollBar()->value() > 0);

  const fs::path path = folder / saved.toStdString();
  if (write)
    Touch(path);
  else
    fs::remove(path);
  list.controller->FileSaved(saved);
  QCOMPARE(list.Rows(), rows);
  if (select == AutoSelect::FirstRow) {
    QCOMPARE(list.view->SelectedRow(), 0);
    QCOMPARE(list.controller->SelectedPath(), folder / (rows.front() + QStringLiteral(".test")).toStdString());
    QCOMPARE(list.view->verticalScrollBar()->value(), 0);
  } else {
    QCOMPARE(list.controller->SelectedPath(), folder / "z20.test");
    QCOMPARE(list.view->SelectedRow(), int(rows.indexOf(QStringLiteral("z20"))));
  }
}

// No selected row, no path: in an empty folder, before any choice, and
// after the choice is cleared; opening must then do nothing.
void TestListControllerTest::selectedPathIsEmptyWithoutASelection() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  {
    List list(dir.path(), AutoSelect::FirstRow);
    list.controller->Refill();
    QCOMPARE(list.view->Rows(), 0);
    QCOMPARE(list.controller->SelectedPath(), fs::path());
  }
  Touch(FolderPath(dir) / "a.test");
  List list(dir.path(), AutoSelect::Nothing);
  list.controller->Refill();
  QCOMPARE(list.view->Rows(), 1);
  QCOMPARE(list.controller->SelectedPath(), fs::path());
  // The current row alone is no choice.
  list.view->selectionModel()->setCurrentIndex(list.view->Model()->index(0), QItemSelectionModel::NoUpdate);
  QCOMPARE(list.controller->SelectedPath(), fs::path());
  list.view->SelectRow(0);
  QCOMPARE(list.controller->SelectedPath(), FolderPath(dir) / "a.test");
  list.view->clearSelection();
  QCOMPARE(list.controller->SelectedPath(), fs::path());
}

// A name that is not UTF-8 shows with a replacement character, and its
// path is the file's own bytes: the file opens from it.
void TestListControllerTest::selectedPathKeepsTheBytesOfAName() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const fs::path folder = FolderPath(dir);
  Touch(folder / "\xE8" "aj.test");
  Touch(folder / "zaj.test");
  {
    List list(dir.path(), AutoSelect::Nothing);
    list.controller->Refill();
    const int row = static_cast<int>(list.Rows().indexOf(QString::fromUtf8("\xEF\xBF\xBD" "aj")));
    QVERIFY(row >= 0);
    list.view->SelectRow(row);
    const fs::path selected = list.controller->SelectedPath();
    QCOMPARE(selected, folder / "\xE8" "aj.test");
    QVERIFY(fs::is_regular_file(selected));
  }
  fs::remove_all(folder);  // QTemporaryDir cannot remove names that are not UTF-8
}

// The editor's list is made without scroll bars and gets them from the
// pointer's first entry on; a list made with them keeps them.
void TestListControllerTest::scrollBarsFromTheFirstEntryOn() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  for (const Qt::ScrollBarPolicy start : {Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded}) {
    List list(dir.path(), AutoSelect::FirstRow, start);
    QCOMPARE(list.view->verticalScrollBarPolicy(), start);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(list.view.get(), &enter);
    QCOMPARE(list.view->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(list.view->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  }
}

void TestListControllerTest::rowTexts_data() {
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<QString>("editor");
  QTest::addColumn<QString>("trainer");
  QTest::newRow("plain") << "dejepis.test" << "dejepis" << "dejepis";
  QTest::newRow("capital extension") << "DEJEPIS.TEST" << "DEJEPIS.TEST" << "DEJEPIS";
  QTest::newRow("dots in the name") << "v1.2 zemepis.test" << "v1.2 zemepis" << "v1";
  QTest::newRow("two extensions") << "a.test.test" << "a" << "a";
  QTest::newRow("no dot") << "bez" << "bez" << "bez";
}

// What the two programs' rows show of a file's name.
void TestListControllerTest::rowTexts() {
  QFETCH(QString, fileName);
  QFETCH(QString, editor);
  QFETCH(QString, trainer);
  QCOMPARE(shell::NameBeforeTestExtension(fileName), editor);
  QCOMPARE(shell::NameBeforeFirstDot(fileName), trainer);
}

QTEST_MAIN(TestListControllerTest)
#include "test_list_controller_test.moc"
