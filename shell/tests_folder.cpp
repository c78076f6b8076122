#include "shell/tests_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

namespace shell {

namespace {

const QString kTests = QStringLiteral("Tests");

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString CannotMakeText(const QString& folder) {
  return QStringLiteral("Priečinok na testy %1 sa nepodarilo vytvoriť. Zoznam testov zostane prázdny.")
      .arg(Shown(folder));
}

// Copies the sample tests (the "*.test" files of `samples`, any letter case)
// into the empty folder `target`; returns the names that could not be
// copied. A missing samples folder has nothing to copy. QFile::copy writes
// through a temporary file, so a failed copy leaves no part of a file.
QStringList CopySamples(const QString& samples, const QString& target) {
  QStringList failed;
  const QDir from(samples);
  for (const QString& name : from.entryList({QStringLiteral("*.test")}, QDir::Files, QDir::Name)) {
    const QString copy = QDir(target).filePath(name);
    if (!QFile::copy(from.filePath(name), copy)) {
      failed << name;
      continue;
    }
    // The package's files are read-only for the user; the copies are the
    // user's own tests, to change and to delete.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  }
  return failed;
}

// Makes `tests` with the samples in it. The folder is filled under a
// temporary name beside it and then renamed, so it appears complete or not
// at all: a start cut short leaves no half-filled folder that would be
// taken as the user's, and when the other program makes it at the same
// moment, the first rename wins and the other copy is dropped.
QString MakeWithSamples(const QString& tests, const QString& dataFolder, const QString& samples) {
  if (!QDir().mkpath(dataFolder)) return CannotMakeText(tests);
  QTemporaryDir staging(QDir(dataFolder).filePath(QStringLiteral(".Tests-XXXXXX")));
  if (!staging.isValid()) return CannotMakeText(tests);
  const QStringList failed = CopySamples(samples, staging.path());
  if (!QDir().rename(staging.path(), tests)) {
    if (QFileInfo(tests).isDir()) return {};  // made by the other program meanwhile
    return CannotMakeText(tests);
  }
  staging.setAutoRemove(false);
  if (!failed.isEmpty()) {
    return QStringLiteral("Do priečinka na testy %1 sa nepodarilo skopírovať ukážkové testy: %2.")
        .arg(Shown(tests), failed.join(QStringLiteral(", ")));
  }
  return {};
}

QString NotAFolderText(const QString& folder) {
  return QStringLiteral("Namiesto priečinka na testy %1 je súbor. Zoznam testov zostane prázdny.")
      .arg(Shown(folder));
}

}  // namespace

Layout LayoutOf(const QString& programFolder) {
  const QString packageFolder =
      QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/") + kDataFolderName));
  return QFileInfo(packageFolder).isDir() ? Layout::Installed : Layout::Portable;
}

TestsFolder FindTestsFolder(const QString& programFolder, const QString& dataFolder,
                            const QString& samplesFolder) {
  const QString beside = QDir(programFolder).filePath(kTests);
  if (LayoutOf(programFolder) == Layout::Portable) {
    // A portable copy keeps its tests beside it, also when the folder is
    // missing: it lists as empty, and the next save makes it again.
    const QFileInfo info(beside);
    if (info.isDir() || !(info.exists() || info.isSymLink())) return {beside, {}};
    return {beside, NotAFolderText(beside)};
  }

  if (dataFolder.isEmpty()) {
    return {beside, QStringLiteral("Priečinok na testy sa nedá určiť: systém neudáva priečinok "
                                   "pre údaje používateľa. Zoznam testov zostane prázdny.")};
  }
  const QString tests = QDir(dataFolder).filePath(kTests);
  const QFileInfo info(tests);
  if (info.isDir()) return {tests, {}};
  if (info.exists() || info.isSymLink()) return {tests, NotAFolderText(tests)};
  return {tests, MakeWithSamples(tests, dataFolder, samplesFolder)};
}

TestsFolder FindTestsFolder(const QString& programFolder) {
  return FindTestsFolder(programFolder, UserDataFolder(), PackagedSamplesFolder(programFolder));
}

QString UserDataFolder() {
  // AppDataLocation is made of the application's name. Each program keeps
  // its own ("Zentavo", "Brovana": the window class its menu entry is
  // matched by), so the shared name stands in only while the location is
  // asked for.
  const QString own = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(kDataFolderName);
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QCoreApplication::setApplicationName(own);
  return folder;
}

QString PackagedSamplesFolder(const QString& programFolder) {
  return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/%1/Tests").arg(kDataFolderName)));
}

}  // namespace shell
