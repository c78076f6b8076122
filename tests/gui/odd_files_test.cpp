// Files in the tests folder that are not what they seem, in both programs: a
// file whose read fails part way (a failing disk or USB stick), a file far
// larger than any test, and a name that is not UTF-8 (copied from an old
// Windows-1250 disk). Each gets its message or is listed and opened; neither
// program ends, and the editor keeps an unsaved test.

#include <QDir>
#include <QLabel>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "editor/form_main.h"
#include "editor_test_helpers.h"
#include "shell/core_bridge.h"
#include "test_seams.h"
#include "trainer/form_main.h"

namespace {

using editor_test::MakeTest;
using editor_test::StoredBytes;
using gui_test::ScriptedDialogs;

namespace fs = std::filesystem;

// "Čiara.test" as a Windows-1250 disk names it: "\xC8" is "Č" there, and no
// UTF-8 at all.
const std::string kWindows1250Name = "\xC8iara.test";

void WriteFile(const fs::path& path, const QByteArray& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.constData(), bytes.size());
  QVERIFY(out.good());
}

QString TestName(const editor::TFormMain& window) {
  return window.findChild<QLineEdit*>("edtTestName")->text();
}
QString TestName(const trainer::TFormMain& window) {
  return window.findChild<QLabel*>("lblTestName1")->text();
}

template <typename Window>
void RefusedFileChangesNothing() {
  QFETCH(QString, kind);
  QFETCH(QString, message);
  gui_test::WindowFixture<Window> fx([&](const QString& folder) {
    const fs::path tests = shell::ToPath(folder);
    editor_test::WriteTest(folder, QStringLiteral("dobry.test"), MakeTest(2, "Dobrý"));
    if (kind == QLatin1String("failing read")) {
      // Every read of this process's memory at address 0 fails with an I/O
      // error, as a failing disk does.
      fs::create_symlink("/proc/self/mem", tests / "x.test");
    } else {
      // A sparse file of 200 MB that ends with a test.
      const QByteArray test = StoredBytes(core::BuildPlainLayout(MakeTest(2)));
      std::ofstream out(tests / "x.test", std::ios::binary);
      out.seekp(200 << 20);
      out.write(test.constData(), test.size());
    }
  });
  QVERIFY(fx.ready);
  gui_test::OpenByEnter(fx, QStringLiteral("dobry"));
  QCOMPARE(TestName(fx.window), QStringLiteral("Dobrý"));
  QVERIFY(fx.dialogs.asked.isEmpty());

  gui_test::OpenByEnter(fx, QStringLiteral("x"));
  QCOMPARE(fx.dialogs.asked.size(), 1);
  QCOMPARE(fx.dialogs.asked.first().kind, ScriptedDialogs::Kind::Warning);
  QCOMPARE(fx.dialogs.asked.first().text, message);
  QCOMPARE(TestName(fx.window), QStringLiteral("Dobrý"));
}

void RefusedFileKinds() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("message");
  QTest::newRow("failing read") << "failing read" << "Súbor sa nedá prečítať.";
  QTest::newRow("200 MB") << "200 MB" << "Súbor bol zmenený";
}

template <typename Window>
void NameThatIsNotUtf8IsListedAndOpens(const QString& shown) {
  gui_test::WindowFixture<Window> fx([](const QString& folder) {
    core::PlainTest test = MakeTest(2, "Čiara");
    WriteFile(shell::ToPath(folder) / kWindows1250Name, StoredBytes(core::BuildPlainLayout(test)));
    editor_test::WriteTest(folder, QStringLiteral("bod.test"), MakeTest(1, "Bod"));
  });
  QVERIFY(fx.ready);
  auto* list = fx.template Find<shell::TestListView>("tvTest");
  QCOMPARE(gui_test::ListTexts(list), (QStringList{QStringLiteral("bod"), shown}));
  gui_test::OpenByEnter(fx, shown);
  QVERIFY(fx.dialogs.asked.isEmpty());
  QCOMPARE(TestName(fx.window), QStringLiteral("Čiara"));
}

}  // namespace

class OddFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void trainerRefusesTheFile_data() { RefusedFileKinds(); }
  void trainerRefusesTheFile() { RefusedFileChangesNothing<trainer::TFormMain>(); }
  void editorRefusesTheFile_data() { RefusedFileKinds(); }
  void editorRefusesTheFile() { RefusedFileChangesNothing<editor::TFormMain>(); }
  void editorKeepsUnsavedWorkWhenAReadFails();
  void trainerListsAndOpensANameThatIsNotUtf8() {
    NameThatIsNotUtf8IsListedAndOpens<trainer::TFormMain>(QStringLiteral("\uFFFDiara"));
  }
  void editorListsAndOpensANameThatIsNotUtf8() {
    NameThatIsNotUtf8IsListedAndOpens<editor::TFormMain>(QStringLiteral("\uFFFDiara"));
  }
};

void OddFilesTest::editorKeepsUnsavedWorkWhenAReadFails() {
  editor_test::Fixture fx([](const QString& folder) {
    editor_test::WriteTest(folder, QStringLiteral("dobry.test"), MakeTest(2, "Dobrý"));
    fs::create_symlink("/proc/self/mem", shell::ToPath(folder) / "x.test");
  });
  QVERIFY(fx.ready);
  editor_test::OpenListed(fx, QStringLiteral("dobry"));
  fx.Find<QLineEdit>("edtTestDescription")->setText(QStringLiteral("zmenený opis"));
  QVERIFY(editor_test::State::Modified(fx.window));

  // The change question first: "Nie" would drop the changes for the new
  // test, but the file cannot be read, so the changed test stays.
  fx.dialogs.answers = {shell::Answer::No};
  gui_test::OpenByEnter(fx, QStringLiteral("x"));
  QCOMPARE(fx.dialogs.asked.size(), 2);
  QCOMPARE(fx.dialogs.asked.last().text, QStringLiteral("Súbor sa nedá prečítať."));
  QCOMPARE(fx.Find<QLineEdit>("edtTestDescription")->text(), QStringLiteral("zmenený opis"));
  QCOMPARE(TestName(fx.window), QStringLiteral("Dobrý"));
}

QTEST_MAIN(OddFilesTest)
#include "odd_files_test.moc"
