/*
 * Finds why a file could not be written by checking the volume's read-only flag, then free space,
 * then write access; a system query that fails is passed over and the next check decides.
 */
#include "shell/disk.h"

#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <string>

namespace shell::platform {

std::optional<SaveFailure> SaveFailureCause(const QString& folder, const QString& file, qint64 bytes) {
  const std::wstring where = QDir::toNativeSeparators(folder).toStdWString();
  wchar_t volume[MAX_PATH + 1] = {};
  // The volume query takes a volume's root path, so the root is derived from the folder first.
  if (GetVolumePathNameW(where.c_str(), volume, MAX_PATH + 1)) {
    DWORD flags = 0;
    if (GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) &&
        (flags & FILE_READ_ONLY_VOLUME) != 0)
      return SaveFailure::ReadOnlyFileSystem;
  }
  ULARGE_INTEGER room{};
  // This figure is the room open to the calling user, which a quota can make smaller than the
  // disk's free space.
  if (GetDiskFreeSpaceExW(where.c_str(), &room, nullptr, nullptr) &&
      room.QuadPart < static_cast<unsigned long long>(bytes) + 4096)
    return SaveFailure::DiskFull;
  const QFileInfo target(file);
  if (!QFileInfo(folder).isWritable() || (target.exists() && !target.isWritable())) return SaveFailure::NoPermission;
  return std::nullopt;
}

}  // namespace shell::platform
