// Renders both main windows into PNG files for the README:
//   render_windows <output folder> [tests folder]
// zentavo.png and brovana.png show the windows as they start (listing the
// tests folder, e.g. the sample tests); zentavo-questions.png shows the
// first listed test open on the editor's question page, brovana-question.png
// a run of it in the trainer with an answer chosen, brovana-results.png its
// results. Meant to run with QT_QPA_PLATFORM=offscreen
// (scripts/render_screenshots.sh). The corners outside the rounded outline
// stay transparent.

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include "editor/form_main.h"
#include "shell/browser_opener.h"
#include "shell/dialogs.h"
#include "shell/test_list_column.h"
#include "trainer/form_main.h"

namespace {

bool Render(QWidget& window, const QString& path) {
  QApplication::processEvents();
  QPixmap picture(window.size());
  picture.fill(Qt::transparent);
  window.render(&picture, QPoint(), window.mask().isEmpty() ? QRegion(window.rect()) : window.mask());
  return picture.save(path, "PNG");
}

// Presses and releases a key where the focus is, as the keyboard does.
void Key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus != nullptr ? focus : &window, key, modifiers);
}

// Opens the first test of the window's list with Enter.
bool OpenFirstTest(QWidget& window) {
  auto* list = window.findChild<shell::TestListView*>(QStringLiteral("tvTest"));
  if (list == nullptr || list->Rows() == 0) return false;
  list->setFocus();
  list->SelectRow(0);
  Key(window, Qt::Key_Return);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QTextStream err(stderr);
  if (argc != 2 && argc != 3) {
    err << "usage: render_windows <output folder> [tests folder]\n";
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  QTemporaryDir empty;
  const QString tests = argc == 3 ? QString::fromLocal8Bit(argv[2]) : empty.path();
  shell::MessageBoxDialogs dialogs;
  shell::DesktopBrowserOpener browser;
  bool ok = true;
  const auto render = [&](QWidget& window, const char* name) {
    if (!Render(window, out.filePath(QString::fromLatin1(name)))) {
      err << "could not write " << out.filePath(QString::fromLatin1(name)) << "\n";
      ok = false;
    }
  };

  QApplication::setApplicationDisplayName(QStringLiteral("Zentavo"));
  editor::TFormMain zentavo(shell::Seams{tests, dialogs, browser});
  zentavo.show();
  if (!QTest::qWaitForWindowActive(&zentavo) || !QTest::qWaitFor([&] { return zentavo.Completed(); })) {
    err << "the Zentavo window did not come up\n";
    return 1;
  }
  render(zentavo, "zentavo.png");
  if (OpenFirstTest(zentavo)) {
    Key(zentavo, Qt::Key_F5);
    render(zentavo, "zentavo-questions.png");
  }
  zentavo.hide();

  QApplication::setApplicationDisplayName(QStringLiteral("Brovana"));
  trainer::TFormMain brovana(shell::Seams{tests, dialogs, browser});
  brovana.show();
  if (!QTest::qWaitForWindowActive(&brovana) || !QTest::qWaitFor([&] { return brovana.Completed(); })) {
    err << "the Brovana window did not come up\n";
    return 1;
  }
  render(brovana, "brovana.png");
  if (OpenFirstTest(brovana)) {
    Key(brovana, Qt::Key_F9);
    Key(brovana, Qt::Key_B);
    render(brovana, "brovana-question.png");
    // Answer every question with B, then show the results.
    for (int i = 0; i < 20 && brovana.findChild<QWidget*>(QStringLiteral("pnlEvaluation"))->isHidden(); ++i) {
      Key(brovana, Qt::Key_B);
      Key(brovana, Qt::Key_Return);
    }
    render(brovana, "brovana-results.png");
  }
  return ok ? 0 : 1;
}
