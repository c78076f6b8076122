// A plain layout as it stands after deciphering, arbitrary in every line: a
// file that passed its key check can still hold anything. The lines go
// through every reader, and then through the core's writer and back: a
// layout enciphered by TestCrypt and written by StoredFileBytes must be
// accepted when read again, and must decipher to the same lines (without
// trailing spaces) whenever it has the shape the writer expects.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/stored_file.h"
#include "core/text_file.h"
#include "core/text_utils.h"
#include "fuzz_checks.h"

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

std::string WithoutTrailingSpaces(std::string line) {
  const std::size_t end = line.find_last_not_of(' ');
  line.erase(end == std::string::npos ? 0 : end + 1);
  return line;
}

// What TestDecrypt must give back for the plain layout `plain` (as TestCrypt
// left it), or nothing when the layout lacks the shape that makes that
// certain: an information block closed by an empty line and holding the
// VerifyKey line that seeds the cipher, and no "{|}" (the cipher's own line
// break mark) after it.
std::optional<core::LineList> ExpectedPlain(const core::LineList& plain) {
  std::size_t empty = 0;
  while (empty < plain.size() && !plain[empty].empty()) ++empty;
  if (empty == plain.size()) return std::nullopt;
  bool keyed = false;
  for (std::size_t i = 0; i < empty; ++i) keyed = keyed || StartsWith(plain[i], core::kVerifyKeyPrefix);
  if (!keyed) return std::nullopt;
  core::LineList expected(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(empty) + 1);
  for (std::size_t i = empty + 1; i < plain.size(); ++i) {
    if (plain[i].find("{|}") != std::string::npos) return std::nullopt;
    expected.push_back(WithoutTrailingSpaces(plain[i]));
  }
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  core::TestDocument doc;
  doc.plainLines = core::SplitLines(core::DecodeText(bytes).text);
  fuzz::ReadPlainLayout(doc, bytes.substr(0, core::kMaxQuestions));

  // Written and read again.
  core::TestCrypt(doc);
  const std::optional<core::LineList> expected = ExpectedPlain(doc.plainLines);
  const std::string stored = core::StoredFileBytes(doc);
  // A first line that begins with U+FEFF would be read as a byte-order mark.
  if (StartsWith(stored, "\xEF\xBB\xBF")) return 0;
  core::TestDocument read;
  read.storedLines = core::SplitLines(core::DecodeText(stored).text);
  fuzz::Check(read.storedLines == doc.storedLines, "stored lines changed on the way through the file's bytes");
  fuzz::Check(core::TestDecrypt(read) == core::DecryptResult::Ok, "a file written by TestCrypt was refused");
  if (expected) fuzz::Check(read.plainLines == *expected, "deciphering did not give back the plain layout");
  return 0;
}
