#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "shell/save_failure.h"

namespace shell::platform {

// What the system says about the folder `folder` that a file of `bytes`
// bytes could not be written to (its file `file` may exist): a read-only
// disk, a full disk, no permission; nothing when it sees no such cause.
// One file per platform: disk_posix.cpp, disk_windows.cpp.
std::optional<SaveFailure> SaveFailureCause(const QString& folder, const QString& file, qint64 bytes);

}  // namespace shell::platform
