#include "core/stored_file.h"

#include "core/cipher.h"
#include "core/file_format.h"
#include "core/hash.h"
#include "core/text_file.h"
#include "core/text_utils.h"
#include "core/utf8.h"

namespace core {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

std::string KeyLine(std::string_view key) { return std::string(kVerifyKeyPrefix) + "=" + std::string(key); }

// Index of the first empty line, or 0 when there is none.
std::size_t FirstEmptyLineOrZero(const LineList& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].empty()) return i;
  return 0;
}

// Appends a deciphered line; a line break that came back from "{|}" starts a
// new line, as it would in a text box.
void AddDecipheredLine(LineList& lines, std::string text) {
  if (FindLineBreak(text) == std::string::npos) {
    lines.push_back(std::move(text));
    return;
  }
  LineList parts = SplitLines(text);
  if (text.back() == '\n' || text.back() == '\r') parts.emplace_back();
  for (std::string& part : parts) lines.push_back(std::move(part));
}

}  // namespace

void TestCrypt(TestDocument& doc) {
  LineList& plain = doc.plainLines;

  // 0. Deciphering turns "{|}" into a line break, which would split the line
  // (a "{", a folded line break and a "}" typed in a row): such a line keeps
  // its place with a space after the "{".
  for (std::size_t i = FirstEmptyLineOrZero(plain) + 1; i < plain.size(); ++i) {
    if (plain[i].find("{|}") != std::string::npos) plain[i] = ReplaceAll(plain[i], "{|}", "{ |}");
  }

  // 1. The content key over every plain line except the VerifyKey lines.
  std::string content;
  for (const std::string& line : plain)
    if (!StartsWith(line, kVerifyKeyPrefix)) content += line;
  std::string content_key_line = KeyLine(HashKey(content));
  for (std::string& line : plain) {
    if (StartsWith(line, kVerifyKeyPrefix)) {
      line = content_key_line;
      break;
    }
  }

  // 2-4. The information block stays readable.
  LineList& stored = doc.storedLines;
  stored.clear();
  const std::size_t empty_index = FirstEmptyLineOrZero(plain);
  for (const std::string& line : plain) {
    if (line.empty()) break;
    stored.push_back(line);
  }
  stored.emplace_back();
  stored.emplace_back(kTestMarker);

  // 5-6. Everything after the block is padded and enciphered.
  HashSeed(content_key_line);
  for (std::size_t i = empty_index + 1; i < plain.size(); ++i) {
    constexpr auto kMinChars = static_cast<std::size_t>(file_format::kMinStoredLineLength);
    const std::string& line = plain[i];
    // A character takes at most four bytes, so only a short line can have
    // fewer characters than the minimum.
    const std::size_t chars = line.size() < 4 * kMinChars ? utf8::CharCount(line) : kMinChars;
    if (chars < kMinChars) {
      stored.push_back(EncipherText(line + std::string(kMinChars - chars, ' ')));
    } else {
      stored.push_back(EncipherText(line));
    }
  }

  // 7. The file key over all stored lines.
  stored.push_back(KeyLine(HashKey(ConcatLines(stored))));
}

DecryptResult TestDecrypt(TestDocument& doc) {
  doc.plainLines.clear();
  LineList& stored = doc.storedLines;
  while (!stored.empty() && stored.back().empty()) stored.pop_back();
  if (stored.empty()) return DecryptResult::Empty;

  // The file key over every line before the last one.
  std::string before_key;
  {
    std::size_t size = 0;
    for (std::size_t i = 0; i + 1 < stored.size(); ++i) size += stored[i].size();
    before_key.reserve(size);
    for (std::size_t i = 0; i + 1 < stored.size(); ++i) before_key += stored[i];
  }
  if (KeyLine(HashKey(before_key)) != stored.back()) return DecryptResult::Changed;

  LineList& plain = doc.plainLines;
  const std::size_t empty_index = FirstEmptyLineOrZero(stored);
  for (const std::string& line : stored) {
    if (line.empty()) break;
    plain.push_back(line);
  }
  plain.emplace_back();

  // The content-key line of the information block seeds the cipher.
  std::string content_key_line;
  for (const std::string& line : stored) {
    if (StartsWith(line, kVerifyKeyPrefix)) {
      content_key_line = line;
      break;
    }
  }
  HashSeed(content_key_line);

  // The line after the block's empty line is "[Test]"; the last is the key.
  for (std::size_t i = empty_index + 2; i + 1 < stored.size(); ++i) {
    std::string line = DecipherText(stored[i]);
    const std::size_t end = line.find_last_not_of(' ');
    line.erase(end == std::string::npos ? 0 : end + 1);
    AddDecipheredLine(plain, std::move(line));
  }
  return DecryptResult::Ok;
}

namespace {

DecryptResult DecryptRead(TextLines read, TestDocument& doc) {
  doc.plainLines.clear();
  doc.storedLines = std::move(read.lines);
  switch (read.status) {
    case ReadStatus::Ok:
      return TestDecrypt(doc);
    case ReadStatus::Unreadable:
      return DecryptResult::Unreadable;
    case ReadStatus::TooLarge:
      return DecryptResult::TooLarge;
  }
  return DecryptResult::Unreadable;
}

}  // namespace

DecryptResult ReadTestFile(const std::filesystem::path& path, TestDocument& doc, std::size_t limit) {
  return DecryptRead(LoadTextFile(path, limit), doc);
}

DecryptResult ReadTestFile(ByteSource& source, TestDocument& doc, std::size_t limit) {
  return DecryptRead(LoadTextFile(source, limit), doc);
}

std::string StoredFileBytes(const TestDocument& doc) { return JoinLinesCrLf(doc.storedLines); }

}  // namespace core
