// Both programs over the Tests folder of an installed package (its folder in
// PACKAGE_PREFIX): each lists every sample test; the editor opens each of
// them for editing and the trainer accepts each, without a message.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "editor/form_main.h"
#include "shell/dialogs.h"
#include "test_seams.h"
#include "trainer/form_main.h"

namespace {

// The tests share only the folder path and the expected names, which initTestCase fills before any
// of them runs; each test builds its own windows and doubles.
class PackageListingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QString prefix = qEnvironmentVariable("PACKAGE_PREFIX");
    QVERIFY2(!prefix.isEmpty(), "PACKAGE_PREFIX names the installed package");
    tests_ = QDir(prefix).filePath(QStringLiteral("Tests"));
    // A name is cut at its first dot, so "zemepis.test" is expected in the list as "zemepis".
    for (const QString& file : QDir(tests_).entryList({"*.test"}, QDir::Files, QDir::Name))
      stems_ << file.left(file.indexOf(QLatin1Char('.')));
    // Without samples the row loops below would run zero times and pass.
    QVERIFY(stems_.size() >= 3);
  }

  void bothProgramsListTheSamples() {
    // A failed comparison returns from ListedBy alone, so the second program is still checked.
    ListedBy<editor::TFormMain>();
    ListedBy<trainer::TFormMain>();
  }

  void editorOpensEverySampleForEditing() {
    gui_test::ScriptedDialogs dialogs;
    gui_test::RecordingBrowser browser;
    // The window gets the two doubles declared above it, so they are destroyed after it.
    editor::TFormMain window(shell::Seams{tests_, dialogs, browser});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* list = window.findChild<shell::TestListView*>(QStringLiteral("tvTest"));
    for (int i = 0; i < list->Rows(); ++i) {
      list->setFocus();
      list->SelectRow(i);
      QTest::keyClick(list, Qt::Key_Return);
      const QString file = list->RowText(i);
      // The dialogs live through the whole loop and are expected to stay unasked, so the first row
      // that raises a message ends the test under its own name.
      QVERIFY2(dialogs.asked.isEmpty(), qPrintable(file));
      QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("edtTestFile"))->text(), file);
      QVERIFY(window.findChild<QLineEdit*>(QStringLiteral("edtTestName"))->isEnabled());
      QVERIFY(!window.findChild<QLineEdit*>(QStringLiteral("edtTestName"))->isReadOnly());
    }
  }

  void trainerAcceptsEverySample() {
    gui_test::ScriptedDialogs dialogs;
    gui_test::RecordingBrowser browser;
    trainer::TFormMain window(shell::Seams{tests_, dialogs, browser});
    window.show();
    // The list can hold the keyboard focus only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* list = window.findChild<shell::TestListView*>(QStringLiteral("tvTest"));
    for (int i = 0; i < list->Rows(); ++i) {
      list->setFocus();
      list->SelectRow(i);
      QTest::keyClick(list, Qt::Key_Return);
      QVERIFY2(dialogs.asked.isEmpty(), qPrintable(list->RowText(i)));
      QVERIFY(!window.findChild<QLabel*>(QStringLiteral("lblTestName1"))->text().isEmpty());
      QVERIFY(window.findChild<QAction*>(QStringLiteral("pmStartTest"))->isEnabled());
    }
  }

 private:
  template <typename Window>
  void ListedBy() {
    gui_test::ScriptedDialogs dialogs;
    gui_test::RecordingBrowser browser;
    Window window(shell::Seams{tests_, dialogs, browser});
    // The window is never shown, so the list must be filled by construction alone.
    QStringList shown = gui_test::ListTexts(window.template findChild<shell::TestListView*>(QStringLiteral("tvTest")));
    // Both sides are sorted, so the display order is not checked, but a missing, extra or doubled
    // name still fails.
    shown.sort();
    QStringList expected = stems_;
    expected.sort();
    QCOMPARE(shown, expected);
  }

  QString tests_;
  QStringList stems_;
};

}  // namespace

QTEST_MAIN(PackageListingTest)
#include "package_listing_test.moc"
