#pragma once

#include <QList>
#include <QString>
#include <filesystem>

namespace shell {

// One listed test file: the name the user sees (with its extension, without
// the folder) and the file's real path, which keeps the bytes of a name that
// is not UTF-8.
struct TestFile {
  QString name;
  std::filesystem::path path;

  friend bool operator==(const TestFile&, const TestFile&) = default;
};

// The test files of a folder, as both programs list them: the plain, visible
// files (a symbolic link counts as the file it leads to) whose names end in
// ".test" in any letter case, sorted alphabetically the Slovak way. A name
// that is not valid UTF-8 is listed too, shown with replacement characters.
// A folder that does not exist or cannot be read lists as empty.
QList<TestFile> ListTestFiles(const QString& folder);

// The full path of the file `name` in `folder`.
std::filesystem::path TestFilePath(const QString& folder, const QString& name);

}  // namespace shell
