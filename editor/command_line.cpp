#include "editor/command_line.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "interchange/command_line.h"
#include "shell/clock.h"

namespace editor {

std::optional<int> RunCommandLineMode(int& argc, char** argv) {
  QStringList raw;
  for (int i = 1; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
  if (!interchange::IsCommandLine(raw)) return std::nullopt;

  QCoreApplication application(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  const shell::Clock& clock = shell::SystemClock::Shared();
  return interchange::RunCommandLine(QCoreApplication::arguments().mid(1),
                                     interchange::Today{clock.Today(), clock.DateSeparator()}, out, err);
}

}  // namespace editor
