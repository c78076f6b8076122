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

// How UpdateTestFile changed a list.
struct ListChange {
  enum class Kind {
    None,      // the file is not listed and was not in the list
    Inserted,  // the file is new to the list, now at `index`
    Kept,      // the list already held the file, at `index`
    Removed,   // the file is no longer listed; it stood at `index`
  };
  Kind kind;
  qsizetype index;  // -1 for None
};

// Brings `files`, as ListTestFiles(folder) gave it, up to date for the one
// file `name` (with its extension, as TestFile::name) of `folder` after that
// file was written or deleted: the list then holds the file exactly where
// ListTestFiles would put it, or no longer holds it, and the other entries
// stay as they were. One look at the file and a binary search, instead of
// listing and sorting the whole folder again.
ListChange UpdateTestFile(QList<TestFile>& files, const QString& folder, const QString& name);

}  // namespace shell
