#pragma once

#include <QString>

namespace shell {

// Where both programs keep their tests depends on how they were installed.
//
// A portable copy (the folder that carries the programs, their Qt and their
// tests, or the build's bin folder) keeps its tests in the folder "Tests"
// beside the programs, and only there: the tests travel with the folder. A
// "Tests" that is missing (deleted by hand) lists as empty and is made again
// by the next save; a file of that name gives a message.
//
// An installed program lies in <prefix>/bin, where the user cannot write,
// and its package put the sample tests into <prefix>/share/zentavo-brovana.
// Its tests are the folder "Tests" in the user's data folder
// (QStandardPaths::AppDataLocation under the shared name kDataFolderName, on
// Linux ~/.local/share/zentavo-brovana/Tests), the same for both programs,
// so a test saved by the editor is listed by the trainer. The first start
// makes that folder and copies the package's samples into it. A folder that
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

// How the programs in `programFolder` were installed: as a package, when
// the package's own folder <programFolder>/../share/zentavo-brovana is
// there; otherwise as a portable folder.
enum class Layout { Portable, Installed };
Layout LayoutOf(const QString& programFolder);

// The tests folder of a program whose file lies in `programFolder`, by its
// layout: the portable "Tests" beside it, or the user's folder (made with
// the package's samples on the first start).
TestsFolder FindTestsFolder(const QString& programFolder);

// The same with every place given: the user's data folder (the tests go
// into its "Tests"; empty when the system names none) and the folder of the
// samples to copy on the first start, which may be missing. Both are used
// only by an installed program.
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
