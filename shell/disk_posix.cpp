/*
 * Finds why a file could not be written by asking the system about a read-only mount, then free
 * space, then permissions; the first cause that applies is the answer.
 */
#include "shell/disk.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>

namespace shell::platform {

std::optional<SaveFailure> SaveFailureCause(const QString& folder, const QString& file, qint64 bytes) {
  const QByteArray native = QFile::encodeName(folder);
  struct statvfs disk {};
  if (statvfs(native.constData(), &disk) == 0) {
    if (disk.f_flag & ST_RDONLY) return SaveFailure::ReadOnlyFileSystem;
    // f_bavail counts in units of f_frsize. One unit is kept in reserve: with units of 4096, a
    // file of 10000 bytes needs 14096 free.
    const auto room = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
    if (room < static_cast<unsigned long long>(bytes) + disk.f_frsize) return SaveFailure::DiskFull;
  }
  // Creating a file in a folder takes both write and search permission on it.
  if (access(native.constData(), W_OK | X_OK) != 0) return SaveFailure::NoPermission;
  const QByteArray nativeFile = QFile::encodeName(file);
  if (access(nativeFile.constData(), F_OK) == 0 && access(nativeFile.constData(), W_OK) != 0)
    return SaveFailure::NoPermission;
  return std::nullopt;
}

}  // namespace shell::platform
