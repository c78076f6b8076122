#pragma once

#include <QDate>
#include <QString>

namespace editor {

// The date a save writes into the version: "DD/MM/YYYY" (two-digit day and
// month, four-digit year) with each "/" replaced by `separator`, the date
// separator of the regional settings.
QString SaveDate(const QDate& date, const QString& separator);

// The version value a save writes: the first word of the version field (the
// whole text when it has no space), then the date of the save in
// parentheses. An older date after the first word is thereby replaced.
QString VersionValue(const QString& version, const QDate& date, const QString& separator);

}  // namespace editor
