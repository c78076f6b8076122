#include "editor/command_line.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "interchange/command_line.h"
#include "print/pdf_command.h"
#include "shell/clock.h"
#include "shell/platform.h"

namespace editor {

std::optional<int> RunCommandLineMode(int& argc, char** argv) {
  QStringList raw;
  for (int i = 1; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
  const bool pdf = print::IsPdfCommand(raw);
  if (!pdf && !interchange::IsCommandLine(raw)) return std::nullopt;
  shell::platform::UseParentConsole();
  if (pdf) {
    // Writing a PDF lays out text with real fonts, which takes a GUI
    // application; on Linux the offscreen platform needs no display.
    shell::platform::PrepareWindowlessGui();
    // Standard error is for the "file:line: reason" lines: Qt's own notes
    // (such as a missing runtime folder) are left out, its errors kept.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
      if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QGuiApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return print::RunPdfCommand(QCoreApplication::arguments().mid(1), out, err);
  }

  QCoreApplication application(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  const shell::Clock& clock = shell::SystemClock::Shared();
  return interchange::RunCommandLine(QCoreApplication::arguments().mid(1),
                                     interchange::Today{clock.Today(), clock.DateSeparator()}, out,
                                     err);
}

}  // namespace editor
