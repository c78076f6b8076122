#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace shell {

// Today's date and the date separator of the regional settings, which the
// editor writes into a test's version when it saves it, and the time now,
// which the trainer prints with a run's results. Tests pass a clock with a
// fixed date, time and separator.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDate Today() const = 0;
  // The local date and time.
  virtual QDateTime Now() const = 0;
  // The character the regional settings put between day, month and year.
  virtual QString DateSeparator() const = 0;
};

// The real clock: the local date and the separator of the system locale's
// short date format.
class SystemClock final : public Clock {
 public:
  QDate Today() const override;
  QDateTime Now() const override;
  QString DateSeparator() const override;

  // The one system clock of the process.
  static Clock& Shared();
};

// The separator of a date format such as "d. M. yyyy" or "MM/dd/yy": its
// first character that is neither a letter, nor white space, nor part of a
// quoted literal. A format without one gives "/".
QString DateSeparatorOf(const QString& format);

}  // namespace shell
