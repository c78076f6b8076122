#include "shell/test_listing.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <string_view>
#include <system_error>

#include "shell/core_bridge.h"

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

}  // namespace

QList<TestFile> ListTestFiles(const QString& folder) {
  if (folder.isEmpty()) return {};
  QList<TestFile> files;
  std::error_code error;
  std::filesystem::directory_iterator entries(ToPath(folder), error);
  if (error) return {};
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::filesystem::path name = entry.path().filename();
    const std::string_view bytes = name.native();
    // Hidden files start with a dot; a symbolic link counts as its target,
    // and one that leads nowhere is not listed.
    if (bytes.empty() || bytes.front() == '.' || !HasTestExtension(bytes)) continue;
    std::error_code kind;
    if (!entry.is_regular_file(kind)) continue;
    files.append({PathText(name), entry.path()});
  }

  QCollator collator{QLocale(QLocale::Slovak, QLocale::Slovakia)};
  collator.setNumericMode(true);
  std::sort(files.begin(), files.end(), [&](const TestFile& a, const TestFile& b) {
    const int order = collator.compare(a.name, b.name);
    if (order != 0) return order < 0;
    // Equal to the collator: keep a fixed order, by the shown name, then by
    // the bytes (two names may show alike when neither is UTF-8).
    if (a.name != b.name) return a.name < b.name;
    return a.path < b.path;
  });
  return files;
}

std::filesystem::path TestFilePath(const QString& folder, const QString& name) {
  return ToPath(folder) / ToPath(name);
}

}  // namespace shell
