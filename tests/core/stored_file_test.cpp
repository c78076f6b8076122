#include "core/stored_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/hash.h"
#include "core/text_utils.h"
#include "core/utf8.h"
#include "sample_test.h"
#include "test_helpers.h"

namespace core {
namespace {

using core::testing::SampleStoredDocument;
using core::testing::SampleTest;
using core::testing::TempDir;

bool IsKeyLine(const std::string& line) {
  if (line.rfind("VerifyKey=", 0) != 0 || line.size() != 30) return false;
  return line.find_first_not_of("0123456789", 10) == std::string::npos;
}

TEST(TestCrypt, KeepsTheInfoBlockReadableAndEnciphersTheRest) {
  const TestDocument doc = SampleStoredDocument();
  const LineList& plain = doc.plainLines;
  const LineList& stored = doc.storedLines;

  // The information block, content key included, stands as it is.
  ASSERT_GE(stored.size(), 14u);
  for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(stored[i], plain[i]);
  EXPECT_TRUE(IsKeyLine(stored[10])) << stored[10];
  EXPECT_EQ(stored[11], "");
  EXPECT_EQ(stored[12], "[Test]");

  // One enciphered line per plain line after the block, none shorter than 20.
  ASSERT_EQ(stored.size(), 13 + (plain.size() - 12) + 1);
  for (std::size_t i = 12; i < plain.size(); ++i) {
    const std::string& line = stored[i + 1];
    const std::size_t plain_chars = utf8::CharCount(plain[i]);
    EXPECT_EQ(utf8::CharCount(line), std::max<std::size_t>(plain_chars, 20)) << plain[i];
    if (!plain[i].empty()) {
      EXPECT_NE(line, plain[i]);
    }
  }
  EXPECT_TRUE(IsKeyLine(stored.back())) << stored.back();
}

TEST(TestCrypt, ContentKeyCoversThePlainTextWithoutKeyLines) {
  const TestDocument doc = SampleStoredDocument();
  std::string content;
  for (const std::string& line : doc.plainLines)
    if (line.rfind("VerifyKey", 0) != 0) content += line;
  EXPECT_EQ(doc.plainLines[10], "VerifyKey=" + HashKey(content));

  LineList before_key(doc.storedLines.begin(), doc.storedLines.end() - 1);
  EXPECT_EQ(doc.storedLines.back(), "VerifyKey=" + HashKey(ConcatLines(before_key)));
}

TEST(TestCrypt, SameDocumentGivesTheSameBytes) {
  EXPECT_EQ(StoredFileBytes(SampleStoredDocument()), StoredFileBytes(SampleStoredDocument()));
  // Saving a document that already carries its content key changes nothing.
  TestDocument again = SampleStoredDocument();
  const std::string first = StoredFileBytes(again);
  TestCrypt(again);
  EXPECT_EQ(StoredFileBytes(again), first);
}

TEST(StoredFileBytes, Utf8WithoutMarkAndCrLf) {
  const std::string bytes = StoredFileBytes(SampleStoredDocument());
  EXPECT_EQ(bytes.rfind("[Info]\r\nFileName=zemepis\r\n", 0), 0u);
  EXPECT_TRUE(utf8::IsValid(bytes));
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
    EXPECT_EQ(bytes[at - 1], '\r');
}

TEST(TestDecrypt, GivesBackThePlainLayout) {
  TestDocument doc = SampleStoredDocument();
  const LineList plain = doc.plainLines;
  EXPECT_EQ(TestDecrypt(doc), DecryptResult::Ok);
  EXPECT_EQ(doc.plainLines, plain);
}

TEST(TestDecrypt, RefusesEveryChangedCharacter) {
  const TestDocument original = SampleStoredDocument();
  int checked = 0;
  for (std::size_t line = 0; line < original.storedLines.size(); ++line) {
    const std::string& text = original.storedLines[line];
    for (std::size_t pos = 0; pos < text.size();) {
      const utf8::Unit unit = utf8::DecodeAt(text, pos);
      // Replace one character by another one of a different kind.
      for (const char* replacement : {"x", "ž", "7"}) {
        if (text.compare(pos, unit.length, replacement) == 0) continue;
        TestDocument doc = original;
        doc.storedLines[line].replace(pos, unit.length, replacement);
        ASSERT_EQ(TestDecrypt(doc), DecryptResult::Changed) << "line " << line << " at " << pos;
        EXPECT_TRUE(doc.plainLines.empty());
        ++checked;
      }
      pos += unit.length;
    }
  }
  EXPECT_GT(checked, 1000);
}

TEST(TestDecrypt, RefusesAddedOrRemovedCharacters) {
  const TestDocument original = SampleStoredDocument();
  for (std::size_t line : {std::size_t{1}, std::size_t{13}, original.storedLines.size() - 2}) {
    TestDocument added = original;
    added.storedLines[line] += " ";
    EXPECT_EQ(TestDecrypt(added), DecryptResult::Changed) << line;
    TestDocument removed = original;
    removed.storedLines[line].pop_back();
    EXPECT_EQ(TestDecrypt(removed), DecryptResult::Changed) << line;
  }
}

TEST(TestDecrypt, EmptyLinesAtTheEndChangeNothing) {
  const TestDocument original = SampleStoredDocument();
  TestDocument reference = original;
  ASSERT_EQ(TestDecrypt(reference), DecryptResult::Ok);

  TestDocument more = original;
  more.storedLines.insert(more.storedLines.end(), 3, "");
  EXPECT_EQ(TestDecrypt(more), DecryptResult::Ok);
  EXPECT_EQ(more.plainLines, reference.plainLines);
}

struct EmptyCase {
  const char* name;
  LineList stored;
};

TEST(TestDecrypt, RefusesTextsWithoutAnyLine) {
  const EmptyCase cases[] = {{"no lines", {}}, {"one empty line", {""}}, {"empty lines", {"", "", ""}}};
  for (const EmptyCase& c : cases) {
    TestDocument doc;
    doc.plainLines = {"left from before"};
    doc.storedLines = c.stored;
    EXPECT_EQ(TestDecrypt(doc), DecryptResult::Empty) << c.name;
    EXPECT_TRUE(doc.plainLines.empty()) << c.name;
  }
}

// Stored lines whose file key is right but whose shape is not what the editor
// writes: they are read by the rules, without reading past any end.
LineList WithKey(LineList lines) {
  lines.push_back("VerifyKey=" + HashKey(ConcatLines(lines)));
  return lines;
}

struct ShapeCase {
  const char* name;
  LineList stored;  // without the key line
  LineList plain;
};

TEST(TestDecrypt, OddShapesWithAMatchingKeyDoNotBreak) {
  const ShapeCase cases[] = {
      {"key line only", {}, {"VerifyKey=" + HashKey(""), ""}},
      {"no empty line", {"[Info]", "FileName=a"}, {"[Info]", "FileName=a", "VerifyKey=" + HashKey("[Info]FileName=a"), ""}},
      {"empty line last", {"[Info]", ""}, {"[Info]", ""}},
      {"no [Test] line", {"[Info]", "", "nothing"}, {"[Info]", ""}},
      {"short info block", {"[Info]", "Name=x", "", "[Test]"}, {"[Info]", "Name=x", ""}},
  };
  for (const ShapeCase& c : cases) {
    TestDocument doc;
    doc.storedLines = WithKey(c.stored);
    EXPECT_EQ(TestDecrypt(doc), DecryptResult::Ok) << c.name;
    EXPECT_EQ(doc.plainLines, c.plain) << c.name;
  }
}

TEST(ReadTestFile, ReadsWhatWasWrittenInAnyEncoding) {
  TempDir dir;
  const TestDocument stored = SampleStoredDocument();
  const std::string bytes = StoredFileBytes(stored);

  TestDocument doc;
  EXPECT_EQ(ReadTestFile(dir.Write("a.test", bytes), doc), DecryptResult::Ok);
  EXPECT_EQ(doc.plainLines, stored.plainLines);

  // The key is computed over the decoded text, so a file that was saved again
  // as UCS-2 by another program still reads.
  std::string ucs2 = "\xFF\xFE";
  std::u32string chars;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const utf8::Unit unit = utf8::DecodeAt(bytes, pos);
    ASSERT_LT(unit.code_point, 0x10000u);
    ucs2 += static_cast<char>(unit.code_point & 0xFF);
    ucs2 += static_cast<char>(unit.code_point >> 8);
    pos += unit.length;
  }
  TestDocument from_ucs2;
  EXPECT_EQ(ReadTestFile(dir.Write("b.test", ucs2), from_ucs2), DecryptResult::Ok);
  EXPECT_EQ(from_ucs2.plainLines, stored.plainLines);
}

TEST(ReadTestFile, MissingUnreadableLargeAndEmptyFilesAreRefused) {
  TempDir dir;
  TestDocument doc;
  doc.storedLines = {"left from before"};
  doc.plainLines = {"left from before"};
  EXPECT_EQ(ReadTestFile(dir.path() / "missing.test", doc), DecryptResult::Unreadable);
  EXPECT_TRUE(doc.storedLines.empty());
  EXPECT_TRUE(doc.plainLines.empty());
  EXPECT_EQ(ReadTestFile(dir.path(), doc), DecryptResult::Unreadable);
  EXPECT_EQ(ReadTestFile(dir.Write("big.test", std::string(file_format::kMaxTestFileBytes + 1, 'a')), doc),
            DecryptResult::TooLarge);
  EXPECT_TRUE(doc.storedLines.empty());
  EXPECT_EQ(ReadTestFile(dir.Write("empty.test", ""), doc), DecryptResult::Empty);
  EXPECT_EQ(ReadTestFile(dir.Write("blank.test", "\r\n\r\n\n"), doc), DecryptResult::Empty);
  EXPECT_EQ(ReadTestFile(dir.Write("junk.test", "not a test\r\n"), doc), DecryptResult::Changed);
}

// "{", a line break folded to "|" and "}" typed in a row make "{|}", the
// cipher's own mark of a line break: the record must not come back split.
TEST(TestCrypt, ARecordHoldingTheLineBreakMarkStaysOneRecord) {
  TestDocument doc = SampleStoredDocument();
  ASSERT_EQ(TestDecrypt(doc), DecryptResult::Ok);
  TestDocument changed;
  changed.plainLines = doc.plainLines;
  std::size_t record = 0;
  for (std::size_t i = 0; i < changed.plainLines.size(); ++i)
    if (changed.plainLines[i].find("{;}") != std::string::npos) record = i;
  ASSERT_NE(record, 0u);
  changed.plainLines[record].insert(changed.plainLines[record].find("{;}") + 3, "a{|}b {|}");
  const LineList written = changed.plainLines;
  TestCrypt(changed);
  changed.plainLines.clear();
  ASSERT_EQ(TestDecrypt(changed), DecryptResult::Ok);
  ASSERT_EQ(changed.plainLines.size(), written.size());
  EXPECT_EQ(changed.plainLines[record], ReplaceAll(written[record], "{|}", "{ |}"));
  // Every other line as it was; the content key is new, as the content is.
  for (std::size_t i = 0; i < written.size(); ++i)
    if (i != record && written[i].rfind(kVerifyKeyPrefix, 0) != 0) EXPECT_EQ(changed.plainLines[i], written[i]) << i;
}

// A stored test given a piece at a time by a source that may fail part way.
class FailingSource final : public ByteSource {
 public:
  FailingSource(std::string bytes, std::size_t fail_at) : bytes_(std::move(bytes)), fail_at_(fail_at) {}
  std::optional<std::size_t> Read(char* buffer, std::size_t size) override {
    if (at_ >= fail_at_ && at_ < bytes_.size()) return std::nullopt;
    const std::size_t count = std::min({size, std::size_t{7}, bytes_.size() - at_, fail_at_ - at_});
    std::copy_n(bytes_.data() + at_, count, buffer);
    at_ += count;
    return count;
  }

 private:
  std::string bytes_;
  std::size_t fail_at_;
  std::size_t at_ = 0;
};

TEST(ReadTestFile, AReadFailingAnywhereLoadsNothing) {
  TestDocument stored = SampleStoredDocument();
  ASSERT_EQ(TestDecrypt(stored), DecryptResult::Ok);
  const std::string bytes = StoredFileBytes(stored);
  for (const std::size_t fail_at : {std::size_t{0}, std::size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
    TestDocument doc;
    FailingSource source(bytes, fail_at);
    EXPECT_EQ(ReadTestFile(source, doc), DecryptResult::Unreadable) << fail_at;
    EXPECT_TRUE(doc.storedLines.empty()) << fail_at;
    EXPECT_TRUE(doc.plainLines.empty()) << fail_at;
  }
  TestDocument doc;
  FailingSource whole(bytes, bytes.size());
  EXPECT_EQ(ReadTestFile(whole, doc), DecryptResult::Ok);
  EXPECT_EQ(doc.plainLines, stored.plainLines);
}

}  // namespace
}  // namespace core
