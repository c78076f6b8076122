// The date a save writes into a test's version.

#include "editor/saving.h"

namespace editor {

QString SaveDate(const QDate& date, const QString& separator) {
  const QChar zero(QLatin1Char('0'));
  // The separator goes in after the numbers, so a "%" in it is never read as a place marker. 5
  // March 2024 with "." gives "05.03.2024".
  return QStringLiteral("%1/%2/%3")
      .arg(date.day(), 2, 10, zero)
      .arg(date.month(), 2, 10, zero)
      .arg(date.year(), 4, 10, zero)
      .replace(QLatin1Char('/'), separator);
}

QString VersionValue(const QString& version, const QDate& date, const QString& separator) {
  // "2.1 (05.03.2024)" is cut at index 3, which leaves "2.1".
  const qsizetype space = version.indexOf(QLatin1Char(' '));
  const QString firstWord = space < 0 ? version : version.left(space);
  return firstWord + QStringLiteral(" (") + SaveDate(date, separator) + QLatin1Char(')');
}

}  // namespace editor
