/*
 * Checks the plain line-list layout of a test in both directions: sections and values are looked
 * up in a fixed sample, and a layout is built from a PlainTest and split again. A bracketed name
 * opens a section and the first empty line closes it, so an empty line within a section's text has
 * to travel as a lone "|". The last test joins the halves: BuildPlainLayout fills plainLines, then
 * ReadAllSections spreads them over the document's lists.
 */
#include "core/test_document.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// Tests address this list by index, so an added or removed line shifts the expected 0, 17 and 27
// and the row numbers given to InfoValue. Three rows hold edge cases: "Name=a=b" has two equals
// signs, "Comment" has none and "VerifyKey=" has no value.
const LineList kPlain = {
    "[Info]",
    "FileName=zemepis",
    "Version=1.0 (15/12/2026)",
    "IDT=0.0",
    "Type=00110000",
    "Author=Ján Novák",
    "Name=a=b",
    "Description=Hory|a rieky",
    "Comment",
    "Verified=Zentavo 1.0",
    "VerifyKey=",
    "",
    "[Questions]",
    "Q020 1 Otázka{;}&A a;&B b;&C c;&D d;{;}1;0;0;0;{;}",
    "",
    "[Factors]",
    "",
    "[Norms]",
    ";N00 Basic Norm",
    "N00 S",
    "1 10",
    "",
    "[Interpretations]",
    ";N00 Basic Norm",
    "N00 S",
    "1 Veľmi\u00A0dobre",
    "",
    "[Instructions]",
    "",
};

struct SectionCase {
  LineList text;
  const char* name;
  int index;
};

// The match is a prefix test that minds case: "[Info] and more" counts, while a leading space,
// missing brackets or "[info]" do not.
TEST(FindSection, MatchesTheBracketedNameAtTheLineStart) {
  const SectionCase cases[] = {
      {kPlain, "Info", 0},
      {kPlain, "Norms", 17},
      {kPlain, "Instructions", 27},
      {{"x", "[Info] and more"}, "Info", 1},
      {{"Info", " [Info]", "[info]"}, "Info", -1},
      {{}, "Info", -1},
      {{"[Norms]", "[Norms]"}, "Norms", 0},  // the first one wins
  };
  for (const SectionCase& c : cases) EXPECT_EQ(FindSection(c.text, c.name), c.index) << c.name;
}

TEST(FindNorm, FindsTheHeaderNotTheComment) {
  EXPECT_EQ(FindNorm({";N00 Basic Norm", "N00 S", "1 10"}, "N00"), 1);
  EXPECT_EQ(FindNorm({";N00 Basic Norm"}, "N00"), -1);
  EXPECT_EQ(FindNorm({}, "N00"), -1);
}

struct ReadCase {
  LineList text;
  const char* name;
  LineList body;
};

TEST(ReadSection, ReadsTheBodyUpToTheFirstEmptyLine) {
  const ReadCase cases[] = {
      {kPlain, "Norms", {";N00 Basic Norm", "N00 S", "1 10"}},
      {kPlain, "Factors", {}},
      {kPlain, "Instructions", {}},
      {{"[Instructions]", "Prvý", "|", "Tretí", "a|b", ""}, "Instructions", {"Prvý", "", "Tretí", "a|b"}},
      {{"[Questions]", "q1", "q2"}, "Questions", {"q1", "q2"}},  // runs to the end
      {{"[Info]", "x"}, "Norms", {}},
  };
  for (const ReadCase& c : cases) {
    // A filled target shows that ReadSection drops the old content, even when the section is empty
    // or missing.
    LineList target = {"left over"};
    ReadSection(c.text, c.name, target);
    EXPECT_EQ(target, c.body) << c.name;
  }
}

TEST(InfoValue, TakesEverythingAfterTheFirstEqualsSign) {
  EXPECT_EQ(InfoValue(kPlain, 1), "zemepis");
  EXPECT_EQ(InfoValue(kPlain, 6), "a=b");
  EXPECT_EQ(InfoValue(kPlain, 7), "Hory\r\na rieky");
  EXPECT_EQ(InfoValue(kPlain, 8), "");   // no "=" at all
  EXPECT_EQ(InfoValue(kPlain, 10), "");  // empty value
  EXPECT_EQ(InfoValue(kPlain, -1), "");
  EXPECT_EQ(InfoValue(kPlain, 1000), "");
}

TEST(ReadInfo, TakesTenValuesByPosition) {
  const TestInfo info = ReadInfo(kPlain, FindSection(kPlain, "Info"));
  EXPECT_EQ(info.fileName, "zemepis");
  EXPECT_EQ(info.version, "1.0 (15/12/2026)");
  EXPECT_EQ(info.idt, "0.0");
  EXPECT_EQ(info.type, "00110000");
  EXPECT_EQ(info.author, "Ján Novák");
  EXPECT_EQ(info.name, "a=b");
  EXPECT_EQ(info.description, "Hory\r\na rieky");
  EXPECT_EQ(info.comment, "");
  EXPECT_EQ(info.verified, "Zentavo 1.0");
  EXPECT_EQ(info.verifyKey, "");

  // Too few lines after "[Info]": the missing values are empty.
  const TestInfo short_info = ReadInfo({"[Info]", "FileName=a"}, 0);
  EXPECT_EQ(short_info.fileName, "a");
  EXPECT_EQ(short_info.verifyKey, "");
}

TEST(Folding, LineBreaksAndGradeRows) {
  EXPECT_EQ(FoldLineBreaks("a\r\nb"), "a|b");
  // CR LF counts as one break and gives one bar, not two. Unfolding writes CR LF for each bar, so
  // a lone LF or CR does not come back as it was.
  EXPECT_EQ(FoldLineBreaks("a\nb\rc\r\n"), "a|b|c|");  // no break survives on a line
  EXPECT_EQ(UnfoldLineBreaks("a||b"), "a\r\n\r\nb");

  // The first plain space parts the two columns, so spaces within a column become no-break spaces.
  // SplitGradeRow can then cut at that plain space, and it leaves the no-break ones as they are.
  EXPECT_EQ(GradeRow("4-", "Veľmi dobre"), "4- Veľmi\u00A0dobre");
  EXPECT_EQ(GradeRow("nie dost", "3"), "nie\u00A0dost 3");
  EXPECT_EQ(GradeRow("", "3"), " 3");
  EXPECT_EQ(GradeRow("", ""), "\u00A0 ");  // never a blank row
  EXPECT_EQ(SplitGradeRow("4- Veľmi\u00A0dobre"), std::make_pair(std::string("4-"), std::string("Veľmi\u00A0dobre")));
  EXPECT_EQ(SplitGradeRow("osamote"), std::make_pair(std::string("osamote"), std::string()));
}

TEST(BuildPlainLayout, WritesEverySectionInOrder) {
  PlainTest test;
  test.info = {"zemepis", "1.0 (15/12/2026)", "0.0", "00110000", "Ján", "Hory", "Popis",
               "prvý\r\ndruhý", "Zentavo 1.0", ""};
  test.questions = {"Q020 1 {;} ; ; ; ;{;}0;0;0;0;{;}"};
  // Each grade feeds two sections: {"1", "10", "Výborne"} gives "1 10" under Norms and "1 Výborne"
  // under Interpretations.
  test.grades = {{"1", "10", "Výborne"}, {"5", "4", "Nedostatočne, treba sa učiť"}};
  test.instructions = {"", "Vyberte správnu odpoveď."};

  const LineList expected = {
      "[Info]", "FileName=zemepis", "Version=1.0 (15/12/2026)", "IDT=0.0", "Type=00110000",
      "Author=Ján", "Name=Hory", "Description=Popis", "Comment=prvý|druhý",
      "Verified=Zentavo 1.0", "VerifyKey=", "",
      "[Questions]", "Q020 1 {;} ; ; ; ;{;}0;0;0;0;{;}", "",
      "[Factors]", "",
      "[Norms]", ";N00 Basic Norm", "N00 S", "1 10", "5 4", "",
      "[Interpretations]", ";N00 Basic Norm", "N00 S", "1 Výborne",
      "5 Nedostatočne,\u00A0treba\u00A0sa\u00A0učiť", "",
      "[Instructions]", "|", "Vyberte správnu odpoveď.", "",
  };
  EXPECT_EQ(BuildPlainLayout(test), expected);
}

TEST(ReadAllSections, SplitsABuiltLayoutBackIntoItsLists) {
  PlainTest test;
  test.info.name = "Test";
  test.questions = {"q1", "q2"};
  test.grades = {{"A", "2", "dobre"}};
  test.instructions = {"jeden", "", "tri"};
  TestDocument doc;
  // plainLines must be filled first, since ReadAllSections takes its input from there. The empty
  // instruction goes out as "|" and comes back empty.
  doc.plainLines = BuildPlainLayout(test);
  ReadAllSections(doc);
  EXPECT_EQ(doc.memQuestions, (LineList{"q1", "q2"}));
  EXPECT_EQ(doc.memFactors, LineList{});
  EXPECT_EQ(doc.memNorms, (LineList{";N00 Basic Norm", "N00 S", "A 2"}));
  EXPECT_EQ(doc.memInterpretations, (LineList{";N00 Basic Norm", "N00 S", "A dobre"}));
  EXPECT_EQ(doc.memInstructions, (LineList{"jeden", "", "tri"}));
}

}  // namespace
}  // namespace core
