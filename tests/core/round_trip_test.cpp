// Documents made by a small generator go through the whole way a test file
// goes: plain layout, enciphering, the file's bytes on disk, reading,
// deciphering and splitting into sections.

#include <gtest/gtest.h>

#include <random>

#include "core/cipher.h"
#include "core/hash.h"
#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "core/text_utils.h"
#include "sample_test.h"
#include "test_helpers.h"

namespace core {
namespace {

using core::testing::TempDir;

// Pieces that texts are made of: Slovak letters, marks, digits, tabs, "|",
// characters outside the cipher alphabet (Cyrillic, emoji, braces).
const char* const kPieces[] = {
    "a", "ž", "Ľ", "ô", "ň", "Ď", "ĺ", "Ŕ", " ", "  ", "\t", ".", ",", "?", "!", "0", "9",
    "|", "Ж", "щ", "😀", "€", "{", "}", "~", "=", "\"", "'", "slovo", "Žltý kôň", "Q020",
};

class DocumentMaker {
 public:
  explicit DocumentMaker(std::uint32_t seed) : random_(seed) {}

  std::string Text(std::size_t max_pieces) {
    std::string text;
    const std::size_t count = Below(max_pieces + 1);
    for (std::size_t i = 0; i < count; ++i) text += kPieces[Below(std::size(kPieces))];
    // Keep the cipher's own line-break mark out; it is tested on its own.
    return ReplaceAll(text, "{|}", "{ |}");
  }

  // A single-line text without the record separators.
  std::string Field(std::size_t max_pieces) {
    return ReplaceAll(ReplaceAll(Text(max_pieces), ";", ","), "{;}", "{,}");
  }

  PlainTest Test() {
    PlainTest test;
    test.info = {Field(5), Field(5), "0.0", "00110000", Field(8), Field(10), Field(12),
                 Field(20) + "\r\n" + Field(20), "Zentavo 1.0", ""};
    const std::size_t questions = 1 + Below(20);
    for (std::size_t q = 0; q < questions; ++q) {
      std::array<Answer, 4> answers;
      for (Answer& a : answers) a = {Below(2) ? "&A" : "", Field(6)};
      std::optional<int> correct;
      if (Below(5)) correct = static_cast<int>(Below(4));
      test.questions.push_back(BuildQuestionRecord(static_cast<int>(q + 1), Field(30), answers, correct));
    }
    const std::size_t grades = 4 + Below(5);
    for (std::size_t g = 0; g < grades; ++g)
      test.grades.push_back({Field(2), std::to_string(Below(21)), Field(8)});
    const std::size_t lines = Below(6);
    for (std::size_t i = 0; i < lines; ++i) test.instructions.push_back(Below(3) ? Field(60) : "");
    if (Below(2)) test.instructions.push_back(std::string(300, 'x') + Field(3));  // a long line
    return test;
  }

 private:
  std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  std::mt19937 random_;
};

// Compares two line lists and names the first line where they differ.
::testing::AssertionResult SameLines(const LineList& actual, const LineList& expected) {
  for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
    if (actual[i] != expected[i])
      return ::testing::AssertionFailure()
             << "line " << i << ": \"" << actual[i] << "\" instead of \"" << expected[i] << "\"";
  if (actual.size() != expected.size())
    return ::testing::AssertionFailure() << actual.size() << " lines instead of " << expected.size();
  return ::testing::AssertionSuccess();
}

// Enciphered lines lose their trailing spaces; the readable information block
// (up to its empty line) keeps them.
LineList WithoutTrailingSpaces(LineList lines) {
  bool in_info_block = true;
  for (std::string& line : lines) {
    if (line.empty()) in_info_block = false;
    if (in_info_block) continue;
    const std::size_t end = line.find_last_not_of(' ');
    line.erase(end == std::string::npos ? 0 : end + 1);
  }
  return lines;
}

TEST(RoundTrip, GeneratedDocumentsComeBackThroughAFile) {
  TempDir dir;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    DocumentMaker maker(seed);
    const PlainTest test = maker.Test();

    TestDocument written;
    written.plainLines = BuildPlainLayout(test);
    TestCrypt(written);
    const std::string bytes = StoredFileBytes(written);
    const auto path = dir.Write("t" + std::to_string(seed) + ".test", bytes);

    // A second save of the same document writes the same bytes.
    TestDocument again;
    again.plainLines = BuildPlainLayout(test);
    TestCrypt(again);
    ASSERT_EQ(StoredFileBytes(again), bytes) << seed;

    TestDocument read;
    ASSERT_EQ(ReadTestFile(path, read), DecryptResult::Ok) << seed;
    ASSERT_TRUE(SameLines(read.plainLines, WithoutTrailingSpaces(written.plainLines))) << seed;

    // The sections and records come apart as they were put together.
    ReadAllSections(read);
    ASSERT_EQ(read.memQuestions.size(), test.questions.size()) << seed;
    for (std::size_t q = 0; q < test.questions.size(); ++q) {
      const QuestionRecord a = ParseQuestionRecord(read.memQuestions[q]);
      const QuestionRecord b = ParseQuestionRecord(test.questions[q]);
      EXPECT_EQ(a.answers[2].text, b.answers[2].text) << seed;
      EXPECT_EQ(a.FirstCorrect(), b.FirstCorrect()) << seed;
    }
    EXPECT_EQ(read.memNorms.size(), test.grades.size() + 2) << seed;
    EXPECT_EQ(read.memInterpretations.size(), test.grades.size() + 2) << seed;
    const TestInfo info = ReadInfo(read.plainLines, FindSection(read.plainLines, "Info"));
    EXPECT_EQ(info.name, UnfoldLineBreaks(test.info.name)) << seed;
    EXPECT_EQ(info.comment, UnfoldLineBreaks(FoldLineBreaks(test.info.comment))) << seed;
    EXPECT_EQ(info.verifyKey.size(), 20u) << seed;
  }
}

TEST(RoundTrip, SampleTestReadsBackValueByValue) {
  TestDocument doc = core::testing::SampleStoredDocument();
  ASSERT_EQ(TestDecrypt(doc), DecryptResult::Ok);
  ReadAllSections(doc);
  const TestInfo info = ReadInfo(doc.plainLines, 0);
  EXPECT_EQ(info.comment, "Pre 5. ročník\r\nbez pomôcok");
  EXPECT_EQ(ParseQuestionRecord(doc.memQuestions[1]).text, "Kde leží Kriváň?\r\nVyber pohorie.");
  EXPECT_EQ(ParseQuestionRecord(doc.memQuestions[1]).FirstCorrect(), 1);
  EXPECT_EQ(doc.memInterpretations.back(), "5 Nedostatočne,\u00A0opakuj");
  EXPECT_EQ(SplitGradeRow(doc.memInterpretations.back()).second, "Nedostatočne,\u00A0opakuj");
  EXPECT_EQ(doc.memInstructions,
            (LineList{"", "Pre každú otázku vyberte jednu odpoveď.", "", "Veľa šťastia!"}));
}

TEST(RoundTrip, TrailingSpacesAreDroppedAndBraceBarBraceKeepsItsLine) {
  TestDocument doc;
  doc.plainLines = {"[Info]", "VerifyKey=", "", "[Instructions]", "text   ", "a{|}b", ""};
  TestCrypt(doc);
  ASSERT_EQ(TestDecrypt(doc), DecryptResult::Ok);
  // "{|}" is the cipher's mark of a line break: written, it gets a space
  // after its "{", so that the line comes back whole.
  EXPECT_EQ(LineList(doc.plainLines.begin() + 3, doc.plainLines.end()),
            (LineList{"[Instructions]", "text", "a{ |}b", ""}));
}

TEST(RoundTrip, ALineBreakMarkInAFileBreaksTheLineOnReading) {
  // A file of another writer, enciphered with "{|}" inside a line, as
  // TestCrypt does but without the space.
  const LineList plain = {"[Info]", "VerifyKey=", "", "[Instructions]", "a{|}b", ""};
  std::string content;
  for (const std::string& line : plain)
    if (line.rfind("VerifyKey", 0) != 0) content += line;
  const std::string keyLine = "VerifyKey=" + HashKey(content);
  TestDocument doc;
  doc.storedLines = {"[Info]", keyLine, "", "[Test]"};
  HashSeed(keyLine);
  for (std::size_t i = 3; i < plain.size(); ++i) {
    std::string line = plain[i];
    line.resize(std::max<std::size_t>(line.size(), 20), ' ');
    doc.storedLines.push_back(EncipherText(line));
  }
  doc.storedLines.push_back("VerifyKey=" + HashKey(ConcatLines(doc.storedLines)));
  ASSERT_EQ(TestDecrypt(doc), DecryptResult::Ok);
  // The mark comes back as a real line break, which starts a new line as it
  // would in a text box.
  EXPECT_EQ(LineList(doc.plainLines.begin() + 3, doc.plainLines.end()), (LineList{"[Instructions]", "a", "b", ""}));
}

}  // namespace
}  // namespace core

namespace core {
namespace {

TEST(RoundTrip, BlankLinesInsideASectionDoNotCutItShort) {
  PlainTest test = core::testing::SampleTest();
  test.instructions = {"prvý", "    ", "tretí"};
  test.grades = {{"1", "3", "Výborne"}, {"", "", ""}, {"5", "0", "Zle"}};
  TestDocument doc;
  doc.plainLines = BuildPlainLayout(test);
  TestCrypt(doc);
  ASSERT_EQ(TestDecrypt(doc), DecryptResult::Ok);
  ReadAllSections(doc);
  EXPECT_EQ(doc.memInstructions, (LineList{"prvý", "", "tretí"}));
  ASSERT_EQ(doc.memInterpretations.size(), 5u);
  EXPECT_EQ(doc.memInterpretations.back(), "5 Zle");
  EXPECT_EQ(SplitGradeRow(doc.memNorms[3]), std::make_pair(std::string("\u00A0"), std::string()));
}

}  // namespace
}  // namespace core
