// A program's start, run as a process of its own by bench_programs: the same
// steps as the program's main() (Brovana's, Zentavo's, or those of a minimal
// frameless Qt window as the reference), up to the first painted frame. It
// then prints what the process has used and ends at once.
//
//   start_probe_<kind> TESTS_FOLDER frame|idle [--every-page-first] [--size WIDTH HEIGHT]
//
// "frame" prints the process's CPU time at its first frame (from exec on:
// loading the libraries, Qt's start-up, the window, the first paint).
// "idle" lets the program run for a moment after that frame (the deferred
// pages are built) and prints its memory: resident set, peak resident set
// and heap in use. Output: one line of "name value" pairs.

#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#if defined(PROBE_BROVANA)
#include "shell/browser_opener.h"
#include "shell/dialogs.h"
#include "shell/termination.h"
#include "trainer/form_main.h"
#elif defined(PROBE_ZENTAVO)
#include "editor/form_main.h"
#include "shell/browser_opener.h"
#include "shell/clock.h"
#include "shell/dialogs.h"
#include "shell/termination.h"
#endif

namespace {

long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(field);
  while (std::getline(status, line))
    if (line.compare(0, length, field) == 0) return std::stol(line.substr(length + 1));
  return -1;
}

[[noreturn]] void ReportAndEnd(bool memory) {
  timespec cpu{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  std::printf("cpu_ns %lld", static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
  if (memory) {
    const struct mallinfo2 heap = mallinfo2();
    std::printf(" rss_kb %ld hwm_kb %ld heap_bytes %zu", StatusKilobytes("VmRSS:"), StatusKilobytes("VmHWM:"),
                heap.uordblks + heap.hblkhd);
  }
  std::printf("\n");
  std::fflush(stdout);
  _exit(0);
}

// Notes the first paint of any widget and reports once that whole frame has
// been painted: the report is queued behind the paint.
class FirstFrame : public QObject {
 public:
  explicit FirstFrame(bool idle) : idle_(idle) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
      seen_ = true;
      if (idle_) {
        // A moment for what the programs build after their first frame.
        QTimer::singleShot(400, [] { ReportAndEnd(true); });
      } else {
        QTimer::singleShot(0, [] { ReportAndEnd(false); });
      }
    }
    return false;
  }

 private:
  bool idle_;
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TESTS_FOLDER frame|idle [--every-page-first] [--size WIDTH HEIGHT]\n", argv[0]);
    return 2;
  }
  const QString testsFolder = QString::fromLocal8Bit(argv[1]);
  const bool idle = std::strcmp(argv[2], "idle") == 0;
  bool everyPageFirst = false;
  int width = 800, height = 600;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--every-page-first") == 0) everyPageFirst = true;
    if (std::strcmp(argv[i], "--size") == 0 && i + 2 < argc) {
      width = std::atoi(argv[i + 1]);
      height = std::atoi(argv[i + 2]);
    }
  }
  // Qt's own arguments would not be these.
  int qtArgc = 1;

#if defined(PROBE_BROVANA)
  QApplication::setApplicationName(QStringLiteral("Brovana"));
  QApplication::setApplicationDisplayName(QStringLiteral("Brovana"));
  QApplication application(qtArgc, argv);
  FirstFrame watch(idle);
  shell::MessageBoxDialogs dialogs;
  shell::DesktopBrowserOpener browser;
  trainer::TFormMain FormMain(shell::Seams{testsFolder, dialogs, browser});
  shell::CloseOnTerminationSignal(&FormMain);
  if (everyPageFirst) FormMain.Complete();
  FormMain.show();
  (void)width, (void)height;
#elif defined(PROBE_ZENTAVO)
  QApplication::setApplicationName(QStringLiteral("Zentavo"));
  QApplication::setApplicationDisplayName(QStringLiteral("Zentavo"));
  QApplication application(qtArgc, argv);
  FirstFrame watch(idle);
  shell::MessageBoxDialogs dialogs;
  shell::DesktopBrowserOpener browser;
  editor::TFormMain FormMain(shell::Seams{testsFolder, dialogs, browser, shell::SystemClock::Shared()});
  shell::CloseOnTerminationSignal(&FormMain);
  if (everyPageFirst) FormMain.Complete();
  FormMain.show();
  (void)width, (void)height;
#else
  // The reference: a frameless window of the programs' size that paints
  // nothing but its background.
  QApplication::setApplicationName(QStringLiteral("Minimal"));
  QApplication::setApplicationDisplayName(QStringLiteral("Minimal"));
  QApplication application(qtArgc, argv);
  FirstFrame watch(idle);
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.resize(width, height);
  window.show();
  (void)testsFolder, (void)everyPageFirst;
#endif
  return QApplication::exec();
}
