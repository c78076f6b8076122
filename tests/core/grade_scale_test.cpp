#include "core/grade_scale.h"

#include <gtest/gtest.h>

#include "core/stored_file.h"

namespace core {
namespace {

std::string Rows(const std::vector<GradeScaleRow>& scale) {
  std::string text;
  for (const GradeScaleRow& row : scale) text += row.grade + "/" + row.bound + "=" + row.interpretation + " ";
  return text;
}

struct PresetCase {
  int preset;
  int questions;
  const char* rows;
};

TEST(PresetScale, BoundsRiseToTheNumberOfQuestions) {
  const PresetCase cases[] = {
      {0, 20, "5/16= 4/17= 3/18= 2/19= 1/20= "},
      {1, 20, "/16= /17= /18= /19= /20= "},
      {2, 20, "5/12= 4-/13= 4/14= 3-/15= 3/16= 2-/17= 2/18= 1-/19= 1/20= "},
      {3, 20, "1/16= 2/17= 3/18= 4/19= 5/20= "},
      {2, 6, "5/-2= 4-/-1= 4/0= 3-/1= 3/2= 2-/3= 2/4= 1-/5= 1/6= "},
      {0, 1, "5/-3= 4/-2= 3/-1= 2/0= 1/1= "},
      {4, 20, ""},
      {-1, 20, ""},
  };
  for (const PresetCase& c : cases)
    EXPECT_EQ(Rows(PresetScale(c.preset, c.questions)), c.rows) << c.preset << " " << c.questions;
}

TEST(ReadGradeScale, PairsNormAndInterpretationRowsByPosition) {
  const LineList norms = {";N00 Basic Norm", "N00 S", "1 20", "2 19", "3 18", "4 17", "5 16", "x 0"};
  const LineList interpretations = {";N00 Basic Norm", "N00 S", "1 Výborne", "2 Chválitebne",
                                    "3 Dobre", "4 Dostatočne", "5 Nedostatočne,\u00A0opakuj"};
  const std::vector<GradeScaleRow> scale = ReadGradeScale(norms, interpretations);
  ASSERT_EQ(scale.size(), 6u);
  EXPECT_EQ(scale[0].grade, "1");
  EXPECT_EQ(scale[0].bound, "20");
  EXPECT_EQ(scale[0].interpretation, "Výborne");
  EXPECT_EQ(scale[4].interpretation, "Nedostatočne,\u00A0opakuj");
  EXPECT_EQ(scale[5].grade, "x");
  EXPECT_EQ(scale[5].interpretation, "");  // no sixth interpretation line

  // Without a header the rows start at the first line; an empty line ends them.
  const std::vector<GradeScaleRow> bare = ReadGradeScale({"A 1", "B 2", "", "C 3"}, {});
  EXPECT_EQ(Rows(bare), "A/1= B/2= ");
  EXPECT_TRUE(ReadGradeScale({}, {}).empty());
}

TEST(ReadGradeScale, ReadsBackWhatTheLayoutWrote) {
  PlainTest test;
  test.grades = PresetScale(2, 12);
  test.grades[3].interpretation = "Treba sa ešte učiť";
  TestDocument doc;
  doc.plainLines = BuildPlainLayout(test);
  TestCrypt(doc);
  ASSERT_EQ(TestDecrypt(doc), DecryptResult::Ok);
  ReadAllSections(doc);
  const std::vector<GradeScaleRow> scale = ReadGradeScale(doc.memNorms, doc.memInterpretations);
  ASSERT_EQ(scale.size(), 9u);
  EXPECT_EQ(scale[3].grade, "3-");
  EXPECT_EQ(scale[3].bound, "7");
  EXPECT_EQ(scale[3].interpretation, "Treba\u00A0sa\u00A0ešte\u00A0učiť");  // looks the same
}

}  // namespace
}  // namespace core
