// Zentavo, the editor of multiple-choice practice tests.

#include <QApplication>
#include <QTimer>

#include "editor/command_line.h"
#include "editor/form_main.h"
#include "shell/browser_opener.h"
#include "shell/clock.h"
#include "shell/dialogs.h"
#include "shell/termination.h"
#include "shell/tests_folder.h"

int main(int argc, char* argv[]) {
  // Converting and checking from the command line needs no window.
  if (const std::optional<int> code = editor::RunCommandLineMode(argc, argv)) return *code;

  QApplication::setApplicationName(QStringLiteral("Zentavo"));
  QApplication::setApplicationDisplayName(QStringLiteral("Zentavo"));
  // The menu entry's name: on Wayland the desktop finds the entry and its
  // icon by it.
  QApplication::setDesktopFileName(QStringLiteral("org.example.zentavo.zentavo"));
  QApplication application(argc, argv);

  shell::MessageBoxDialogs dialogs;
  shell::DesktopBrowserOpener browser;
  // The Tests folder beside the program, or the user's own when the program
  // is installed (shell/tests_folder.h).
  const shell::TestsFolder tests = shell::FindTestsFolder(QApplication::applicationDirPath());
  editor::TFormMain FormMain(
      shell::Seams{tests.path, dialogs, browser, shell::SystemClock::Shared()});
  shell::CloseOnTerminationSignal(&FormMain);
  FormMain.show();
  // What went wrong with the tests folder is said once the window is up;
  // then the window has the keys again.
  if (!tests.problem.isEmpty()) {
    QTimer::singleShot(0, &FormMain, [&] {
      dialogs.ShowMessage(shell::MessageKind::Warning, tests.problem);
      FormMain.activateWindow();
    });
  }
  return QApplication::exec();
}
