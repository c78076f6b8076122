// Where the programs find their tests (shell/tests_folder.h): a portable
// folder keeps its tests beside the programs, whatever happened to its
// Tests folder; an installed program (its package's folder under share/)
// uses the user's folder, made on the first start with the package's
// samples, never overwriting what the user has there; a folder that cannot
// be made gives a message, not a crash.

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

// The folders of an installed copy under `prefix`: the programs' bin and the
// package's own folder under share/, which tells that it was installed.
// Returns the programs' folder.
QString Installed(const QString& prefix) {
  QDir().mkpath(prefix + QStringLiteral("/bin"));
  QDir().mkpath(prefix + QStringLiteral("/share/zentavo-brovana"));
  return prefix + QStringLiteral("/bin");
}

class TestsFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(root_.isValid());
    base_ = root_.path() + QStringLiteral("/") + QString::number(++run_);
    QVERIFY(QDir().mkpath(base_));
  }

  // How the programs were installed decides where the tests are, not
  // whether a Tests folder happens to stand beside them. A portable folder
  // keeps them beside the programs even when Tests is gone (it lists as
  // empty and the next save makes it), and never touches the user's data
  // folder; an installed program uses the user's folder, even with a Tests
  // beside it.
  void layoutDecidesTheFolder_data() {
    QTest::addColumn<QStringList>("folders");  // made under the base folder
    QTest::addColumn<QStringList>("files");    // files put under the base folder
    QTest::addColumn<QString>("program");      // the programs' folder
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("expectedPath");
    QTest::addColumn<QString>("messagePart");  // empty: no message
    QTest::newRow("portable") << QStringList{"Zentavo a Brovana/Tests"} << QStringList{}
                              << "Zentavo a Brovana" << false << "Zentavo a Brovana/Tests"
                              << "";
    QTest::newRow("portable, Tests deleted")
        << QStringList{"Zentavo a Brovana"} << QStringList{} << "Zentavo a Brovana" << false
        << "Zentavo a Brovana/Tests"
        << "";
    QTest::newRow("portable, a file named Tests")
        << QStringList{"Zentavo a Brovana"} << QStringList{"Zentavo a Brovana/Tests"}
        << "Zentavo a Brovana" << false << "Zentavo a Brovana/Tests"
        << "je súbor";
    QTest::newRow("the build's bin folder")
        << QStringList{"build/bin/Tests", "build/share"} << QStringList{} << "build/bin" << false
        << "build/bin/Tests"
        << "";
    QTest::newRow("portable folder whose parent holds a file of the package's name")
        << QStringList{"usr/bin"} << QStringList{"usr/share/zentavo-brovana"} << "usr/bin" << false
        << "usr/bin/Tests"
        << "";
    QTest::newRow("installed") << QStringList{"usr/bin", "usr/share/zentavo-brovana/Tests"}
                               << QStringList{} << "usr/bin" << true << "data/Tests"
                               << "";
    QTest::newRow("installed, samples removed")
        << QStringList{"usr/bin", "usr/share/zentavo-brovana"} << QStringList{} << "usr/bin" << true
        << "data/Tests"
        << "";
    QTest::newRow("installed, a Tests beside the programs")
        << QStringList{"usr/bin/Tests", "usr/share/zentavo-brovana/Tests"} << QStringList{}
        << "usr/bin" << true << "data/Tests"
        << "";
  }
  void layoutDecidesTheFolder() {
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QString, program);
    QFETCH(bool, installed);
    QFETCH(QString, expectedPath);
    QFETCH(QString, messagePart);
    for (const QString& folder : folders) QVERIFY(QDir().mkpath(base_ + QLatin1Char('/') + folder));
    for (const QString& file : files) Write(base_ + QLatin1Char('/') + file, "súbor používateľa");
    const QString programFolder = base_ + QLatin1Char('/') + program;
    QCOMPARE(shell::LayoutOf(programFolder),
             installed ? shell::Layout::Installed : shell::Layout::Portable);
    const QString data = base_ + QStringLiteral("/data");
    const shell::TestsFolder found =
        shell::FindTestsFolder(programFolder, data, base_ + QStringLiteral("/vzory"));
    QCOMPARE(found.path, base_ + QLatin1Char('/') + expectedPath);
    if (messagePart.isEmpty()) {
      QCOMPARE(found.problem, QString());
    } else {
      QVERIFY2(found.problem.contains(messagePart), qPrintable(found.problem));
      QVERIFY2(found.problem.contains(QDir::toNativeSeparators(found.path)),
               qPrintable(found.problem));
    }
    QCOMPARE(QFileInfo::exists(data), installed);
    // Whatever stood there stays as it was.
    for (const QString& file : files)
      QCOMPARE(Read(base_ + QLatin1Char('/') + file), QByteArray("súbor používateľa"));
    if (!installed && files.isEmpty() && !folders.contains(expectedPath))
      QVERIFY(!QFileInfo::exists(found.path));  // not made before a save
  }

  // A portable folder whose Tests was deleted, from the program's folder
  // alone, as the programs start: the folder beside it, no message, and
  // nothing made in the user's home.
  void portableFolderWithoutTestsStaysPortable() {
    const QString program = base_ + QStringLiteral("/prenosné/Zentavo");
    QVERIFY(QDir().mkpath(program));
    const QString home = base_ + QStringLiteral("/home");
    QVERIFY(QDir().mkpath(home));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    const shell::TestsFolder found = shell::FindTestsFolder(program);
    qputenv("HOME", oldHome);
    QCOMPARE(found.path, program + QStringLiteral("/Tests"));
    QCOMPARE(found.problem, QString());
    QCOMPARE(Names(home), QStringList());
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
    const shell::TestsFolder found =
        shell::FindTestsFolder(Installed(base_ + QStringLiteral("/usr")), data, shared);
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
    const QString programs = Installed(base_);
    const shell::TestsFolder first = shell::FindTestsFolder(programs, data, shared);
    QCOMPARE(Names(first.path), (QStringList{"a.test", "b.test"}));

    Write(first.path + QStringLiteral("/a.test"), "zmenený a");
    QVERIFY(QFile::remove(first.path + QStringLiteral("/b.test")));
    Write(first.path + QStringLiteral("/moj.test"), "môj");
    const shell::TestsFolder again = shell::FindTestsFolder(programs, data, shared);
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
    const QString programs = Installed(base_);
    const shell::TestsFolder found =
        shell::FindTestsFolder(programs, data, base_ + QStringLiteral("/share"));
    QCOMPARE(found.problem, QString());
    QCOMPARE(Read(found.path + QStringLiteral("/a.test")), QByteArray("môj a"));
    QVERIFY(QDir().rmdir(data + QStringLiteral("/Tests/prázdny")));
    QVERIFY(QFile::remove(data + QStringLiteral("/Tests/a.test")));
    const shell::TestsFolder empty =
        shell::FindTestsFolder(programs, data, base_ + QStringLiteral("/share"));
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
        shell::FindTestsFolder(Installed(base_), data, base_ + QStringLiteral("/share"));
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
