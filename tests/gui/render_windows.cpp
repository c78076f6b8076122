// Renders both main windows as they look at start into PNG files:
//   render_windows <zentavo.png> <brovana.png>
// Meant to run with QT_QPA_PLATFORM=offscreen (scripts/render_screenshots.sh).
// The corners outside the rounded outline stay transparent.

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>

#include "editor/form_main.h"
#include "shell/browser_opener.h"
#include "shell/dialogs.h"
#include "trainer/form_main.h"

namespace {

bool Render(QWidget& window, const QString& path) {
  window.show();
  QApplication::processEvents();
  QPixmap picture(window.size());
  picture.fill(Qt::transparent);
  window.render(&picture, QPoint(), window.mask().isEmpty() ? QRegion(window.rect()) : window.mask());
  window.hide();
  return picture.save(path, "PNG");
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QTextStream err(stderr);
  if (argc != 3) {
    err << "usage: render_windows <zentavo.png> <brovana.png>\n";
    return 2;
  }
  QTemporaryDir tests;
  shell::MessageBoxDialogs dialogs;
  shell::DesktopBrowserOpener browser;

  QApplication::setApplicationDisplayName(QStringLiteral("Zentavo"));
  editor::TFormMain zentavo(shell::Seams{tests.path(), dialogs, browser});
  if (!Render(zentavo, QString::fromLocal8Bit(argv[1]))) {
    err << "could not write " << argv[1] << "\n";
    return 1;
  }
  QApplication::setApplicationDisplayName(QStringLiteral("Brovana"));
  trainer::TFormMain brovana(shell::Seams{tests.path(), dialogs, browser});
  if (!Render(brovana, QString::fromLocal8Bit(argv[2]))) {
    err << "could not write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
