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
  doc.memTestText1 = core::SplitLines(core::DecodeText(bytes).text);
  while (!doc.memTestText1.empty() && doc.memTestText1.back().empty()) doc.memTestText1.pop_back();
  const std::size_t stored_lines = doc.memTestText1.size();
  doc.memTestText1.push_back(std::string(core::kVerifyKeyPrefix) + "=" +
                             core::HashKey(core::ConcatLines(doc.memTestText1)));

  fuzz::Check(core::TestDecrypt(doc) == core::DecryptResult::Ok, "a matching key was refused");
  // The information block, its closing empty line, and at most one plain line
  // (or more, where "{|}" came back as line breaks) for every line after it.
  fuzz::Check(!doc.memTestText.empty(), "an accepted file gave no plain layout");
  fuzz::Check(doc.memTestText1.size() == stored_lines + 1, "the stored lines were changed");
  for (const std::string& line : doc.memTestText)
    fuzz::Check(!fuzz::HasLineBreak(line), "a deciphered line holds a line break");

  fuzz::ReadPlainLayout(doc, {});
  return 0;
}
