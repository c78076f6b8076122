#include "core/evaluation.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// The scale "základná" for 20 questions, as the editor writes it.
const LineList kNorms = {";N00 Basic Norm", "N00 S", "5 16", "4 17", "3 18", "2 19", "1 20"};
const LineList kInterpretations = {";N00 Basic Norm", "N00 S", "5 Nedostatočne", "4 Dostatočne",
                                   "3 Dobre", "2 Chválitebne", "1 Výborne"};

TEST(RunRecords, OnePositionPerQuestionWhateverTheFlags) {
  const LineList questions = {
      "Q020 1 a{;}&A a;&B b;&C c;&D d;{;}0;1;0;0;{;}",  // one correct answer
      "Q020 2 b{;}&A a;&B b;&C c;&D d;{;}0;0;0;0;{;}",  // none flagged
      "Q020 3 c{;}&A a;&B b;&C c;&D d;{;}0;0;1;1;{;}",  // two flagged: the first counts
      "Q020 4 d{;}&A a;&B b;&C c;&D d;{;}0;0;0;1;{;}",
  };
  const RunRecords run = BuildRunRecords(questions);
  EXPECT_EQ(run.answers, "0000");
  EXPECT_EQ(run.rightAnswers, "2034");
  EXPECT_EQ(BuildRunRecords({}).rightAnswers, "");
}

TEST(FindNormColumn, NumbersTheHeaderFields) {
  EXPECT_EQ(FindNormColumn(kNorms, 1, "S"), 2);
  EXPECT_EQ(FindNormColumn({"N00 X S"}, 0, "S"), 3);
  EXPECT_EQ(FindNormColumn({"N00  X   Score"}, 0, "S"), 3);
  EXPECT_EQ(FindNormColumn({"N00 X Y"}, 0, "S"), -1);
  EXPECT_EQ(FindNormColumn({"N00"}, 0, "S"), -1);
  EXPECT_EQ(FindNormColumn(kNorms, -1, "S"), -1);
  EXPECT_EQ(FindNormColumn(kNorms, 99, "S"), -1);
}

struct GradeCase {
  LineList norms;
  int score;
  std::optional<std::string> grade;
};

TEST(FindGrade, FirstRowWhoseBoundReachesTheScore) {
  const GradeCase cases[] = {
      {kNorms, 0, "5"},
      {kNorms, 16, "5"},
      {kNorms, 17, "4"},
      {kNorms, 19, "2"},
      {kNorms, 20, "1"},
      {kNorms, 21, std::nullopt},                               // above every bound
      {{"N00 S", "A 5", "B 5"}, 5, "A"},                        // the upper of equal bounds
      {{"N00 S", "A -2", "B 3"}, -3, "A"},                      // negative bounds
      {{"N00 S", "A 2 ;", "B 9"}, 7, "A"},                      // ";" ends the lookup
      {{"N00 S", "A 2;", "B 9"}, 7, std::nullopt},              // ";" glued makes it unreadable
      {{"N00 S", "A x", "B 9"}, 7, std::nullopt},               // not a number
      {{"N00 X S", "A 99 1", "B 0 9"}, 5, "B"},                 // the bound is field 3
      {{"N00 S", "A  4", "B   9"}, 7, "B"},                     // extra spaces between fields
      {{"N00 S"}, 0, std::nullopt},                             // no rows
  };
  for (const GradeCase& c : cases) {
    const int header = 0 + (c.norms.front() == ";N00 Basic Norm");
    const int column = FindNormColumn(c.norms, header, "S");
    EXPECT_EQ(FindGrade(c.norms, header, c.score, column), c.grade)
        << c.norms.back() << " score " << c.score;
  }
  EXPECT_EQ(FindGrade(kNorms, -1, 0, 2), std::nullopt);
}

TEST(FindInterpretation, MatchesTheGradeExactly) {
  EXPECT_EQ(FindInterpretation(kInterpretations, "1"), "Výborne");
  EXPECT_EQ(FindInterpretation(kInterpretations, "4"), "Dostatočne");
  EXPECT_EQ(FindInterpretation({"A  spolu\u00A0dobre"}, "A"), "spolu\u00A0dobre");
  EXPECT_EQ(FindInterpretation({"a x", "A y"}, "A"), "y");  // case matters
  // A line with nothing after its first field ends the search with nothing.
  EXPECT_EQ(FindInterpretation({"N00 S", "B", "A text"}, "A"), "");
  EXPECT_EQ(FindInterpretation(kInterpretations, "7"), std::nullopt);
  EXPECT_EQ(FindInterpretation({}, "1"), std::nullopt);
}

TEST(EvaluateRun, ScoresAndListsTheWrongQuestions) {
  RunRecords run{"12341234123412341234", "12341234123412341234"};
  Evaluation all = EvaluateRun(run, kNorms, kInterpretations);
  EXPECT_EQ(all.score, 20);
  EXPECT_EQ(all.wrongList, "");
  EXPECT_EQ(all.grade, "1");
  EXPECT_EQ(all.interpretation, "Výborne");

  run.answers[1] = '1';
  run.answers[4] = '4';
  Evaluation two_wrong = EvaluateRun(run, kNorms, kInterpretations);
  EXPECT_EQ(two_wrong.score, 18);
  EXPECT_EQ(two_wrong.wrongList, "2; 5; ");
  EXPECT_EQ(two_wrong.grade, "3");
  EXPECT_EQ(two_wrong.interpretation, "Dobre");

  // A question with no flagged answer can never be answered right.
  const Evaluation unflagged = EvaluateRun({"1", "0"}, {"N00 S", "x 0", "y 1"}, {"y jedna"});
  EXPECT_EQ(unflagged.score, 0);
  EXPECT_EQ(unflagged.wrongList, "1; ");
  EXPECT_EQ(unflagged.grade, "x");
  EXPECT_EQ(unflagged.interpretation, std::nullopt);

  // No grade scale at all.
  const Evaluation no_scale = EvaluateRun({"1", "1"}, {}, {});
  EXPECT_EQ(no_scale.score, 1);
  EXPECT_EQ(no_scale.grade, std::nullopt);
}

}  // namespace
}  // namespace core
