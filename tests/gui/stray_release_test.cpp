// Keys act when they are let go, so a key whose press closed a message box
// or the pop-up menu is let go over the control underneath. That release
// must not act again: in both programs, a refused test is not opened anew by
// the Enter that closed its message, a save is not followed by opening
// another test, and the Esc that closed the pop-up menu does not take the
// focus from the test list.

#include <QMenu>
#include <QtTest>

#include "editor/form_main.h"
#include "editor_test_helpers.h"
#include "test_seams.h"
#include "trainer/form_main.h"

namespace {

using editor_test::MakeTest;
using editor_test::StoredBytes;
using editor_test::WriteBytes;
using gui_test::PressKey;
using gui_test::ReleaseKey;

// A file in the tests folder that the programs refuse or complain about.
QByteArray FaultyTestBytes(const QString& fault) {
  core::PlainTest test = MakeTest(3);
  if (fault == QLatin1String("another type")) test.info.type = "00110001";
  if (fault == QLatin1String("another identifier")) test.info.idt = "0.1";
  if (fault == QLatin1String("22 questions")) test = MakeTest(22);
  QByteArray bytes = StoredBytes(core::BuildPlainLayout(test));
  if (fault == QLatin1String("changed")) bytes.replace("Zemepis", "Zemepiz");
  return bytes;
}

void FaultKinds(bool trainer) {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<bool>("byDoubleClick");
  QStringList faults = {QStringLiteral("changed")};
  // The editor opens a test of another type or identifier, or with more
  // questions, after an information message; the trainer refuses or cuts it.
  if (trainer) faults += {"another type", "another identifier", "22 questions"};
  for (const QString& fault : faults) {
    QTest::newRow(qPrintable(fault + QStringLiteral(", Enter"))) << fault << false;
    QTest::newRow(qPrintable(fault + QStringLiteral(", double-click"))) << fault << true;
  }
}

template <typename Window>
void OpenFaultyTestThenStrayEnter() {
  QFETCH(QString, fault);
  QFETCH(bool, byDoubleClick);
  gui_test::WindowFixture<Window> fx(
      [&](const QString& folder) { WriteBytes(folder + QStringLiteral("/t.test"), FaultyTestBytes(fault)); });
  QVERIFY(fx.ready);
  auto* list = fx.template Find<shell::TestListView>("tvTest");
  if (byDoubleClick) {
    gui_test::OpenByDoubleClick(fx, QStringLiteral("t"));
  } else {
    gui_test::OpenByEnter(fx, QStringLiteral("t"));
  }
  const qsizetype messages = fx.dialogs.asked.size();
  QVERIFY(messages > 0);

  // The message box closes on the press of Enter; its release reaches the
  // list. Again and again, as a person would try.
  for (int i = 0; i < 3; ++i) {
    ReleaseKey(list, Qt::Key_Return);
    QCOMPARE(fx.dialogs.asked.size(), messages);
  }
  // A whole Enter in the list still opens the test.
  fx.Key(Qt::Key_Return);
  QVERIFY(fx.dialogs.asked.size() > messages);
}

template <typename Window>
void EscClosingThePopupMenuLeavesTheFocus() {
  gui_test::WindowFixture<Window> fx;
  QVERIFY(fx.ready);
  auto* list = fx.template Find<shell::TestListView>("tvTest");
  list->setFocus();
  fx.Key(Qt::Key_F7);
  auto* popup = fx.template Find<QMenu>("pmMain");
  QTRY_VERIFY(popup->isVisible());
  PressKey(popup, Qt::Key_Escape);
  QTRY_VERIFY(!popup->isVisible());
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
  ReleaseKey(list, Qt::Key_Escape);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
  // Esc pressed and let go in the list gives the keys to the key field.
  fx.Key(Qt::Key_Escape);
  QCOMPARE(QApplication::focusWidget(), fx.template Find<QWidget>("edtKeyUp"));
}

}  // namespace

class StrayReleaseTest : public QObject {
  Q_OBJECT

 private slots:
  void trainerOpensARefusedTestOnce_data() { FaultKinds(true); }
  void trainerOpensARefusedTestOnce() { OpenFaultyTestThenStrayEnter<trainer::TFormMain>(); }
  void editorOpensAChangedTestOnce_data() { FaultKinds(false); }
  void editorOpensAChangedTestOnce() { OpenFaultyTestThenStrayEnter<editor::TFormMain>(); }
  void trainerEscClosingThePopupMenu() { EscClosingThePopupMenuLeavesTheFocus<trainer::TFormMain>(); }
  void editorEscClosingThePopupMenu() { EscClosingThePopupMenuLeavesTheFocus<editor::TFormMain>(); }
  void editorOverwriteAnsweredByEnterOpensNothing();
};

void StrayReleaseTest::editorOverwriteAnsweredByEnterOpensNothing() {
  editor_test::Fixture fx([](const QString& folder) {
    editor_test::WriteTest(folder, QStringLiteral("a.test"), MakeTest(2, "Aha"));
    core::PlainTest b = MakeTest(2, "Bé");
    b.info.fileName = "b";
    editor_test::WriteTest(folder, QStringLiteral("b.test"), b);
  });
  QVERIFY(fx.ready);
  editor_test::OpenListed(fx, QStringLiteral("b"));
  QCOMPARE(fx.Find<QLineEdit>("edtTestName")->text(), QStringLiteral("Bé"));
  fx.Find<QLineEdit>("edtTestDescription")->setText(QStringLiteral("zmenený"));
  auto* list = fx.Find<shell::TestListView>("tvTest");
  list->setFocus();

  // Ctrl+S asks "Súbor už existuje, chceš ho prepísať?"; Enter answers it on
  // its press, and its release reaches the list, whose first test is "a".
  fx.dialogs.answers = {shell::Answer::Yes};
  fx.Key(Qt::Key_S, Qt::ControlModifier);
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QVERIFY(!editor_test::State::Modified(fx.window));
  QCOMPARE(gui_test::SelectedText(list), QStringLiteral("a"));
  ReleaseKey(list, Qt::Key_Return);
  QCOMPARE(fx.Find<QLineEdit>("edtTestName")->text(), QStringLiteral("Bé"));
  QCOMPARE(fx.dialogs.asked.size(), 1);
}

QTEST_MAIN(StrayReleaseTest)
#include "stray_release_test.moc"
