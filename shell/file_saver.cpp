#include "shell/file_saver.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "shell/save_failure.h"

namespace shell {

bool FileSaver::Save(const QString& path, const std::string& bytes, QString& error) const {
  // A folder that does not exist yet is made; if that fails, opening the
  // file fails and says why.
  QDir().mkpath(QFileInfo(path).absolutePath());

  QSaveFile file(path);
  const auto size = static_cast<qint64>(bytes.size());
  bool written = file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size;
  if (written && beforeCommit) beforeCommit(file);
  // Every byte must have reached the temporary file before it replaces the
  // target. A failure is caught here, while the file still tells why: the
  // commit would forget the reason of an earlier failure.
  written = written && file.flush() && file.error() == QFileDevice::NoError && file.commit();
  if (!written) error = SaveFailureText(DiagnoseSaveFailure(path, size), file.errorString());
  return written;
}

FileSaver& FileSaver::Shared() {
  static FileSaver saver;
  return saver;
}

}  // namespace shell
