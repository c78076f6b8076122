// Brovana, the trainer that runs multiple-choice practice tests.

#include <QApplication>
#include <QTimer>

#include "shell/browser_opener.h"
#include "shell/dialogs.h"
#include "shell/termination.h"
#include "shell/tests_folder.h"
#include "trainer/form_main.h"

int main(int argc, char* argv[]) {
  QApplication::setApplicationName(QStringLiteral("Brovana"));
  QApplication::setApplicationDisplayName(QStringLiteral("Brovana"));
  // The menu entry's name: on Wayland the desktop finds the entry and its
  // icon by it.
  QApplication::setDesktopFileName(QStringLiteral("org.example.zentavo.brovana"));
  QApplication application(argc, argv);

  shell::MessageBoxDialogs dialogs;
  shell::DesktopBrowserOpener browser;
  // The Tests folder beside the program, or the user's own when the program
  // is installed (shell/tests_folder.h).
  const shell::TestsFolder tests = shell::FindTestsFolder(QApplication::applicationDirPath());
  trainer::TFormMain FormMain(shell::Seams{tests.path, dialogs, browser});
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
