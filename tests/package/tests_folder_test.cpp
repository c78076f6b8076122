// Where the programs find their tests (shell/tests_folder.h): the portable
// Tests folder beside the program wins; an installed program uses the
// user's folder, made on the first start with the package's samples, never
// overwriting what the user has there; a folder that cannot be made gives a
// message, not a crash.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/tests_folder.h"

namespace {

void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
  file.write(bytes);
}

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList Names(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class TestsFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(root_.isValid());
    base_ = root_.path() + QStringLiteral("/") + QString::number(++run_);
    QVERIFY(QDir().mkpath(base_));
  }

  // A Tests folder beside the program is taken, even empty, and the user's
  // data folder is not touched.
  void portableFolderWins() {
    const QString program = base_ + QStringLiteral("/Zentavo a Brovana");
    QVERIFY(QDir().mkpath(program + QStringLiteral("/Tests")));
    Write(base_ + QStringLiteral("/share/Tests/vzor.test"), "vzor");
    const shell::TestsFolder found =
        shell::FindTestsFolder(program, base_ + QStringLiteral("/data"), base_ + QStringLiteral("/share/Tests"));
    QCOMPARE(found.path, program + QStringLiteral("/Tests"));
    QCOMPARE(found.problem, QString());
    QVERIFY(!QFileInfo::exists(base_ + QStringLiteral("/data")));
    QCOMPARE(Names(program + QStringLiteral("/Tests")), QStringList());
  }

  // The first start of an installed program: the user's Tests folder is
  // made (with its data folder) and the package's tests are copied, byte
  // for byte, as the user's own writable files; nothing but tests is copied
  // and nothing of the copying is left beside it.
  void firstStartCopiesTheSamples_data() {
    QTest::addColumn<bool>("packaged");  // the package's samples folder is there
    QTest::addColumn<QStringList>("samples");
    QTest::addColumn<QStringList>("copied");
    QTest::newRow("samples") << true << QStringList{"zemepis.test", "Pravopis.TEST", "citaj.txt", ".skryty.test"}
                             << QStringList{"Pravopis.TEST", "zemepis.test"};
    QTest::newRow("empty samples folder") << true << QStringList{} << QStringList{};
    QTest::newRow("no samples folder") << false << QStringList{} << QStringList{};
  }
  void firstStartCopiesTheSamples() {
    QFETCH(bool, packaged);
    QFETCH(QStringList, samples);
    QFETCH(QStringList, copied);
    const QString shared = base_ + QStringLiteral("/usr/share/zentavo-brovana/Tests");
    if (packaged) QVERIFY(QDir().mkpath(shared));
    for (const QString& name : samples) {
      Write(shared + QLatin1Char('/') + name, "obsah " + name.toUtf8());
      QFile::setPermissions(shared + QLatin1Char('/') + name, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    const QString data = base_ + QStringLiteral("/home/.local/share/zentavo-brovana");
    const shell::TestsFolder found = shell::FindTestsFolder(base_ + QStringLiteral("/usr/bin"), data, shared);
    QCOMPARE(found.problem, QString());
    QCOMPARE(found.path, data + QStringLiteral("/Tests"));
    QCOMPARE(Names(found.path), copied);
    for (const QString& name : copied) {
      const QString copy = found.path + QLatin1Char('/') + name;
      QCOMPARE(Read(copy), "obsah " + name.toUtf8());
      QVERIFY2(QFileInfo(copy).permissions().testFlag(QFile::WriteOwner), qPrintable(name));
    }
    QCOMPARE(Names(data), QStringList{"Tests"});
  }

  // Once the user's folder exists it is the user's: a changed sample keeps
  // its change, a deleted one stays deleted, the user's own tests stay.
  void laterStartsCopyNothing() {
    const QString shared = base_ + QStringLiteral("/share");
    Write(shared + QStringLiteral("/a.test"), "vzor a");
    Write(shared + QStringLiteral("/b.test"), "vzor b");
    const QString data = base_ + QStringLiteral("/data");
    const shell::TestsFolder first = shell::FindTestsFolder(base_ + QStringLiteral("/bin"), data, shared);
    QCOMPARE(Names(first.path), (QStringList{"a.test", "b.test"}));

    Write(first.path + QStringLiteral("/a.test"), "zmenený a");
    QVERIFY(QFile::remove(first.path + QStringLiteral("/b.test")));
    Write(first.path + QStringLiteral("/moj.test"), "môj");
    const shell::TestsFolder again = shell::FindTestsFolder(base_ + QStringLiteral("/bin"), data, shared);
    QCOMPARE(again.path, first.path);
    QCOMPARE(again.problem, QString());
    QCOMPARE(Names(again.path), (QStringList{"a.test", "moj.test"}));
    QCOMPARE(Read(again.path + QStringLiteral("/a.test")), QByteArray("zmenený a"));
  }

  // A user's folder that was there before the first start (made by hand,
  // or by an older copy) gets no samples either, even when it is empty.
  void existingFolderIsNotFilled() {
    Write(base_ + QStringLiteral("/share/a.test"), "vzor a");
    const QString data = base_ + QStringLiteral("/data");
    Write(data + QStringLiteral("/Tests/a.test"), "môj a");
    QVERIFY(QDir().mkpath(data + QStringLiteral("/Tests/prázdny")));
    const shell::TestsFolder found =
        shell::FindTestsFolder(base_ + QStringLiteral("/bin"), data, base_ + QStringLiteral("/share"));
    QCOMPARE(found.problem, QString());
    QCOMPARE(Read(found.path + QStringLiteral("/a.test")), QByteArray("môj a"));
    QVERIFY(QDir().rmdir(data + QStringLiteral("/Tests/prázdny")));
    QVERIFY(QFile::remove(data + QStringLiteral("/Tests/a.test")));
    const shell::TestsFolder empty =
        shell::FindTestsFolder(base_ + QStringLiteral("/bin"), data, base_ + QStringLiteral("/share"));
    QCOMPARE(Names(empty.path), QStringList());
  }

  // What cannot be made is said in a message that names the folder; the
  // folder is still the one to list (missing, it lists as empty), and no
  // file of the user's is changed or removed.
  void folderThatCannotBeMadeIsReported_data() {
    QTest::addColumn<QString>("blocker");  // a file put where a folder should be
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QString>("expectedPath");
    QTest::addColumn<QString>("messagePart");
    QTest::newRow("data folder is a file") << "data" << "data" << "data/Tests" << "sa nepodarilo vytvoriť";
    QTest::newRow("a folder above it is a file") << "home" << "home/.local/share/zentavo-brovana"
                                                 << "home/.local/share/zentavo-brovana/Tests" << "sa nepodarilo vytvoriť";
    QTest::newRow("Tests is a file") << "data/Tests" << "data" << "data/Tests" << "je súbor";
    QTest::newRow("no data folder known") << "" << "" << "bin/Tests" << "sa nedá určiť";
  }
  void folderThatCannotBeMadeIsReported() {
    QFETCH(QString, blocker);
    QFETCH(QString, dataFolder);
    QFETCH(QString, expectedPath);
    QFETCH(QString, messagePart);
    Write(base_ + QStringLiteral("/share/a.test"), "vzor a");
    if (!blocker.isEmpty()) Write(base_ + QLatin1Char('/') + blocker, "súbor používateľa");
    const QString data = dataFolder.isEmpty() ? QString() : base_ + QLatin1Char('/') + dataFolder;
    const shell::TestsFolder found =
        shell::FindTestsFolder(base_ + QStringLiteral("/bin"), data, base_ + QStringLiteral("/share"));
    QCOMPARE(found.path, base_ + QLatin1Char('/') + expectedPath);
    QVERIFY2(found.problem.contains(messagePart), qPrintable(found.problem));
    if (!dataFolder.isEmpty()) {
      QVERIFY2(found.problem.contains(QDir::toNativeSeparators(found.path)), qPrintable(found.problem));
      QCOMPARE(Read(base_ + QLatin1Char('/') + blocker), QByteArray("súbor používateľa"));
    }
  }

  // Both programs, whatever their own names, share one data folder under
  // the user's data home, and keep their names.
  void bothProgramsShareTheUserFolder() {
    const QString home = base_ + QStringLiteral("/xdg");
    qputenv("XDG_DATA_HOME", home.toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("Zentavo"));
    const QString editor = shell::UserDataFolder();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Zentavo"));
    QCoreApplication::setApplicationName(QStringLiteral("Brovana"));
    const QString trainer = shell::UserDataFolder();
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Brovana"));
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(editor, home + QStringLiteral("/zentavo-brovana"));
    QCOMPARE(trainer, editor);
  }

  // An installed program end to end, from its own folder alone: the
  // samples from <prefix>/share/zentavo-brovana/Tests land in the user's
  // folder under an empty home.
  void installedProgramFromItsFolder() {
    const QString prefix = base_ + QStringLiteral("/usr");
    Write(prefix + QStringLiteral("/share/zentavo-brovana/Tests/zemepis.test"), "zemepis");
    QVERIFY(QDir().mkpath(prefix + QStringLiteral("/bin")));
    QCOMPARE(shell::PackagedSamplesFolder(prefix + QStringLiteral("/bin")),
             prefix + QStringLiteral("/share/zentavo-brovana/Tests"));
    const QString home = base_ + QStringLiteral("/home");
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    const shell::TestsFolder found = shell::FindTestsFolder(prefix + QStringLiteral("/bin"));
    qputenv("HOME", oldHome);
    QCOMPARE(found.problem, QString());
    QCOMPARE(found.path, home + QStringLiteral("/.local/share/zentavo-brovana/Tests"));
    QCOMPARE(Read(found.path + QStringLiteral("/zemepis.test")), QByteArray("zemepis"));
  }

 private:
  QTemporaryDir root_;
  QString base_;
  int run_ = 0;
};

}  // namespace

QTEST_GUILESS_MAIN(TestsFolderTest)
#include "tests_folder_test.moc"
