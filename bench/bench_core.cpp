// Benchmarks of the core: the cipher, the keys and the loading of a test,
// each against a baseline measured in the same run (see ratio_report.h).
//
//   bench_core [Google Benchmark flags]

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "core/cipher.h"
#include "core/evaluation.h"
#include "core/generator.h"
#include "core/hash.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "core/text_file.h"
#include "core/text_utils.h"
#include "core/utf8.h"
#include "ratio_report.h"
#include "sample_tests.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kSeed = 20261215;

// ---- Cipher: a long line of Slovak text, per character ---------------------

const std::string& LongLine() {
  static const std::string line = samples::Prose(10000);
  return line;
}

void CipherEncipher(benchmark::State& state) {
  const std::string& line = LongLine();
  for (auto _ : state) {
    core::SharedGenerator().Seed(kSeed);
    benchmark::DoNotOptimize(core::EncipherText(line));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(core::utf8::CharCount(line)));
}

void CipherDecipher(benchmark::State& state) {
  core::SharedGenerator().Seed(kSeed);
  const std::string enciphered = core::EncipherText(LongLine());
  for (auto _ : state) {
    core::SharedGenerator().Seed(kSeed);
    benchmark::DoNotOptimize(core::DecipherText(enciphered));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(core::utf8::CharCount(enciphered)));
}

// The floor: one draw of a freshly seeded std::mt19937 per character.
void CipherFloor(benchmark::State& state) {
  const std::size_t chars = core::utf8::CharCount(LongLine());
  for (auto _ : state) {
    std::mt19937 engine(kSeed);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < chars; ++i) sum += static_cast<std::uint32_t>(engine());
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(chars));
}

// ---- Keys: HashKey of a maximal test ----------------------------------------

// What the content key covers: the plain layout's lines joined.
const std::string& MaximalText() {
  static const std::string text = core::ConcatLines(core::BuildPlainLayout(samples::MaximalTest()));
  return text;
}

void KeysHashKey(benchmark::State& state) {
  const std::string& text = MaximalText();
  for (auto _ : state) benchmark::DoNotOptimize(core::HashKey(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void KeysByteSum(benchmark::State& state) {
  const std::string& text = MaximalText();
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (const char c : text) sum += static_cast<unsigned char>(c);
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// ---- Loading: from a .test file's bytes to the filled test document --------

class TestFiles {
 public:
  TestFiles() {
    std::random_device device;
    folder_ = fs::temp_directory_path() / ("zentavo-bench-" + std::to_string(device()));
    fs::create_directories(folder_);
  }
  ~TestFiles() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  // The maximal test, `scale` times as large, written once.
  const fs::path& File(int scale) {
    auto found = files_.find(scale);
    if (found != files_.end()) return found->second;
    const std::string bytes = core::StoredFileBytes(samples::Stored(samples::MaximalTest(scale)));
    const fs::path path = folder_ / ("maximal_x" + std::to_string(scale) + ".test");
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return files_.emplace(scale, path).first->second;
  }

 private:
  fs::path folder_;
  std::map<int, fs::path> files_;
};

TestFiles& Files() {
  static TestFiles files;
  return files;
}

// Everything the trainer does with a file before it shows the test: read,
// decode, check the key, decipher, split into sections, read the
// information, cap the questions and build the run records.
void LoadDocument(const fs::path& path) {
  core::TestDocument doc;
  // The larger files go beyond the programs' bound on a test's size; the
  // bench reads them to see how loading grows.
  if (core::ReadTestFile(path, doc, std::size_t{1} << 30) != core::DecryptResult::Ok) std::abort();
  core::ReadAllSections(doc);
  const core::TestInfo info = core::ReadInfo(doc.plainLines, core::FindSection(doc.plainLines, "Info"));
  if (doc.memQuestions.size() > core::kMaxQuestions) doc.memQuestions.resize(core::kMaxQuestions);
  const core::RunRecords run = core::BuildRunRecords(doc.memQuestions);
  benchmark::DoNotOptimize(info);
  benchmark::DoNotOptimize(run);
  benchmark::DoNotOptimize(doc);
}

void Loading(benchmark::State& state, int scale) {
  const fs::path& path = Files().File(scale);
  for (auto _ : state) LoadDocument(path);
  state.counters["bytes"] = static_cast<double>(fs::file_size(path));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
}

// ---- The floor of loading, written here without any of the project's code --

// A strict UTF-8 check written the plain way, one character at a time: the
// lead byte gives the length, the second byte's range excludes overlong
// forms, surrogates and code points above U+10FFFF, the others must be
// continuation bytes.
bool StrictUtf8(const unsigned char* bytes, std::size_t size) {
  std::size_t i = 0;
  while (i < size) {
    const unsigned char lead = bytes[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (size - i < length || bytes[i + 1] < low || bytes[i + 1] > high) return false;
    for (std::size_t k = 2; k < length; ++k)
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

// The file read whole with open, fstat, read and close into a buffer of its
// size, then checked with StrictUtf8.
void LoadingFloor(benchmark::State& state, int scale) {
  const fs::path& path = Files().File(scale);
  for (auto _ : state) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (descriptor < 0 || ::fstat(descriptor, &info) != 0) std::abort();
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t count = ::read(descriptor, bytes.data() + got, bytes.size() - got);
      if (count <= 0) std::abort();
      got += static_cast<std::size_t>(count);
    }
    ::close(descriptor);
    if (!StrictUtf8(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) std::abort();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(path));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Cipher/encipher", CipherEncipher);
  benchmark::RegisterBenchmark("Cipher/decipher", CipherDecipher);
  benchmark::RegisterBenchmark("Cipher/floor: mt19937 draws", CipherFloor);
  benchmark::RegisterBenchmark("Keys/HashKey", KeysHashKey);
  benchmark::RegisterBenchmark("Keys/byte sum", KeysByteSum);
  for (const int scale : {1, 10, 100}) {
    const std::string suffix = " x" + std::to_string(scale);
    benchmark::RegisterBenchmark(("Loading/file to document" + suffix).c_str(), Loading, scale)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Loading/floor: read(2) and a strict UTF-8 check" + suffix).c_str(), LoadingFloor,
                                 scale)
        ->Unit(benchmark::kMicrosecond);
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const bool complete = reporter.PrintRatios({
      {"Cipher: enciphering per character / one mt19937 draw", "Cipher/encipher", "Cipher/floor: mt19937 draws", 2, true},
      {"Cipher: deciphering per character / one mt19937 draw", "Cipher/decipher", "Cipher/floor: mt19937 draws", 2, true},
      {"Keys: HashKey of a maximal test / summing its bytes", "Keys/HashKey", "Keys/byte sum", 0, true},
      {"Loading: maximal file to document / read(2) and a strict UTF-8 check", "Loading/file to document x1",
       "Loading/floor: read(2) and a strict UTF-8 check x1", 2, true},
      {"Loading x10: file to document / read(2) and a strict UTF-8 check", "Loading/file to document x10",
       "Loading/floor: read(2) and a strict UTF-8 check x10", 2, true},
      {"Loading x100: file to document / read(2) and a strict UTF-8 check", "Loading/file to document x100",
       "Loading/floor: read(2) and a strict UTF-8 check x100", 2, true},
  });

  // Growth: the time of 10x and 100x the file against the time of 1x.
  std::printf("\nLoading growth (CPU time and size, each against the maximal test's):\n");
  const double base_time = reporter.Seconds("Loading/file to document x1", true);
  const double base_bytes = reporter.Counter("Loading/file to document x1", "bytes");
  for (const int scale : {1, 10, 100}) {
    const std::string name = "Loading/file to document x" + std::to_string(scale);
    const double t = reporter.Seconds(name, true), bytes = reporter.Counter(name, "bytes");
    if (base_time <= 0 || t <= 0) continue;
    std::printf("  x%-4d  size %7.2f   time %7.2f   time per byte %5.2f\n", scale, bytes / base_bytes,
                t / base_time, (t / base_time) / (bytes / base_bytes));
  }
  return complete ? 0 : 1;
}
