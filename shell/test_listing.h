#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>

namespace shell {

// Where a listed file is: its folder, which all the files of one listing
// share, and the bytes of its name. It is the file's full path wherever one
// is wanted (it converts to std::filesystem::path), in a fraction of the
// memory of a path held for each file: a std::filesystem::path also keeps
// each of its components apart, some hundreds of bytes for a file in a
// tests folder, and a folder may hold a hundred thousand tests.
class ListedPath {
 public:
  ListedPath() = default;
  ListedPath(std::shared_ptr<const std::filesystem::path> folder, std::string name)
      : folder_(std::move(folder)), name_(std::move(name)) {}

  // The full path: the folder, a separator unless the folder ends with one,
  // and the name.
  std::filesystem::path Path() const;
  operator std::filesystem::path() const { return Path(); }
  // The bytes of the file's name.
  const std::string& FileName() const { return name_; }
  const std::shared_ptr<const std::filesystem::path>& Folder() const { return folder_; }

  // Compared as the full paths compare (in one folder, by the names).
  friend bool operator==(const ListedPath& a, const ListedPath& b) {
    return a.folder_ == b.folder_ ? a.name_ == b.name_ : a.Path() == b.Path();
  }
  friend bool operator<(const ListedPath& a, const ListedPath& b) {
    return a.folder_ == b.folder_ ? a.name_ < b.name_ : a.Path() < b.Path();
  }

 private:
  std::shared_ptr<const std::filesystem::path> folder_;
  std::string name_;
};

// One listed test file: the name the user sees (with its extension, without
// the folder) and where the file is, which keeps the bytes of a name that is
// not UTF-8.
struct TestFile {
  QString name;
  ListedPath path;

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

// The test list's rows for a view (a QTreeView used as a flat list): one row
// per listed file, in the list's order, showing what `shown` makes of the
// file's name. Nothing is kept per row but the TestFile itself, and a row's
// text is made when the view asks for it: a QTreeWidgetItem per file takes
// some 450 bytes more, and a folder may hold a hundred thousand tests.
class TestListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using ShownText = QString (*)(const QString& fileName);
  explicit TestListModel(ShownText shown, QObject* parent = nullptr);

  // The whole list, as ListTestFiles gives it (the view starts afresh).
  void SetFiles(QList<TestFile> files);
  const QList<TestFile>& Files() const { return files_; }
  // UpdateTestFile on the list, with the one row it adds or removes told to
  // the view.
  ListChange Update(const QString& folder, const QString& name);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  ShownText shown_;
  QList<TestFile> files_;
};

}  // namespace shell
