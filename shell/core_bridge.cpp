#include "shell/core_bridge.h"

#include <QStringList>

#include "shell/platform.h"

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

std::filesystem::path ToPath(const QString& path) { return platform::ToPath(path); }

QString PathText(const std::filesystem::path& path) { return platform::PathText(path); }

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
