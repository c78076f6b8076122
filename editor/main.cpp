// Zentavo, the editor of multiple-choice practice tests.

#include <QApplication>
#include <QDir>

#include "editor/command_line.h"
#include "editor/form_main.h"
#include "shell/browser_opener.h"
#include "shell/clock.h"
#include "shell/dialogs.h"
#include "shell/termination.h"

int main(int argc, char* argv[]) {
  // Converting and checking from the command line needs no window.
  if (const std::optional<int> code = editor::RunCommandLineMode(argc, argv)) return *code;

  QApplication::setApplicationName(QStringLiteral("Zentavo"));
  QApplication::setApplicationDisplayName(QStringLiteral("Zentavo"));
  QApplication application(argc, argv);

  shell::MessageBoxDialogs dialogs;
  shell::DesktopBrowserOpener browser;
  const QString testsFolder = QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("Tests"));
  editor::TFormMain FormMain(
      shell::Seams{testsFolder, dialogs, browser, shell::SystemClock::Shared()});
  shell::CloseOnTerminationSignal(&FormMain);
  FormMain.show();
  return QApplication::exec();
}
