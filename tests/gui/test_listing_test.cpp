// The tests folder's listing: which files it lists, in which order, and the
// update of a listed folder after one file was saved or deleted.

#include <sys/stat.h>
#include <unistd.h>

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "shell/test_list_column.h"
#include "shell/test_listing.h"

namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& path) { std::ofstream(path, std::ios::binary) << "x"; }

fs::path FolderPath(const QTemporaryDir& dir) { return fs::path(QFile::encodeName(dir.path()).toStdString()); }

// The order the list must have, written out plainly: the Slovak collator
// with numbers by value compares every pair of names; names it holds equal
// go by the shown name, then by the bytes.
QList<shell::TestFile> PlainlySorted(QList<shell::TestFile> files) {
  QCollator collator{QLocale(QLocale::Slovak, QLocale::Slovakia)};
  collator.setNumericMode(true);
  std::sort(files.begin(), files.end(), [&](const shell::TestFile& a, const shell::TestFile& b) {
    const int order = collator.compare(a.name, b.name);
    if (order != 0) return order < 0;
    if (a.name != b.name) return a.name < b.name;
    return a.path.Path() < b.path.Path();
  });
  return files;
}

QStringList Names(const QList<shell::TestFile>& files) {
  QStringList names;
  for (const shell::TestFile& file : files) names.append(file.name);
  return names;
}

// Random names from pieces that the Slovak order treats specially: letters
// with and without marks, "ch" (a letter of its own, after "h"), capitals,
// digits and numbers (compared by value, "01" against "1"), spaces and marks.
std::vector<std::string> RandomNames(std::size_t count, std::uint32_t seed) {
  const std::vector<std::string> pieces = {
      "a", "A", "á", "Á", "ä", "b", "c", "C", "č", "Č", "ch", "Ch", "CH", "cH", "d", "ď", "e", "é", "h", "H",
      "i", "í", "l", "ľ", "ĺ", "Ľ", "n", "ň", "o", "ô", "ó", "Ô", "r", "ŕ", "s", "S", "š", "Š", "t", "ť", "u",
      "ú", "y", "ý", "z", "ž", "Ž", "0", "1", "2", "9", "10", "01", "007", "100", " ", "-", "_", ".", "(", "'"};
  std::mt19937 random(seed);
  std::vector<std::string> names;
  while (names.size() < count) {
    std::string name;
    const std::size_t length = 1 + random() % 7;
    for (std::size_t i = 0; i < length; ++i) name += pieces[random() % pieces.size()];
    if (name.front() == '.') continue;  // hidden
    const char* const extensions[] = {".test", ".TEST", ".Test"};
    names.push_back(name + extensions[random() % 3]);
  }
  return names;
}

}  // namespace

class TestListingTest : public QObject {
  Q_OBJECT

 private slots:
  void listedPathIsTheFullPath();
  void listsInTheCollatorsOrder();
  void listsPlainFilesAndLinksToThem();
  void namesThatAreNotUtf8();
  void updateAfterASave_data();
  void updateAfterASave();
  void updatesInARowMatchAFreshListing();
  void modelShowsTheListAndTellsItsChanges();
  void viewHintsOnlyRowsTooWide();
};

// A listed file keeps its folder once for the whole list and its own name;
// it must be, compare and order as the full path it stands for.
void TestListingTest::listedPathIsTheFullPath() {
  const auto tests = std::make_shared<const fs::path>("/a/Tests");
  const auto slash = std::make_shared<const fs::path>("/a/Tests/");
  const auto other = std::make_shared<const fs::path>("/a/Testy");
  const shell::ListedPath paths[] = {
      {tests, "b.test"},  {tests, "B.test"}, {tests, "\xE8" "aj.test"}, {slash, "b.test"},
      {other, "a.test"},  {tests, "a b.test"}, {std::make_shared<const fs::path>("/a/Tests"), "b.test"},
      {nullptr, "c.test"}, {std::make_shared<const fs::path>("/a"), "Tests"}};
  QCOMPARE(paths[0].Path(), fs::path("/a/Tests/b.test"));
  QCOMPARE(paths[3].Path(), fs::path("/a/Tests/b.test"));
  QCOMPARE(paths[7].Path(), fs::path("c.test"));
  QCOMPARE(fs::path(paths[2]), fs::path("/a/Tests/\xE8" "aj.test"));
  for (const shell::ListedPath& a : paths) {
    for (const shell::ListedPath& b : paths) {
      const QByteArray pair = QByteArray::fromStdString(a.Path().native() + " / " + b.Path().native());
      QVERIFY2((a == b) == (a.Path() == b.Path()), pair);
      QVERIFY2((a < b) == (a.Path() < b.Path()), pair);
    }
  }
}

// The list is sorted by sort keys; it must be exactly the order of the
// collator's own comparisons, over thousands of names, and of fixed names
// whose order is easy to get wrong.
void TestListingTest::listsInTheCollatorsOrder() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  std::vector<std::string> names = RandomNames(3000, 16);
  for (const char* fixed : {"test2.test", "test10.test", "test02.test", "test 1.test", "Test 1.test", "test1.test",
                            "test01.test", "cha.test", "cza.test", "ha.test", "hz.test", "ia.test", "a-b.test",
                            "ab.test", "a b.test", "a.test", "A.test", "á.test", "ä.test", "Čaj.test", "caj.test",
                            "zemepis_00001.test", "zemepis_1.test", "zemepis 2.TEST",
                            // Keys longer than three bytes a character.
                            "漢字漢字漢字漢字漢字漢字.test", "漢字漢字漢字漢字漢字漢字1.test", "漢字漢字漢字漢字漢字漢字 2.test"})
    names.emplace_back(fixed);
  for (const std::string& name : names) Touch(FolderPath(dir) / name);

  const QList<shell::TestFile> listed = shell::ListTestFiles(dir.path());
  QCOMPARE(listed.size(), qsizetype(std::set<std::string>(names.begin(), names.end()).size()));
  QCOMPARE(Names(listed), Names(PlainlySorted(listed)));
  for (const shell::TestFile& file : listed) {
    const fs::path path = file.path;
    QCOMPARE(path.parent_path(), FolderPath(dir));
    QCOMPARE(QString::fromUtf8(path.filename().c_str()), file.name);
  }
  // A few pairs spelled out.
  const QStringList order = Names(listed);
  const auto before = [&](const char* a, const char* b) {
    return order.indexOf(QString::fromUtf8(a)) < order.indexOf(QString::fromUtf8(b));
  };
  QVERIFY(before("test2.test", "test10.test"));
  QVERIFY(before("hz.test", "cha.test"));  // "ch" comes after "h"
  QVERIFY(before("cza.test", "Čaj.test"));  // "č" after every "c"
  QVERIFY(before("a.test", "A.test"));
}

void TestListingTest::listsPlainFilesAndLinksToThem() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const fs::path folder = FolderPath(dir);
  Touch(folder / "b.test");
  Touch(folder / "ciel.txt");
  fs::create_directory(folder / "priecinok.test");
  fs::create_symlink(folder / "ciel.txt", folder / "odkaz.test");                 // to a file: listed
  fs::create_symlink(folder / "nikde.txt", folder / "mrtvy.test");                // to nothing
  fs::create_symlink(folder / "priecinok.test", folder / "k priecinku.test");     // to a folder
  Touch(folder / ".skryty.test");
  QCOMPARE(::mkfifo((folder / "rura.test").c_str(), 0600), 0);                    // never opened
  QCOMPARE(Names(shell::ListTestFiles(dir.path())), QStringList({"b.test", "odkaz.test"}));
  // The folder's path as given, with or without a separator at its end.
  QCOMPARE(shell::ListTestFiles(dir.path() + QLatin1Char('/')).first().path.Path(), folder / "b.test");
  QCOMPARE(shell::ListTestFiles(dir.path()).first().path.Path(), folder / "b.test");
}

// Names copied from old disks may carry bytes that are not UTF-8: they are
// listed with replacement characters, and each keeps its own bytes, even
// when two of them show alike.
void TestListingTest::namesThatAreNotUtf8() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const fs::path folder = FolderPath(dir);
  for (const char* name : {"\xE8" "aj.test", "\xE9" "aj.test", "caj.test", "daj.test"}) Touch(folder / name);
  const QList<shell::TestFile> listed = shell::ListTestFiles(dir.path());
  QCOMPARE(listed.size(), 4);
  QCOMPARE(Names(listed), Names(PlainlySorted(listed)));
  const QString shown = QString::fromUtf8("\xEF\xBF\xBD" "aj.test");
  QCOMPARE(listed.at(2).name, shown);
  QCOMPARE(listed.at(3).name, shown);
  QCOMPARE(listed.at(2).path.Path(), folder / "\xE8" "aj.test");
  QCOMPARE(listed.at(3).path.Path(), folder / "\xE9" "aj.test");
  fs::remove_all(folder);  // QTemporaryDir cannot remove names that are not UTF-8
}

// After a save the editor gives the list the one file it wrote; the list
// must then be what a fresh listing gives, with that one entry changed.
void TestListingTest::updateAfterASave_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("write");  // written, or deleted
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("index");
  using Kind = shell::ListChange::Kind;
  QTest::newRow("new, first") << "Abeceda.test" << true << int(Kind::Inserted) << 0;
  QTest::newRow("new, between") << "čítanie.test" << true << int(Kind::Inserted) << 2;
  QTest::newRow("new, by number") << "test 9.test" << true << int(Kind::Inserted) << 3;
  QTest::newRow("new, last") << "žaba.test" << true << int(Kind::Inserted) << 5;
  QTest::newRow("saved again") << "test 10.test" << true << int(Kind::Kept) << 3;
  QTest::newRow("deleted") << "cesta.test" << false << int(Kind::Removed) << 1;
  QTest::newRow("not a test") << "poznamky.txt" << true << int(Kind::None) << -1;
  QTest::newRow("hidden") << ".skryty.test" << true << int(Kind::None) << -1;
  QTest::newRow("in another folder") << "vnutri/novy.test" << true << int(Kind::None) << -1;
  QTest::newRow("deleted, never listed") << "iny.test" << false << int(Kind::None) << -1;
}

void TestListingTest::updateAfterASave() {
  QFETCH(QString, name);
  QFETCH(bool, write);
  QFETCH(int, kind);
  QFETCH(int, index);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const fs::path folder = FolderPath(dir);
  fs::create_directory(folder / "vnutri");
  for (const char* existing : {"b.test", "cesta.test", "dom.test", "test 10.test", "zemepis.test"})
    Touch(folder / existing);
  QList<shell::TestFile> files = shell::ListTestFiles(dir.path());

  const fs::path path = shell::TestFilePath(dir.path(), name);
  if (write)
    Touch(path);
  else
    fs::remove(path);
  const shell::ListChange change = shell::UpdateTestFile(files, dir.path(), name);
  QCOMPARE(int(change.kind), kind);
  QCOMPARE(int(change.index), index);
  QCOMPARE(files, shell::ListTestFiles(dir.path()));
  if (change.kind == shell::ListChange::Kind::Inserted || change.kind == shell::ListChange::Kind::Kept)
    QCOMPARE(files.at(change.index).name, name);
}

// Many saves and deletions one after another, each followed by the update:
// the list stays exactly what a fresh listing gives.
void TestListingTest::updatesInARowMatchAFreshListing() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const fs::path folder = FolderPath(dir);
  const std::vector<std::string> names = RandomNames(400, 77);
  for (std::size_t i = 0; i < names.size(); i += 2) Touch(folder / names[i]);
  QList<shell::TestFile> files = shell::ListTestFiles(dir.path());
  std::mt19937 random(78);
  for (int step = 0; step < 300; ++step) {
    const std::string& name = names[random() % names.size()];
    const bool write = random() % 3 != 0;
    if (write)
      Touch(folder / name);
    else
      fs::remove(folder / name);
    shell::UpdateTestFile(files, dir.path(), QString::fromStdString(name));
    QVERIFY2(files == shell::ListTestFiles(dir.path()), name.c_str());
  }
}

// The model a view shows the list through: a row per file with the text
// the program makes of its name, a hint for a row too wide for the list,
// and the one row a save adds or a deletion removes told to the view.
void TestListingTest::modelShowsTheListAndTellsItsChanges() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const fs::path folder = FolderPath(dir);
  const std::string longName = "Veľmi dlhý názov testu zo zemepisu Slovenska.v2.test";
  for (const std::string& name : {std::string("b.test"), std::string("dom.test"), longName}) Touch(folder / name);
  shell::TestListModel model([](const QString& name) { return name.left(name.indexOf(QLatin1Char('.'))); });
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
  model.SetFiles(shell::ListTestFiles(dir.path()));
  QCOMPARE(model.rowCount(), 3);
  const auto text = [&](int row, int role = Qt::DisplayRole) { return model.data(model.index(row), role); };
  QCOMPARE(text(0).toString(), QStringLiteral("b"));
  QCOMPARE(text(1).toString(), QStringLiteral("dom"));
  QCOMPARE(text(2).toString(), QStringLiteral("Veľmi dlhý názov testu zo zemepisu Slovenska"));

  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  Touch(folder / "cesta.test");
  QCOMPARE(int(model.Update(dir.path(), QStringLiteral("cesta.test")).kind), int(shell::ListChange::Kind::Inserted));
  QCOMPARE(inserted.size(), 1);
  QCOMPARE(inserted.at(0).at(1).toInt(), 1);
  QCOMPARE(inserted.at(0).at(2).toInt(), 1);
  QCOMPARE(text(1).toString(), QStringLiteral("cesta"));
  // Saved again: nothing to tell.
  QCOMPARE(int(model.Update(dir.path(), QStringLiteral("cesta.test")).kind), int(shell::ListChange::Kind::Kept));
  fs::remove(folder / "b.test");
  QCOMPARE(int(model.Update(dir.path(), QStringLiteral("b.test")).kind), int(shell::ListChange::Kind::Removed));
  QCOMPARE(removed.size(), 1);
  QCOMPARE(removed.at(0).at(1).toInt(), 0);
  QCOMPARE(inserted.size(), 1);
  QCOMPARE(model.Files(), shell::ListTestFiles(dir.path()));
  QCOMPARE(model.rowCount(), 3);
}

// The pointer resting on a row shows its whole text as a hint only when the
// row is too narrow for it; a short row, or the empty room below the rows,
// hides a hint that is showing.
void TestListingTest::viewHintsOnlyRowsTooWide() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const fs::path folder = FolderPath(dir);
  for (const char* name : {"a.test", "Veľmi dlhý názov testu zo zemepisu Slovenska.test"}) Touch(folder / name);
  shell::TestListView view([](const QString& name) { return name.left(name.indexOf(QLatin1Char('.'))); }, nullptr);
  view.setHeaderHidden(true);
  view.resize(120, 200);
  view.Model()->SetFiles(shell::ListTestFiles(dir.path()));
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  QCOMPARE(view.RowText(1), QStringLiteral("Veľmi dlhý názov testu zo zemepisu Slovenska"));
  const auto restOn = [&](const QPoint& at) {
    QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &help);
  };
  const auto rowCentre = [&](int row) { return view.visualRect(view.Model()->index(row)).center(); };
  restOn(rowCentre(1));
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), view.RowText(1));
  restOn(rowCentre(0));
  QTRY_VERIFY(!QToolTip::isVisible());
  restOn(rowCentre(1));
  QTRY_VERIFY(QToolTip::isVisible());
  restOn(QPoint(10, 180));
  QTRY_VERIFY(!QToolTip::isVisible());

  // The selection helpers the programs use.
  QCOMPARE(view.SelectedRow(), -1);
  view.SelectRow(1);
  QCOMPARE(view.SelectedRow(), 1);
  QCOMPARE(view.currentIndex().row(), 1);
}

QTEST_MAIN(TestListingTest)
#include "test_listing_test.moc"
