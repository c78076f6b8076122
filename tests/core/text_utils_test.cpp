#include "core/text_utils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace core {
namespace {

struct CutCase {
  const char* delimiter;
  const char* text;
  const char* token;
  const char* rest;
};

TEST(CutToken, CutsAtTheFirstDelimiter) {
  const CutCase cases[] = {
      {"{;}", "one{;}two{;}three", "one", "two{;}three"},
      {"{;}", "no delimiter here", "no delimiter here", ""},
      {"{;}", "", "", ""},
      {"{;}", "{;}after", "", "after"},
      {"{;}", "before{;}", "before", ""},
      {" ", "Q020 1 text", "Q020", "1 text"},
      {";", ";;", "", ";"},
      {"", "text", "text", ""},
  };
  for (const CutCase& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(CutToken(c.delimiter, text), c.token) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

struct ReplaceCase {
  const char* text;
  const char* find;
  const char* replacement;
  const char* result;
};

TEST(ReplaceAll, ReplacesEveryOccurrenceOnce) {
  const ReplaceCase cases[] = {
      {"jeden||dva", "|", "\r\n", "jeden\r\n\r\ndva"},
      {"aaa", "aa", "b", "ba"},           // left to right, no overlaps
      {"abc", "b", "bb", "abbc"},         // a replacement is not searched again
      {"abc", "", "x", "abc"},            // empty pattern changes nothing
      {"", "a", "b", ""},
      {"a b c", " ", "\u00A0", "a\u00A0b\u00A0c"},
      {"line\r\nbreak", "\r\n", "{|}", "line{|}break"},
  };
  for (const ReplaceCase& c : cases) EXPECT_EQ(ReplaceAll(c.text, c.find, c.replacement), c.result);
}

TEST(TrimLeading, DropsOnlyLeadingCharsOfTheSet) {
  EXPECT_EQ(TrimLeadingChars(" \t \t", " \t"), "");
  EXPECT_EQ(TrimLeadingChars("\t  Otázky  ", " \t"), "Otázky  ");
  EXPECT_EQ(TrimLeadingChars("Otázky", " \t"), "Otázky");
  EXPECT_EQ(TrimLeadingChars("", " \t"), "");
  EXPECT_EQ(TrimLeadingSpaces("   a b "), "a b ");
  EXPECT_EQ(TrimLeadingSpaces("\t a"), "\t a");
}

TEST(UpperCaseText, MapsBothLetterTablesAndAscii) {
  EXPECT_EQ(UpperCaseText("ž ý ô ň"), "Ž Ý Ô Ň");
  EXPECT_EQ(UpperCaseText(kLowerCaseLetters), kUpperCaseLetters);
  EXPECT_EQ(UpperCaseText("abc xyz 09 ?!"), "ABC XYZ 09 ?!");
  // Letters in neither table stay as they are.
  EXPECT_EQ(UpperCaseText("à è ß ж"), "à è ß ж");
  // Capitals and stray bytes stay; the length in bytes is unchanged.
  EXPECT_EQ(UpperCaseText("ŽLTÝ\xFF"), "ŽLTÝ\xFF");
}

TEST(UpperCaseText, TablesHoldThirtyTwoLettersEach) {
  EXPECT_EQ(UpperCaseText(kLowerCaseLetters).size(), kUpperCaseLetters.size());
  EXPECT_EQ(SplitLines(kLowerCaseLetters).size(), 1u);
  // 32 two-byte letters.
  EXPECT_EQ(kLowerCaseLetters.size(), 64u);
  EXPECT_EQ(kUpperCaseLetters.size(), 64u);
}

struct FindCase {
  const char* text;
  const char* needle;
  std::size_t start;
  std::optional<std::size_t> found;
};

TEST(FindInText, SearchesFromStartThenWrapsOnce) {
  const FindCase cases[] = {
      {"prvý riadok\nslovo tu", "SLOVO", 0, 12},         // capitals find small letters
      {"Žltý kôň", "žltý KÔŇ", 0, 0},                    // Slovak capitals too
      {"slovo a potom nič", "slovo", 5, 0},              // wraps to find it before the start
      {"aaa slovo bbb slovo", "slovo", 5, 14},           // the next one after the start
      {"abc", "x", 0, std::nullopt},
      {"abc", "x", 2, std::nullopt},
      {"ťava", "ava", 99, 1},                            // a start past the end is the end
      {"· Otázky\n· Otázky", "· otázky", 1, 9},          // positions count characters
  };
  for (const FindCase& c : cases)
    EXPECT_EQ(FindInText(c.text, c.needle, c.start), c.found) << c.text << " / " << c.needle;
}

TEST(FindInText, SkipsAnOccurrenceThatStartsBeforeTheStart) {
  // The heading search starts ten characters after a contents entry, so the
  // entry itself is never found, only the heading further on.
  const std::string guide = "Obsah:\n\tOtázky\n\n· Otázky\n";
  const std::size_t entry = 8;
  EXPECT_EQ(FindInText(guide, "otázky", entry), 8u);
  EXPECT_EQ(FindInText(guide, "otázky", entry + 10), 18u);
  // Nothing after the start: the search wraps and finds the heading.
  EXPECT_EQ(FindInText(guide, "· otázky", 20), 16u);
}

TEST(FindLineBreak, FindsTheNearerOfCrAndLf) {
  EXPECT_EQ(FindLineBreak("abc"), std::string_view::npos);
  EXPECT_EQ(FindLineBreak(""), std::string_view::npos);
  EXPECT_EQ(FindLineBreak("ab\ncd\r"), 2u);
  EXPECT_EQ(FindLineBreak("ab\ncd\r", 3), 5u);
  EXPECT_EQ(FindLineBreak("ab\r\n", 0), 2u);
  EXPECT_EQ(FindLineBreak("ab\r\n", 3), 3u);
  EXPECT_EQ(FindLineBreak("ab\n", 9), std::string_view::npos);  // a start past the end
}

struct SplitCase {
  const char* text;
  LineList lines;
};

TEST(SplitLines, SplitsAsATextBox) {
  const SplitCase cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\rb\rc\r", {"a", "b", "c"}},          // only CRs
      {"\n\na\r\nb\rc", {"", "", "a", "b", "c"}},  // every kind, one after another
      {"\r", {""}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(JoinLines, CrLfAfterEveryLineAndPlainConcatenation) {
  EXPECT_EQ(JoinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
  EXPECT_EQ(JoinLinesCrLf({}), "");
  EXPECT_EQ(ConcatLines({"a", "", "bc"}), "abc");
}

}  // namespace
}  // namespace core
