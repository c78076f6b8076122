/*
 * Turns UTF-8 document texts into widget texts, one by one or as a joined list.
 */
#include "shell/display_text.h"

#include <QStringList>

namespace shell {

QString DisplayText(const std::string& text) {
  QString display = QString::fromStdString(text);
  // Just the pair is replaced; a lone CR or LF stays as it is.
  display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return display;
}

QString DisplayLines(const std::vector<std::string>& lines) {
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) shown.append(DisplayText(line));
  return shown.join(QLatin1Char('\n'));
}

}  // namespace shell
