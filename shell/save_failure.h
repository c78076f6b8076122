#pragma once

#include <QString>

namespace shell {

// Why a file could not be written, in the terms a user can act on.
enum class SaveFailure {
  NoPermission,        // the folder or the file may not be written
  DiskFull,            // no room left on the disk (or in the user's quota)
  FolderMissing,       // the folder is not there (and could not be made)
  NotAFolder,          // a file stands where the folder should be
  ReadOnlyFileSystem,  // the disk is mounted for reading only
  Other,
};

// Looks at the folder that was to receive `path` to tell why writing
// `bytes` bytes there failed. The system's own message is shown as well, so
// an uncertain cause is reported as Other rather than guessed.
SaveFailure DiagnoseSaveFailure(const QString& path, qint64 bytes);

// The message for a failed save: a Slovak sentence for the cause, then the
// system's own text (in whatever language the system speaks) on its own line.
QString SaveFailureText(SaveFailure failure, const QString& systemText);

}  // namespace shell
