#pragma once

#include <QString>

namespace shell {

// Where both programs keep their tests.
//
// A program that finds a folder "Tests" beside itself is a portable copy
// (the folder that carries the programs, their Qt and their tests, or the
// build's bin folder): its tests are that folder, as they always were.
//
// A program without one is installed, in /usr/bin or the like, where the
// user cannot write. Its tests are the folder "Tests" in the user's data
// folder (QStandardPaths::AppDataLocation under the shared name
// kDataFolderName, on Linux ~/.local/share/zentavo-brovana/Tests), the same
// for both programs, so a test saved by the editor is listed by the trainer.
// The first start makes that folder and copies into it the sample tests the
// package installed beside the program's folder
// (<prefix>/share/zentavo-brovana/Tests for <prefix>/bin). A folder that
// exists is taken as it is: nothing is copied into it again, so the user's
// tests are never overwritten and a sample the user deleted stays deleted.

// The name of the data folder both programs share, and of the package's
// folder under share/ that holds the sample tests.
inline const QString kDataFolderName = QStringLiteral("zentavo-brovana");

// The folder of tests found, and what went wrong on the way: a message for
// the user (Slovak), empty when all went well. With a message, `path` is
// still the folder to list and save into; it may be missing, which lists as
// empty, and a save into it says why it failed.
struct TestsFolder {
  QString path;
  QString problem;
};

// The tests folder of a program whose file lies in `programFolder`:
// the portable "Tests" beside it, or the user's folder (made with the
// samples on the first start).
TestsFolder FindTestsFolder(const QString& programFolder);

// The same with every place given: the user's data folder (the tests go
// into its "Tests") and the folder of the samples to copy on the first
// start, which may be missing.
TestsFolder FindTestsFolder(const QString& programFolder, const QString& dataFolder,
                            const QString& samplesFolder);

// The user's data folder shared by both programs: AppDataLocation under
// kDataFolderName whatever the calling program's own name. Empty when the
// system names none.
QString UserDataFolder();

// Where an installed program's package keeps the sample tests:
// <programFolder>/../share/zentavo-brovana/Tests.
QString PackagedSamplesFolder(const QString& programFolder);

}  // namespace shell
