#include "shell/core_bridge.h"

#include <QFile>
#include <QStringList>

namespace shell {

QString DisplayText(const std::string& text) {
  QString display = QString::fromStdString(text);
  display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return display;
}

QString DisplayLines(const std::vector<std::string>& lines) {
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) shown.append(DisplayText(line));
  return shown.join(QLatin1Char('\n'));
}

std::filesystem::path ToPath(const QString& path) {
#ifdef Q_OS_WIN
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString PathText(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
  return QString::fromStdWString(path.native());
#else
  // Bytes that are not UTF-8 show as replacement characters.
  return QString::fromUtf8(path.native().data(), static_cast<qsizetype>(path.native().size()));
#endif
}

QString ReadFailureText(core::DecryptResult result) {
  switch (result) {
    case core::DecryptResult::Ok:
      return QString();
    case core::DecryptResult::Unreadable:
      return QStringLiteral("Súbor sa nedá prečítať.");
    case core::DecryptResult::Changed:
    case core::DecryptResult::Empty:
    case core::DecryptResult::TooLarge:
      return QStringLiteral("Súbor bol zmenený");
  }
  return QStringLiteral("Súbor bol zmenený");
}

}  // namespace shell
