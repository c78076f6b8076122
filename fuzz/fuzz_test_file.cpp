// The bytes of a .test file, read the way both programs read one: through the
// file system with ReadTestFile (LoadTextFile's decoding and line splitting,
// then the key check and deciphering), and, when the key matches, through
// every reader of the plain layout. The same bytes also go through the
// decoding in memory, which must give the same lines, and through a reader
// that fails part way, which must load nothing.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <optional>
#include <string_view>

#include "core/stored_file.h"
#include "core/text_file.h"
#include "core/text_utils.h"
#include "core/utf8.h"
#include "fuzz_checks.h"

namespace {

// One in-memory file for the whole run, rewritten for every input; the
// programs open it by its path like any other file.
class MemoryFile {
 public:
  MemoryFile() : fd_(memfd_create("fuzz.test", 0)) {
    fuzz::Check(fd_ >= 0, "memfd_create");
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  const std::string& Write(std::string_view bytes) {
    fuzz::Check(ftruncate(fd_, 0) == 0, "ftruncate");
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
      fuzz::Check(n > 0, "pwrite");
      done += static_cast<std::size_t>(n);
    }
    return path_;
  }

 private:
  int fd_;
  std::string path_;
};

// The same bytes given in pieces of varying size by a source that fails
// with a read error at `fail_at` (never, when that is beyond the end).
class FlakySource final : public core::ByteSource {
 public:
  FlakySource(std::string_view bytes, std::size_t fail_at) : bytes_(bytes), fail_at_(fail_at) {}
  std::optional<std::size_t> Read(char* buffer, std::size_t size) override {
    if (at_ >= fail_at_ && at_ < bytes_.size()) return std::nullopt;
    std::size_t count = std::min({size, bytes_.size() - at_, 1 + (at_ * 7919) % 997});
    if (fail_at_ > at_) count = std::min(count, fail_at_ - at_);
    std::copy_n(bytes_.data() + at_, count, buffer);
    at_ += count;
    return count;
  }

 private:
  std::string_view bytes_;
  std::size_t fail_at_;
  std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static MemoryFile file;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Decoding: whatever the bytes, the text is valid UTF-8 and its lines hold
  // no line break; valid UTF-8 without a byte-order mark stays as it is.
  const core::DecodedText decoded = core::DecodeText(bytes);
  fuzz::Check(core::utf8::IsValid(decoded.text), "decoded text is not valid UTF-8");
  if (core::utf8::IsValid(bytes) && bytes.substr(0, 3) != "\xEF\xBB\xBF")
    fuzz::Check(decoded.encoding == core::TextEncoding::Utf8 && decoded.text == bytes,
                "valid UTF-8 was changed by decoding");
  core::LineList lines = core::SplitLines(decoded.text);
  for (const std::string& line : lines) fuzz::Check(!fuzz::HasLineBreak(line), "a split line holds a line break");

  // The file as the programs read it.
  core::TestDocument doc;
  const core::DecryptResult result = core::ReadTestFile(file.Write(bytes), doc);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  fuzz::Check(doc.storedLines == lines, "the file read differs from the bytes decoded in memory");
  fuzz::Check((result == core::DecryptResult::Empty) == lines.empty(), "Empty result and empty file disagree");
  fuzz::Check((result == core::DecryptResult::Ok) == !doc.plainLines.empty(),
              "the plain layout is filled exactly when the key matched");

  // A read that fails part way loads nothing; one that does not fail reads
  // what the file gave.
  const std::size_t fail_at = size == 0 ? 0 : (data[size - 1] * 131u) % (size + size / 4 + 1);
  FlakySource source(bytes, fail_at);
  core::TestDocument flaky;
  const core::DecryptResult flaky_result = core::ReadTestFile(source, flaky);
  if (fail_at < size) {
    fuzz::Check(flaky_result == core::DecryptResult::Unreadable, "a failed read was not reported");
    fuzz::Check(flaky.storedLines.empty() && flaky.plainLines.empty(), "a failed read loaded lines");
  } else {
    fuzz::Check(flaky_result == result && flaky.plainLines == doc.plainLines,
                "reading in pieces differs from reading the file");
  }
  if (result != core::DecryptResult::Ok) return 0;

  // The first bytes choose the confirmed answers of a run.
  std::string answers;
  for (std::size_t i = 0; i < size && i < core::kMaxQuestions; ++i)
    answers += static_cast<char>('0' + data[i] % 5);
  fuzz::ReadPlainLayout(doc, answers);
  return 0;
}
