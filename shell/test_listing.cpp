#include "shell/test_listing.h"

#include <algorithm>

#include <QCollator>
#include <QDir>
#include <QLocale>

namespace shell {

QStringList ListTestFiles(const QString& folder) {
  if (folder.isEmpty()) return {};
  QDir dir(folder);
  if (!dir.exists()) return {};
  // Without QDir::Hidden, hidden files are left out; the name filter ignores
  // letter case unless told otherwise.
  QStringList names = dir.entryList({QStringLiteral("*.test")}, QDir::Files, QDir::NoSort);
  QCollator collator{QLocale(QLocale::Slovak, QLocale::Slovakia)};
  collator.setNumericMode(true);
  std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
    const int order = collator.compare(a, b);
    return order != 0 ? order < 0 : a < b;  // equal to the collator: keep a fixed order
  });
  return names;
}

QString TestFilePath(const QString& folder, const QString& name) {
  return QDir::toNativeSeparators(QDir(folder).filePath(name));
}

}  // namespace shell
