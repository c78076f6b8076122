// What the platform layer must give alike on Linux and on Windows: the
// Slovak order of the test list whatever the user's own language, Unicode
// file names, and paths shown with the system's separator. Built and run on
// both (on Windows under Wine, with an English user locale, see
// CMakeLists.txt).

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringList>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/platform.h"
#include "core/text_file.h"
#include "shell/core_bridge.h"
#include "shell/platform.h"
#include "shell/test_listing.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder whose own name has Slovak letters, removed afterwards.
class SlovakFolder {
 public:
  SlovakFolder() {
    std::random_device device;
    path_ = fs::temp_directory_path() / fs::path(u8"zentavo skúška ľščťžýáíé ");
    path_ += std::to_string(device());
    fs::create_directories(path_);
  }
  ~SlovakFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  QString Text() const { return QString::fromStdU16String(path_.u16string()); }

  fs::path Write(const QString& name, const std::string& bytes = "x") const {
    const fs::path file = path_ / fs::path(name.toStdU16String());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

 private:
  fs::path path_;
};

QStringList Names(const QList<shell::TestFile>& files) {
  QStringList names;
  for (const shell::TestFile& file : files) names.append(file.name);
  return names;
}

// The Slovak order: "č" after "c", "ch" a letter of its own after "h", marks
// that are no letter of their own ("ť", "ó") weighed after the letters,
// numbers by their value; the same on both systems.
const QStringList kSlovakOrder = {
    QStringLiteral("cesta.test"), QStringLiteral("čaj.test"),   QStringLiteral("dom.test"),
    QStringLiteral("hora.test"),  QStringLiteral("chata.test"), QStringLiteral("ťava.test"),
    QStringLiteral("tón.test"),   QStringLiteral("úloha 2.test"), QStringLiteral("úloha 10.test"),
    QStringLiteral("Žltý.test"),
};

TEST(SlovakOrder, TheListIsSortedTheSlovakWay) {
  const SlovakFolder folder;
  // Written in another order than the list's, and next to files that are
  // not listed.
  for (qsizetype i = kSlovakOrder.size() - 1; i >= 0; --i) folder.Write(kSlovakOrder[i]);
  folder.Write(QStringLiteral("poznámky.txt"));
  folder.Write(QStringLiteral(".skrytý.test"));
  fs::create_directories(folder.path() / fs::path(u8"priečinok.test"));

  const QList<shell::TestFile> files = shell::ListTestFiles(folder.Text());
  EXPECT_EQ(Names(files), kSlovakOrder);
  // Each listed file opens by the path the list keeps for it.
  for (const shell::TestFile& file : files) {
    const core::ReadBytes read = core::ReadFileBytes(file.path, 100);
    EXPECT_EQ(read.status, core::ReadStatus::Ok) << file.name.toStdString();
    EXPECT_EQ(read.bytes, "x") << file.name.toStdString();
  }
}

TEST(SlovakOrder, KeysAndComparisonsAgree) {
  // The listing sorts by the keys and places a saved file by comparing
  // names: both must give the one order.
  std::string keys;
  std::vector<std::size_t> at;
  for (const QString& name : kSlovakOrder) at.push_back(shell::platform::AppendSlovakSortKey(name, keys));
  ASSERT_TRUE(shell::platform::SlovakSortKeysUsable());
  for (std::size_t i = 0; i < at.size(); ++i) {
    for (std::size_t j = 0; j < at.size(); ++j) {
      const int byKeys = std::strcmp(keys.c_str() + at[i], keys.c_str() + at[j]);
      const int byNames = shell::platform::CompareSlovak(kSlovakOrder[i], kSlovakOrder[j]);
      const int expected = i < j ? -1 : (i == j ? 0 : 1);
      EXPECT_EQ((byKeys > 0) - (byKeys < 0), expected) << kSlovakOrder[i].toStdString() << " / " << kSlovakOrder[j].toStdString();
      EXPECT_EQ((byNames > 0) - (byNames < 0), expected) << kSlovakOrder[i].toStdString() << " / " << kSlovakOrder[j].toStdString();
    }
  }
}

TEST(SlovakOrder, ASavedFileTakesItsPlaceInTheList) {
  const SlovakFolder folder;
  for (const QString& name : kSlovakOrder)
    if (name != QStringLiteral("chata.test")) folder.Write(name);
  QList<shell::TestFile> files = shell::ListTestFiles(folder.Text());
  folder.Write(QStringLiteral("chata.test"));
  const shell::ListChange change = shell::UpdateTestFile(files, folder.Text(), QStringLiteral("chata.test"));
  EXPECT_EQ(change.kind, shell::ListChange::Kind::Inserted);
  EXPECT_EQ(change.index, 4);
  EXPECT_EQ(Names(files), kSlovakOrder);
  // A name with a folder in it is no file of this folder.
  EXPECT_EQ(shell::UpdateTestFile(files, folder.Text(), QStringLiteral("iný/chata.test")).kind,
            shell::ListChange::Kind::None);
}

TEST(Paths, UnicodeNamesOpenAndShowAsWritten) {
  const SlovakFolder folder;
  const QString name = QStringLiteral("Ďaleký východ – ľadové ťavy ŽŠČ.test");
  folder.Write(name, "obsah");
  const fs::path path = shell::ToPath(QDir(folder.Text()).filePath(name));
  const core::ReadBytes read = core::ReadFileBytes(path, 100);
  EXPECT_EQ(read.status, core::ReadStatus::Ok);
  EXPECT_EQ(read.bytes, "obsah");
  EXPECT_TRUE(core::platform::IsPlainFile(path));
  EXPECT_FALSE(core::platform::IsPlainFile(folder.path()));
  // A folder is no file to read.
  EXPECT_EQ(core::ReadFileBytes(folder.path(), 100).status, core::ReadStatus::Unreadable);
  EXPECT_EQ(core::ReadFileBytes(folder.path() / "chýba.test", 100).status, core::ReadStatus::Unreadable);
}

TEST(Paths, AreShownWithTheSystemsSeparator) {
  // Joined with "\" on Windows, "/" on Linux, however they were built.
  const QString separator = QDir::separator();
  const QString shown = shell::PathText(shell::ToPath(QStringLiteral("Testy/úlohy/zemepis.test")));
  EXPECT_EQ(shown, QStringLiteral("Testy") + separator + QStringLiteral("úlohy") + separator +
                       QStringLiteral("zemepis.test"));
  const fs::path joined = core::platform::JoinName(shell::ToPath(QStringLiteral("Testy")), "čaj.test");
  EXPECT_EQ(shell::PathText(joined), QStringLiteral("Testy") + separator + QStringLiteral("čaj.test"));
}

}  // namespace
