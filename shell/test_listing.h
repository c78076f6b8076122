#pragma once

#include <QString>
#include <QStringList>

namespace shell {

// The test files of a folder, as both programs list them: the names (with
// their extension, without the folder) of the plain, visible files that match
// "*.test" in any letter case, sorted alphabetically the Slovak way. A folder
// that does not exist lists as empty.
QStringList ListTestFiles(const QString& folder);

// The full path of a listed file: the folder, the platform's separator and
// the name.
QString TestFilePath(const QString& folder, const QString& name);

}  // namespace shell
