// Brovana, the trainer that runs multiple-choice practice tests.

#include <QApplication>
#include <QDir>

#include "shell/browser_opener.h"
#include "shell/dialogs.h"
#include "shell/termination.h"
#include "trainer/form_main.h"

int main(int argc, char* argv[]) {
  QApplication::setApplicationName(QStringLiteral("Brovana"));
  QApplication::setApplicationDisplayName(QStringLiteral("Brovana"));
  QApplication application(argc, argv);

  shell::MessageBoxDialogs dialogs;
  shell::DesktopBrowserOpener browser;
  const QString testsFolder = QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("Tests"));
  trainer::TFormMain FormMain(shell::Seams{testsFolder, dialogs, browser});
  shell::CloseOnTerminationSignal(&FormMain);
  FormMain.show();
  return QApplication::exec();
}
