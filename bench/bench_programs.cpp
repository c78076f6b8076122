// Benchmarks of the programs, offscreen: listing a tests folder of 10,000
// files into the trainer's test list, starting each window up to its first
// painted frame, and saving a maximal test atomically; each against a
// baseline measured in the same run (see ratio_report.h).
//
//   bench_programs [Google Benchmark flags]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stored_file.h"
#include "core/test_document.h"
#include "editor/form_main.h"
#include "ratio_report.h"
#include "sample_tests.h"
#include "shell/browser_opener.h"
#include "shell/dialogs.h"
#include "shell/seams.h"
#include "shell/test_listing.h"
#include "trainer/form_main.h"

namespace {

namespace fs = std::filesystem;

constexpr int kListedFiles = 10000;

// No box is ever shown: every question is answered "Zrušiť".
class SilentDialogs final : public shell::Dialogs {
 public:
  void ShowMessage(shell::MessageKind, const QString&) override {}
  shell::Answer AskYesNoCancel(const QString&, const QString&) override { return shell::Answer::Cancel; }
  shell::Answer AskYesNo(const QString&, const QString&) override { return shell::Answer::No; }
  void ShowError(const QString&) override {}
  QString AskFileToOpen(const QString&, const QString&) override { return {}; }
  QString AskFileToSave(const QString&, const QString&) override { return {}; }
  bool PrintWithPreview(const QString&, const shell::PagePainter&) override { return false; }
};

class NoBrowser final : public shell::BrowserOpener {
 public:
  void Open(const QString&) override {}
};

SilentDialogs dialogs;
NoBrowser browser;

// Notes the first paint of any widget of one window.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == window_)
      painted = true;
    return false;
  }

 private:
  QWidget* window_;
};

// Shows a window and handles events until its first frame has been painted.
void ShowUntilPainted(QWidget& window) {
  PaintWatch watch(&window);
  window.show();
  for (int round = 0; !watch.painted; ++round) {
    if (round > 10000) std::abort();  // never painted: the measurement would be wrong
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

void Dispose(std::unique_ptr<QWidget>& window) {
  window.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// ---- Start ---------------------------------------------------------------

QTemporaryDir& EmptyFolder() {
  static QTemporaryDir folder;
  return folder;
}

// The start: the window made and shown up to its first painted frame. With
// `everyPageFirst`, the window builds every page before that frame
// (Complete() before show), as it did before it deferred the hidden pages,
// to compare with the start it makes.
template <typename Window, bool everyPageFirst = false>
void StartProgram(benchmark::State& state) {
  for (auto _ : state) {
    auto made = std::make_unique<Window>(shell::Seams{EmptyFolder().path(), dialogs, browser});
    if (everyPageFirst) made->Complete();
    std::unique_ptr<QWidget> window = std::move(made);
    ShowUntilPainted(*window);
    state.PauseTiming();
    Dispose(window);
    state.ResumeTiming();
  }
}

// Part of the start: the window made (Configure, Initialise and the
// controls of its first frame) but not yet shown.
template <typename Window>
void ConstructProgram(benchmark::State& state) {
  for (auto _ : state) {
    std::unique_ptr<QWidget> window =
        std::make_unique<Window>(shell::Seams{EmptyFolder().path(), dialogs, browser});
    state.PauseTiming();
    Dispose(window);
    state.ResumeTiming();
  }
}

// The baseline: a bare frameless widget of the program window's size.
template <typename Window>
void StartBareWidget(benchmark::State& state) {
  QSize size;
  {
    Window sample(shell::Seams{EmptyFolder().path(), dialogs, browser});
    size = sample.size();
  }
  for (auto _ : state) {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    window->resize(size);
    ShowUntilPainted(*window);
    state.PauseTiming();
    Dispose(window);
    state.ResumeTiming();
  }
}

// ---- Listing ---------------------------------------------------------------

QTemporaryDir& FullFolder() {
  static QTemporaryDir folder;
  static bool filled = false;
  if (!filled) {
    const std::string bytes = core::StoredFileBytes(samples::Stored(samples::SmallTest()));
    for (int i = 0; i < kListedFiles; ++i) {
      // Names of different shapes: words, numbers, several dots, capitals.
      char name[64];
      std::snprintf(name, sizeof name, i % 7 == 0 ? "Test_%05d.v2.TEST" : "zemepis_%05d.test", i);
      QFile file(folder.filePath(QString::fromLatin1(name)));
      if (!file.open(QIODevice::WriteOnly)) std::abort();
      file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    filled = true;
  }
  return folder;
}

// The trainer lists its folder and fills its test list when its window is
// made; ShowTestList does it again, which is measured here with the list's
// repaint.
void ListingTrainer(benchmark::State& state) {
  trainer::TFormMain window(shell::Seams{FullFolder().path(), dialogs, browser});
  ShowUntilPainted(window);
  auto* list = window.findChild<QTreeWidget*>(QStringLiteral("tvTest"));
  if (list == nullptr) std::abort();
  for (auto _ : state) {
    window.ShowTestList();
    list->viewport()->repaint();
  }
  if (list->topLevelItemCount() != kListedFiles) state.SkipWithError("not every file was listed");
}

void ListingShell(benchmark::State& state) {
  const QString folder = FullFolder().path();
  for (auto _ : state) benchmark::DoNotOptimize(shell::ListTestFiles(folder));
}

// The baseline: the folder listed with std::filesystem, names ending in
// ".test" in any letter case, unsorted.
void ListingFilesystem(benchmark::State& state) {
  const fs::path folder = FullFolder().path().toStdString();
  for (auto _ : state) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      std::string name = entry.path().filename().string();
      if (name.size() < 5) continue;
      std::string ext = name.substr(name.size() - 5);
      for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (ext == ".test" && entry.is_regular_file()) names.push_back(std::move(name));
    }
    benchmark::DoNotOptimize(names);
  }
}

// ---- Save ------------------------------------------------------------------

QTemporaryDir& SaveFolder() {
  static QTemporaryDir folder;
  return folder;
}

const core::PlainTest& MaximalPages() {
  static const core::PlainTest test = samples::MaximalTest();
  return test;
}

std::string BuildAndEncipher() {
  core::TestDocument doc;
  doc.memTestText = core::BuildPlainLayout(MaximalPages());
  core::TestCrypt(doc);
  return core::StoredFileBytes(doc);
}

void WriteAtomically(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0 ||
      !file.commit())
    std::abort();
}

void SaveWhole(benchmark::State& state) {
  const QString path = SaveFolder().filePath(QStringLiteral("maximal.test"));
  for (auto _ : state) WriteAtomically(path, BuildAndEncipher());
}

void SaveBuildAndEncipher(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildAndEncipher());
}

void SaveAtomicWrite(benchmark::State& state) {
  const QString path = SaveFolder().filePath(QStringLiteral("maximal.test"));
  const std::string bytes = BuildAndEncipher();
  for (auto _ : state) WriteAtomically(path, bytes);
}

// The baseline: the same bytes written over the file with a plain write.
void SavePlainWrite(benchmark::State& state) {
  const QString path = SaveFolder().filePath(QStringLiteral("plain.test"));
  const std::string bytes = BuildAndEncipher();
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0)
      std::abort();
    file.close();
  }
}

// The offscreen platform cannot shape windows and says so for every window
// made; that warning would drown the figures. Everything else goes on to
// Qt's own handler.
QtMessageHandler qtHandler = nullptr;

void QuietAboutMasks(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("window masks"))) return;
  if (qtHandler != nullptr)
    qtHandler(type, context, message);
  else
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qtHandler = qInstallMessageHandler(QuietAboutMasks);
  QApplication application(argc, argv);

  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->UseRealTime()->Unit(benchmark::kMicrosecond);
  };
  add("Listing/trainer test list of 10000 files", ListingTrainer);
  add("Listing/shell::ListTestFiles", ListingShell);
  add("Listing/std::filesystem", ListingFilesystem);
  add("Start/Brovana window", StartProgram<trainer::TFormMain>);
  add("Start/bare widget, Brovana's size", StartBareWidget<trainer::TFormMain>);
  add("Start/Brovana window, every page built first", StartProgram<trainer::TFormMain, true>);
  add("Start/Brovana window made, not shown", ConstructProgram<trainer::TFormMain>);
  add("Start/Zentavo window", StartProgram<editor::TFormMain>);
  add("Start/Zentavo window made, not shown", ConstructProgram<editor::TFormMain>);
  add("Start/bare widget, Zentavo's size", StartBareWidget<editor::TFormMain>);
  add("Start/Zentavo window, every page built first", StartProgram<editor::TFormMain, true>);
  add("Save/build, encipher, write atomically", SaveWhole);
  add("Save/build and encipher", SaveBuildAndEncipher);
  add("Save/atomic write (QSaveFile)", SaveAtomicWrite);
  add("Save/plain write", SavePlainWrite);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const bool complete = reporter.PrintRatios({
      {"Listing: 10000 files into the trainer's list / std::filesystem listing",
       "Listing/trainer test list of 10000 files", "Listing/std::filesystem"},
      {"Listing: shell::ListTestFiles alone / std::filesystem listing", "Listing/shell::ListTestFiles",
       "Listing/std::filesystem"},
      {"Start: Brovana to its first frame / bare frameless widget", "Start/Brovana window",
       "Start/bare widget, Brovana's size", 1.5},
      {"Start: Zentavo to its first frame / bare frameless widget", "Start/Zentavo window",
       "Start/bare widget, Zentavo's size", 1.5},
      {"Start: Brovana to its first frame / the same with every page built first", "Start/Brovana window",
       "Start/Brovana window, every page built first"},
      {"Start: Zentavo to its first frame / the same with every page built first", "Start/Zentavo window",
       "Start/Zentavo window, every page built first"},
      {"Start, part: Brovana's window made, not shown / bare widget", "Start/Brovana window made, not shown",
       "Start/bare widget, Brovana's size"},
      {"Start, part: Zentavo's window made, not shown / bare widget", "Start/Zentavo window made, not shown",
       "Start/bare widget, Zentavo's size"},
      {"Save: build, encipher, write atomically / plain write", "Save/build, encipher, write atomically",
       "Save/plain write"},
      {"Save, part: build and encipher / plain write", "Save/build and encipher", "Save/plain write"},
      {"Save, part: atomic write (QSaveFile) / plain write", "Save/atomic write (QSaveFile)", "Save/plain write"},
      // The wall clock of a file write waits on the kernel's writeback; the
      // CPU clock shows the work of the save itself.
      {"Save: build, encipher, write atomically / plain write", "Save/build, encipher, write atomically",
       "Save/plain write", 0, true},
      {"Save, part: build and encipher / plain write", "Save/build and encipher", "Save/plain write", 0, true},
      {"Save, part: atomic write (QSaveFile) / plain write", "Save/atomic write (QSaveFile)", "Save/plain write", 0,
       true},
  });
  return complete ? 0 : 1;
}
