/*
 * Explains a failed save in two steps: DiagnoseSaveFailure turns a path and a size into a cause,
 * and SaveFailureText turns a cause into the message. The diagnosis settles the folder first and
 * asks the system about disk and permissions only once that folder is known to be a directory.
 */
#include "shell/save_failure.h"

#include <QFileInfo>

#include "shell/disk.h"

namespace shell {

SaveFailure DiagnoseSaveFailure(const QString& path, qint64 bytes) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  if (!folder.exists()) {
    // A file somewhere on the way makes the folder impossible to make.
    for (QFileInfo up(folder.absolutePath()); !up.isRoot(); up = QFileInfo(up.absolutePath())) {
      // The nearest ancestor that exists decides. For /a/b/c/x.test with /a/b a plain file, the
      // walk starts at /a/b and gives NotAFolder; with /a/b a directory it gives FolderMissing.
      if (up.exists()) return up.isDir() ? SaveFailure::FolderMissing : SaveFailure::NotAFolder;
    }
    // Nothing between the folder and the root exists, or the folder sits directly under the root
    // and the loop never ran.
    return SaveFailure::FolderMissing;
  }
  if (!folder.isDir()) return SaveFailure::NotAFolder;
  // The disk and the permissions, as the system tells them.
  if (const auto cause = platform::SaveFailureCause(folder.absoluteFilePath(), file.absoluteFilePath(), bytes))
    return *cause;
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
