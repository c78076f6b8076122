#include "shell/save_failure.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#endif

namespace shell {

SaveFailure DiagnoseSaveFailure(const QString& path, qint64 bytes) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  if (!folder.exists()) {
    // A file somewhere on the way makes the folder impossible to make.
    for (QFileInfo up(folder.absolutePath()); !up.isRoot(); up = QFileInfo(up.absolutePath())) {
      if (up.exists()) return up.isDir() ? SaveFailure::FolderMissing : SaveFailure::NotAFolder;
    }
    return SaveFailure::FolderMissing;
  }
  if (!folder.isDir()) return SaveFailure::NotAFolder;
#ifdef Q_OS_UNIX
  const QByteArray native = QFile::encodeName(folder.absoluteFilePath());
  struct statvfs disk {};
  if (statvfs(native.constData(), &disk) == 0) {
    if (disk.f_flag & ST_RDONLY) return SaveFailure::ReadOnlyFileSystem;
    const auto room = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
    if (room < static_cast<unsigned long long>(bytes) + disk.f_frsize) return SaveFailure::DiskFull;
  }
  if (access(native.constData(), W_OK | X_OK) != 0) return SaveFailure::NoPermission;
  if (file.exists() && access(QFile::encodeName(file.absoluteFilePath()).constData(), W_OK) != 0)
    return SaveFailure::NoPermission;
#else
  if (!folder.isWritable() || (file.exists() && !file.isWritable())) return SaveFailure::NoPermission;
#endif
  return SaveFailure::Other;
}

QString SaveFailureText(SaveFailure failure, const QString& systemText) {
  QString text;
  switch (failure) {
    case SaveFailure::NoPermission:
      text = QStringLiteral("Test sa nedá uložiť: do priečinka Tests alebo do súboru nemáš povolené zapisovať.");
      break;
    case SaveFailure::DiskFull:
      text = QStringLiteral("Test sa nedá uložiť: na disku nie je dosť miesta.");
      break;
    case SaveFailure::FolderMissing:
      text = QStringLiteral("Test sa nedá uložiť: priečinok Tests neexistuje a nedá sa vytvoriť.");
      break;
    case SaveFailure::NotAFolder:
      text = QStringLiteral("Test sa nedá uložiť: namiesto priečinka Tests je tam súbor.");
      break;
    case SaveFailure::ReadOnlyFileSystem:
      text = QStringLiteral("Test sa nedá uložiť: disk je len na čítanie.");
      break;
    case SaveFailure::Other:
      text = QStringLiteral("Test sa nedá uložiť.");
      break;
  }
  if (!systemText.isEmpty()) text += QLatin1Char('\n') + systemText;
  return text;
}

}  // namespace shell
