/*
 * Asks the system anew on each call, so a date or time change shows at once.
 */
#include "shell/clock.h"

#include <QLocale>

namespace shell {

QDate SystemClock::Today() const { return QDate::currentDate(); }

QDateTime SystemClock::Now() const { return QDateTime::currentDateTime(); }

QString SystemClock::DateSeparator() const {
  return DateSeparatorOf(QLocale::system().dateFormat(QLocale::ShortFormat));
}

Clock& SystemClock::Shared() {
  static SystemClock clock;
  return clock;
}

// For "d. M. yyyy" the scan skips the letter d and returns the first dot.
QString DateSeparatorOf(const QString& format) {
  bool quoted = false;
  for (const QChar c : format) {
    if (c == QLatin1Char('\'')) {
      // A doubled quote toggles twice, leaving the state unchanged.
      quoted = !quoted;
    } else if (!quoted && !c.isLetter() && !c.isSpace()) {
      return QString(c);
    }
  }
  return QStringLiteral("/");
}

}  // namespace shell
