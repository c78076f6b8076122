// Stored lines that carry a matching file key: the bytes are decoded and split
// as a file's are, the key that fits them is appended as the last line, and
// so every input reaches the deciphering and then the readers of the plain
// layout, which a file with a random key line almost never does.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/hash.h"
#include "core/stored_file.h"
#include "core/text_file.h"
#include "core/text_utils.h"
#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  core::TestDocument doc;
  doc.storedLines = core::SplitLines(core::DecodeText(bytes).text);
  while (!doc.storedLines.empty() && doc.storedLines.back().empty()) doc.storedLines.pop_back();
  const std::size_t stored_lines = doc.storedLines.size();
  doc.storedLines.push_back(std::string(core::kVerifyKeyPrefix) + "=" +
                             core::HashKey(core::ConcatLines(doc.storedLines)));

  fuzz::Check(core::TestDecrypt(doc) == core::DecryptResult::Ok, "a matching key was refused");
  // The information block, its closing empty line, and at most one plain line
  // (or more, where "{|}" came back as line breaks) for every line after it.
  fuzz::Check(!doc.plainLines.empty(), "an accepted file gave no plain layout");
  fuzz::Check(doc.storedLines.size() == stored_lines + 1, "the stored lines were changed");
  for (const std::string& line : doc.plainLines)
    fuzz::Check(!fuzz::HasLineBreak(line), "a deciphered line holds a line break");

  fuzz::ReadPlainLayout(doc, {});
  return 0;
}
