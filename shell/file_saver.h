#pragma once

#include <QString>
#include <functional>
#include <string>

class QSaveFile;

namespace shell {

// Writes a file whole or not at all: the bytes go to a temporary file beside
// the target, which replaces the target only once it is complete, so a
// failed write leaves the old file as it was. A folder on the way that does
// not exist yet is made. QtCore only: the editor's session writes through it.
class FileSaver {
 public:
  // False when the file could not be written; `error` then says why, the
  // cause in Slovak first, then the system's own words.
  bool Save(const QString& path, const std::string& bytes, QString& error) const;

  // Runs between writing the bytes and putting the file in place. Empty in
  // the programs; tests make a write fail there, as a full disk would.
  std::function<void(QSaveFile&)> beforeCommit;

  // The one saver of the process, without a hook.
  static FileSaver& Shared();
};

}  // namespace shell
