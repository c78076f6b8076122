// Benchmarks of the programs, offscreen, each against a floor measured in the
// same run (see ratio_report.h):
//
// - listing a tests folder of 10,000 and 100,000 files (shell::ListTestFiles
//   against listing it with std::filesystem and sorting the names as bytes),
//   the update of a listed folder after one save, and the memory a listed
//   file takes;
// - the start of each program as a process of its own up to its first
//   painted frame, against a minimal frameless Qt window started the same
//   way (bench/start_probe.cpp), also with folders of many tests;
// - the editor's save of a maximal test against writing the same bytes with
//   write, fsync and rename.
//
// The floors are written here with the C++ and POSIX libraries alone, never
// with the project's own routines.
//
//   bench_programs [Google Benchmark flags]

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/stored_file.h"
#include "core/test_document.h"
#include "ratio_report.h"
#include "sample_tests.h"
#include "shell/browser_opener.h"
#include "shell/dialogs.h"
#include "shell/seams.h"
#include "shell/test_listing.h"
#include "trainer/form_main.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kFew = 10000;
constexpr int kMany = 100000;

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

// ---- Folders of tests --------------------------------------------------------

// A folder of `count` empty .test files (the listing never reads them) with
// names of several shapes: words and numbers, capitals, Slovak letters,
// several dots, a three-byte dash, the extension in capitals.
const fs::path& Folder(int count) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
  static std::map<int, fs::path> paths;
  auto found = paths.find(count);
  if (found != paths.end()) return found->second;
  auto dir = std::make_unique<QTemporaryDir>();
  if (!dir->isValid()) std::abort();
  const fs::path path = QFile::encodeName(dir->path()).toStdString();
  const char* const shapes[] = {"zemepis_%05d.test", "Test_%05d.v2.TEST", "Čítanie %d.test", "ťažká úloha %d.test",
                                "Dejepis \xE2\x80\x93 %d.test", "matematika %d - zlomky.test", "Ôsmy ročník %d.test"};
  for (int i = 0; i < count; ++i) {
    char name[96];
    // Numbers spread over the whole range, not in the order of creation.
    const int number = static_cast<int>((static_cast<long long>(i) * 7919) % count);
    std::snprintf(name, sizeof name, shapes[i % 7], number);
    const int descriptor = ::open((path / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) std::abort();
    ::close(descriptor);
  }
  folders.emplace(count, std::move(dir));
  return paths.emplace(count, path).first->second;
}

QString FolderText(int count) { return QFile::decodeName(Folder(count).c_str()); }

const fs::path& EmptyFolder() { return Folder(0); }

// ---- Listing -----------------------------------------------------------------

// Each listing is run once before it is timed: the collator is made once
// per program, and the folder's entries are then in the kernel's caches.
void ListingShell(benchmark::State& state, int count) {
  const QString folder = FolderText(count);
  benchmark::DoNotOptimize(shell::ListTestFiles(folder));
  for (auto _ : state) benchmark::DoNotOptimize(shell::ListTestFiles(folder));
  state.counters["files"] = count;
}

// The floor: the folder listed with std::filesystem (visible plain files
// whose names end in ".test" in any letter case) and the names sorted as
// bytes.
std::vector<std::string> FloorListing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.size() < 5 || name.front() == '.') continue;
    std::string ext = name.substr(name.size() - 5);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".test" && entry.is_regular_file()) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

void ListingFloor(benchmark::State& state, int count) {
  const fs::path& folder = Folder(count);
  benchmark::DoNotOptimize(FloorListing(folder));
  for (auto _ : state) benchmark::DoNotOptimize(FloorListing(folder));
  state.counters["files"] = count;
}

// The trainer lists its folder and fills its test list when its window is
// made; ShowTestList does it again, which is measured here with the list's
// repaint.
void ListingTrainer(benchmark::State& state) {
  trainer::TFormMain window(shell::Seams{FolderText(kFew), dialogs, browser});
  ShowUntilPainted(window);
  // A tree view (a QTreeWidget is one), whichever model it shows.
  auto* list = window.findChild<QTreeView*>(QStringLiteral("tvTest"));
  if (list == nullptr) std::abort();
  for (auto _ : state) {
    window.ShowTestList();
    list->viewport()->repaint();
  }
  if (list->model()->rowCount() != kFew) state.SkipWithError("not every file was listed");
}

// After a save the editor brings its list up to date for the one file it
// wrote: a new test comes into a listed folder of 10,000, and goes again.
void ListingUpdate(benchmark::State& state) {
  const QString folder = FolderText(kFew);
  QList<shell::TestFile> files = shell::ListTestFiles(folder);
  const QString name = QStringLiteral("Nový test 5000.test");
  const fs::path path = Folder(kFew) / "Nový test 5000.test";
  bool present = false;
  for (auto _ : state) {
    state.PauseTiming();
    if (present) {
      fs::remove(path);
    } else {
      const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      ::close(descriptor);
    }
    present = !present;
    state.ResumeTiming();
    benchmark::DoNotOptimize(shell::UpdateTestFile(files, folder, name));
  }
  fs::remove(path);
  if (files.size() != kFew && files.size() != kFew + 1) state.SkipWithError("the list went wrong");
}

// The memory a listed file takes in the list that ListTestFiles gives: the
// heap in use (and the resident set) with the list held, less without it,
// per file.
struct ListMemory {
  double heapPerFile = 0;
  double residentPerFile = 0;
};

long ResidentKilobytes() {
  FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  long kilobytes = -1;
  while (std::fgets(line, sizeof line, status) != nullptr)
    if (std::sscanf(line, "VmRSS: %ld", &kilobytes) == 1) break;
  std::fclose(status);
  return kilobytes;
}

std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

ListMemory MeasureListMemory(int count) {
  const QString folder = FolderText(count);
  benchmark::DoNotOptimize(shell::ListTestFiles(folder));  // the collator and first-time allocations
  malloc_trim(0);
  const std::size_t heapBefore = HeapInUse();
  const long residentBefore = ResidentKilobytes();
  const QList<shell::TestFile> files = shell::ListTestFiles(folder);
  const std::size_t heapAfter = HeapInUse();
  const long residentAfter = ResidentKilobytes();
  if (files.size() != count) std::abort();
  return {static_cast<double>(heapAfter - heapBefore) / count,
          static_cast<double>(residentAfter - residentBefore) * 1024.0 / count};
}

// ---- Start, as processes -------------------------------------------------------

std::string ProbeFolder;  // where the start probes are, beside this program

// Runs a start probe and returns what it printed, as name-value pairs.
std::map<std::string, double> RunProbe(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int out[2];
  if (::pipe(out) != 0) std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  // The offscreen platform says for every window that it cannot shape it.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::abort();
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string printed;
  char buffer[512];
  for (ssize_t count; (count = ::read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, count);
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  std::map<std::string, double> values;
  char name[64];
  double value = 0;
  int used = 0;
  for (const char* at = printed.c_str(); std::sscanf(at, "%63s %lf%n", name, &value, &used) == 2; at += used)
    values[name] = value;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || values.count("cpu_ns") == 0) std::abort();
  return values;
}

struct Probe {
  std::string program;  // start_probe_<program>
  int files = 0;
  bool everyPageFirst = false;
};

QSize WindowSize() {
  static const QSize size = [] {
    trainer::TFormMain window(shell::Seams{QFile::decodeName(EmptyFolder().c_str()), dialogs, browser});
    return window.size();
  }();
  return size;
}

// The process's CPU time from exec to its first painted frame, as the
// benchmark's time.
void StartProcess(benchmark::State& state, Probe probe) {
  std::vector<std::string> arguments = {ProbeFolder + "/start_probe_" + probe.program, Folder(probe.files).string(),
                                        "frame"};
  if (probe.everyPageFirst) arguments.push_back("--every-page-first");
  const QSize size = WindowSize();
  arguments.insert(arguments.end(), {"--size", std::to_string(size.width()), std::to_string(size.height())});
  for (auto _ : state) state.SetIterationTime(RunProbe(arguments).at("cpu_ns") / 1e9);
}

// The memory of each program, idle after its first frame, with an empty
// folder and with 100,000 tests.
struct ProgramMemory {
  double residentEmpty = 0, residentMany = 0, peakMany = 0, heapEmpty = 0, heapMany = 0;
};

ProgramMemory MeasureProgramMemory(const std::string& program) {
  const auto run = [&](int files) {
    return RunProbe({ProbeFolder + "/start_probe_" + program, Folder(files).string(), "idle"});
  };
  const std::map<std::string, double> empty = run(0), many = run(kMany);
  return {empty.at("rss_kb") * 1024, many.at("rss_kb") * 1024, many.at("hwm_kb") * 1024, empty.at("heap_bytes"),
          many.at("heap_bytes")};
}

// ---- Save ----------------------------------------------------------------------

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
  doc.plainLines = core::BuildPlainLayout(MaximalPages());
  core::TestCrypt(doc);
  return core::StoredFileBytes(doc);
}

// The editor's write: QSaveFile, the bytes, a flush, the commit (which syncs
// the temporary file to the disk and renames it over the target).
void WriteAtomically(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0 ||
      !file.flush() || !file.commit())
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

// The floor: the same bytes written to a new file beside the target with
// write, synced with fsync, and renamed over the target.
void SaveFloor(benchmark::State& state) {
  const std::string folder = QFile::encodeName(SaveFolder().path()).toStdString();
  const std::string target = folder + "/floor.test", temporary = folder + "/floor.test.new";
  const std::string bytes = BuildAndEncipher();
  for (auto _ : state) {
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) std::abort();
    std::size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
      if (count <= 0) std::abort();
      written += static_cast<std::size_t>(count);
    }
    if (::fsync(descriptor) != 0 || ::close(descriptor) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0)
      std::abort();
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
  ProbeFolder = fs::absolute(fs::path(argv[0])).parent_path().string();
  QApplication application(argc, argv);

  const auto add = [](const std::string& name, auto function, auto... arguments) {
    return benchmark::RegisterBenchmark(name.c_str(), function, arguments...)->Unit(benchmark::kMicrosecond);
  };
  for (const int count : {kFew, kMany}) {
    const std::string files = std::to_string(count) + " files";
    add("Listing/shell::ListTestFiles, " + files, ListingShell, count);
    add("Listing/floor: std::filesystem and a byte sort, " + files, ListingFloor, count);
  }
  add("Listing/trainer test list of 10000 files", ListingTrainer)->UseRealTime();
  add("Listing/UpdateTestFile after a save, 10000 files", ListingUpdate);

  const auto process = [&](const std::string& name, Probe probe) {
    add("Start/" + name, StartProcess, probe)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  process("minimal frameless window, process", {"minimal"});
  process("Brovana, process", {"brovana"});
  process("Zentavo, process", {"zentavo"});
  process("Brovana, process, every page built first", {"brovana", 0, true});
  process("Zentavo, process, every page built first", {"zentavo", 0, true});
  for (const int count : {kFew, kMany}) {
    process("Brovana, process, " + std::to_string(count) + " files", {"brovana", count});
    process("Zentavo, process, " + std::to_string(count) + " files", {"zentavo", count});
  }

  add("Save/editor's save: build, encipher, QSaveFile", SaveWhole);
  add("Save/build and encipher", SaveBuildAndEncipher);
  add("Save/QSaveFile write", SaveAtomicWrite);
  add("Save/floor: write, fsync, rename", SaveFloor);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const std::string few = "10000 files", many = "100000 files";
  const bool complete = reporter.PrintRatios({
      {"Listing: ListTestFiles / std::filesystem and a byte sort, " + few, "Listing/shell::ListTestFiles, " + few,
       "Listing/floor: std::filesystem and a byte sort, " + few, 2, true},
      {"Listing: ListTestFiles / std::filesystem and a byte sort, " + many, "Listing/shell::ListTestFiles, " + many,
       "Listing/floor: std::filesystem and a byte sort, " + many, 2, true},
      {"Listing: 10000 files into the trainer's list / the floor", "Listing/trainer test list of 10000 files",
       "Listing/floor: std::filesystem and a byte sort, " + few, 0, true},
      {"Listing: update after a save / listing again (10000 files)", "Listing/UpdateTestFile after a save, " + few,
       "Listing/shell::ListTestFiles, " + few, 0, true},
      {"Listing: update after a save / the save's floor (write, fsync, rename)",
       "Listing/UpdateTestFile after a save, " + few, "Save/floor: write, fsync, rename", 0, true},
      {"Start, CPU: Brovana to its first frame / minimal frameless window", "Start/Brovana, process",
       "Start/minimal frameless window, process", 1.1},
      {"Start, CPU: Zentavo to its first frame / minimal frameless window", "Start/Zentavo, process",
       "Start/minimal frameless window, process", 1.1},
      {"Start, CPU: Brovana / the same with every page built first", "Start/Brovana, process",
       "Start/Brovana, process, every page built first"},
      {"Start, CPU: Zentavo / the same with every page built first", "Start/Zentavo, process",
       "Start/Zentavo, process, every page built first"},
      {"Save: the editor's save / write, fsync, rename", "Save/editor's save: build, encipher, QSaveFile",
       "Save/floor: write, fsync, rename", 1.5},
      {"Save: the editor's save / write, fsync, rename, CPU", "Save/editor's save: build, encipher, QSaveFile",
       "Save/floor: write, fsync, rename", 1.5, true},
      {"Save, part: build and encipher / write, fsync, rename", "Save/build and encipher",
       "Save/floor: write, fsync, rename"},
      {"Save, part: build and encipher / write, fsync, rename, CPU", "Save/build and encipher",
       "Save/floor: write, fsync, rename", 0, true},
      {"Save, part: QSaveFile / write, fsync, rename", "Save/QSaveFile write", "Save/floor: write, fsync, rename"},
      {"Save, part: QSaveFile / write, fsync, rename, CPU", "Save/QSaveFile write",
       "Save/floor: write, fsync, rename", 0, true},
  });

  // Growth of the listing: the time per file with 100,000 files against
  // that with 10,000 (1 is linear).
  std::printf("\nListing growth (time per file at %d files / at %d files, CPU):\n", kMany, kFew);
  for (const char* what : {"Listing/shell::ListTestFiles, ", "Listing/floor: std::filesystem and a byte sort, "}) {
    const double atFew = reporter.Seconds(what + few, true) / kFew;
    const double atMany = reporter.Seconds(what + many, true) / kMany;
    if (atFew > 0 && atMany > 0) std::printf("  %-48s %8.2f\n", what, atMany / atFew);
  }

  // Listing in the whole program: the start with a folder of tests less the
  // start with an empty one, against the floor's listing of that folder.
  std::printf("\nListing in the whole program (start with N files - start with none) / the floor, CPU:\n");
  for (const char* program : {"Brovana", "Zentavo"}) {
    const double empty = reporter.Seconds(std::string("Start/") + program + ", process");
    for (const std::string& files : {few, many}) {
      const double full = reporter.Seconds(std::string("Start/") + program + ", process, " + files);
      const double floor = reporter.Seconds("Listing/floor: std::filesystem and a byte sort, " + files, true);
      if (empty > 0 && full > 0 && floor > 0)
        std::printf("  %s, %-14s %8.2f   (%.1f ms more than with none)\n", program, files.c_str(),
                    (full - empty) / floor, (full - empty) * 1e3);
    }
  }

  // Memory: measured once, after the timings.
  if (!benchmark::GetBenchmarkFilter().empty() && benchmark::GetBenchmarkFilter() != "." &&
      benchmark::GetBenchmarkFilter() != "all") {
    return complete ? 0 : 1;
  }
  const ListMemory list = MeasureListMemory(kMany);
  std::printf("\nMemory per listed file, %d files:\n", kMany);
  std::printf("  %-72s %8.0f bytes   goal <= 300: %s\n", "ListTestFiles' list, heap in use", list.heapPerFile,
              list.heapPerFile <= 300 ? "met" : "NOT MET");
  std::printf("  %-72s %8.0f bytes\n", "ListTestFiles' list, resident set", list.residentPerFile);
  for (const char* program : {"brovana", "zentavo"}) {
    const ProgramMemory memory = MeasureProgramMemory(program);
    std::printf("  %-72s %8.0f bytes   goal <= 300: %s\n",
                (std::string(program) + ", idle after its first frame: resident set").c_str(),
                (memory.residentMany - memory.residentEmpty) / kMany,
                (memory.residentMany - memory.residentEmpty) / kMany <= 300 ? "met" : "NOT MET");
    std::printf("  %-72s %8.0f bytes\n", (std::string(program) + ", idle: heap in use").c_str(),
                (memory.heapMany - memory.heapEmpty) / kMany);
    std::printf("  %-72s %8.1f MB (%.1f MB with no tests; peak %.1f MB)\n",
                (std::string(program) + ", idle, resident set in all").c_str(), memory.residentMany / 1e6,
                memory.residentEmpty / 1e6, memory.peakMany / 1e6);
  }
  return complete ? 0 : 1;
}
