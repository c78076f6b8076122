#pragma once

// The editor's command-line mode: converting question banks and checking
// tests, with no window. Messages about files go to standard error as
// "file:line: reason" (line 0 when the reason concerns the whole file).
//
//   Zentavo --convert INPUT OUTPUT [--from F] [--to F] [--name TEXT] [--author TEXT]
//   Zentavo --check FILE...
//   Zentavo --help | --version
//
// Exit codes: 0 everything done as asked, 1 something was skipped, changed,
// invalid or could not be read or written, 2 the command itself is wrong.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace interchange {

inline constexpr int kExitOk = 0;
inline constexpr int kExitProblems = 1;
inline constexpr int kExitUsage = 2;

// Today as a written test records it: the date and the date separator of
// the regional settings.
struct Today {
  QDate date;
  QString separator;
};

// Whether the arguments (without the program's name) ask for the
// command-line mode: any of its options is among them.
bool IsCommandLine(const QStringList& arguments);

// Runs the command-line mode on the arguments (without the program's name)
// and returns the exit code.
int RunCommandLine(const QStringList& arguments, const Today& today, QTextStream& out, QTextStream& err);

}  // namespace interchange
