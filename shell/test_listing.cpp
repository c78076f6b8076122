#include "shell/test_listing.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "core/platform.h"
#include "shell/core_bridge.h"
#include "shell/platform.h"

namespace shell {

namespace {

// "*.test" in any letter case; the name is the file's own bytes.
bool HasTestExtension(std::string_view name) {
  constexpr std::string_view kExtension = ".test";
  if (name.size() < kExtension.size()) return false;
  const std::string_view end = name.substr(name.size() - kExtension.size());
  return std::equal(end.begin(), end.end(), kExtension.begin(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

// Whether a name is listed at all: visible (hidden files start with a dot)
// and ending in ".test".
bool IsTestName(std::string_view name) { return !name.empty() && name.front() != '.' && HasTestExtension(name); }

// What the user sees of a file name's bytes: PathText of the name.
QString ShownName(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The first eight bytes of a sort key as one number that orders as the
// bytes do (a key shorter than eight bytes ends in its zero byte, and the
// rest is taken as zeros).
std::uint64_t KeyPrefix(const char* key) {
  std::uint64_t prefix = 0;
  for (int i = 0; i < 8; ++i) {
    const auto byte = static_cast<unsigned char>(key[i]);
    prefix |= static_cast<std::uint64_t>(byte) << (56 - 8 * i);
    if (byte == 0) break;
  }
  return prefix;
}

// Names equal to the collator keep a fixed order: by the shown name, then by
// the bytes (two names may show alike when neither is UTF-8).
bool TieBefore(const TestFile& a, const TestFile& b) {
  if (a.name != b.name) return a.name < b.name;
  return a.path < b.path;
}

bool ListedBefore(const TestFile& a, const TestFile& b) {
  const int order = platform::CompareSlovak(a.name, b.name);
  if (order != 0) return order < 0;
  return TieBefore(a, b);
}

}  // namespace

std::filesystem::path ListedPath::Path() const {
  return folder_ != nullptr ? core::platform::JoinName(*folder_, name_) : core::platform::JoinName({}, name_);
}

QList<TestFile> ListTestFiles(const QString& folder) {
  if (folder.isEmpty()) return {};
  const auto where = std::make_shared<const std::filesystem::path>(ToPath(folder));
  std::vector<TestFile> found;
  platform::ListPlainFiles(*where, IsTestName, [&](std::string_view bytes) {
    found.push_back({ShownName(bytes), ListedPath(where, std::string(bytes))});
  });

  // Sorted by the collator's sort keys: each name is weighed once, and two
  // keys compare as bytes, in the very order the collator compares the names.
  QList<TestFile> files;
  files.reserve(static_cast<qsizetype>(found.size()));
  // Without ICU's collator (or with keys beyond what an entry can point to)
  // the names are compared one pair at a time, in the same order.
  const auto sortOneByOne = [&] {
    std::sort(found.begin(), found.end(), ListedBefore);
    for (TestFile& file : found) files.append(std::move(file));
    return files;
  };
  if (found.size() < 2 || !platform::SlovakSortKeysUsable()) return sortOneByOne();
  {
    // All keys in one block. Each entry carries its key's first eight bytes,
    // which settle most comparisons without reaching into the block, and
    // its file's place in `found`. A merge sort: it compares less often
    // than a quicksort. (No two files compare equal, so it gives the one
    // order there is.)
    struct Keyed {
      std::uint64_t prefix;
      std::uint32_t key;  // where the key starts in `keys`
      std::uint32_t at;
    };
    std::string keys;
    keys.reserve(found.size() * 48);
    std::vector<Keyed> keyed;
    keyed.reserve(found.size());
    for (std::uint32_t at = 0; at < found.size(); ++at) {
      const std::size_t key = platform::AppendSlovakSortKey(found[at].name, keys);
      if (key > UINT32_MAX) return sortOneByOne();
      keyed.push_back({0, static_cast<std::uint32_t>(key), at});
    }
    // Only now, with the block complete, may keys be pointed into.
    const char* const block = keys.data();
    for (Keyed& entry : keyed) entry.prefix = KeyPrefix(block + entry.key);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
      if (a.prefix != b.prefix) return a.prefix < b.prefix;
      // Equal first bytes: a key that ended within them equals the other.
      const int byKey = (a.prefix & 0xFF) == 0 ? 0 : std::strcmp(block + a.key + 8, block + b.key + 8);
      if (byKey != 0) return byKey < 0;
      return TieBefore(found[a.at], found[b.at]);
    });
    for (const Keyed& entry : keyed) files.append(std::move(found[entry.at]));
  }
  found = {};
  // A folder of many files leaves megabytes of freed sort keys behind.
  platform::ReleaseFreedMemory();
  return files;
}

std::filesystem::path TestFilePath(const QString& folder, const QString& name) {
  return ToPath(folder) / ToPath(name);
}

namespace {

// What a save or a deletion of the file `name` changes in `files`, worked
// out without changing it: the change, and for an insertion the new entry.
struct PlannedChange {
  ListChange change{ListChange::Kind::None, -1};
  TestFile file;
};

PlannedChange PlanUpdate(const QList<TestFile>& files, const QString& folder, const QString& name) {
  // A name with a folder in it is no file of this folder.
  const std::filesystem::path own = ToPath(name);
  if (folder.isEmpty() || own.filename() != own) return {};
  const std::string bytes = core::platform::NameBytes(own);
  // The new entry shares the folder of the others.
  std::shared_ptr<const std::filesystem::path> where;
  if (!files.isEmpty() && files.front().path.Folder() != nullptr && *files.front().path.Folder() == ToPath(folder))
    where = files.front().path.Folder();
  else
    where = std::make_shared<const std::filesystem::path>(ToPath(folder));
  TestFile file{ShownName(bytes), ListedPath(std::move(where), std::string(bytes))};

  // The entries that show this name stand together; the file is one of them
  // if the list holds it (found by its bytes: two files may show alike).
  const auto first = std::lower_bound(files.cbegin(), files.cend(), file, [](const TestFile& a, const TestFile& b) {
    const int order = platform::CompareSlovak(a.name, b.name);
    return order != 0 ? order < 0 : a.name < b.name;
  });
  auto held = first;
  while (held != files.cend() && held->name == file.name && held->path.FileName() != file.path.FileName()) ++held;
  if (held != files.cend() && held->name != file.name) held = files.cend();

  const bool listed = IsTestName(bytes) && core::platform::IsPlainFile(file.path.Path());
  if (held != files.cend()) {
    const qsizetype at = held - files.cbegin();
    return {{listed ? ListChange::Kind::Kept : ListChange::Kind::Removed, at}, {}};
  }
  if (!listed) return {};
  const qsizetype at = std::lower_bound(first, files.cend(), file, ListedBefore) - files.cbegin();
  return {{ListChange::Kind::Inserted, at}, std::move(file)};
}

void Apply(QList<TestFile>& files, PlannedChange& planned) {
  if (planned.change.kind == ListChange::Kind::Inserted) files.insert(planned.change.index, std::move(planned.file));
  if (planned.change.kind == ListChange::Kind::Removed) files.removeAt(planned.change.index);
}

}  // namespace

ListChange UpdateTestFile(QList<TestFile>& files, const QString& folder, const QString& name) {
  PlannedChange planned = PlanUpdate(files, folder, name);
  Apply(files, planned);
  return planned.change;
}

TestListModel::TestListModel(ShownText shown, QObject* parent) : QAbstractListModel(parent), shown_(shown) {}

void TestListModel::SetFiles(QList<TestFile> files) {
  beginResetModel();
  files_ = std::move(files);
  endResetModel();
}

ListChange TestListModel::Update(const QString& folder, const QString& name) {
  // The view is told of the row before and after the list changes.
  PlannedChange planned = PlanUpdate(files_, folder, name);
  const int row = static_cast<int>(planned.change.index);
  switch (planned.change.kind) {
    case ListChange::Kind::Inserted:
      beginInsertRows(QModelIndex(), row, row);
      Apply(files_, planned);
      endInsertRows();
      break;
    case ListChange::Kind::Removed:
      beginRemoveRows(QModelIndex(), row, row);
      Apply(files_, planned);
      endRemoveRows();
      break;
    case ListChange::Kind::Kept:
    case ListChange::Kind::None:
      break;
  }
  return planned.change;
}

int TestListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(files_.size());
}

QVariant TestListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= files_.size()) return {};
  if (role == Qt::DisplayRole) return shown_(files_.at(index.row()).name);
  return {};
}

}  // namespace shell
