#include "core/question_record.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(QuestionRecord, EmptyRecordReadsAsNothing) {
  const QuestionRecord q = ParseQuestionRecord(kEmptyQuestionRecord);
  EXPECT_EQ(q.text, "");
  for (const Answer& a : q.answers) {
    EXPECT_EQ(a.label, "");
    EXPECT_EQ(a.text, "");
  }
  for (const std::string& flag : q.flags) EXPECT_EQ(flag, "0");
  EXPECT_EQ(q.FirstCorrect(), std::nullopt);
}

TEST(QuestionRecord, ReadsTextAnswersLabelsAndTheCorrectOne) {
  const QuestionRecord q = ParseQuestionRecord(
      "Q020 3 Ktoré mesto je hlavné?|Vyber jedno.{;}&A Košice;&B Bratislava;&C Žilina;"
      "&D Nitra|mesto;{;}0;1;0;0;{;}");
  EXPECT_EQ(q.text, "Ktoré mesto je hlavné?\r\nVyber jedno.");
  const char* labels[] = {"&A", "&B", "&C", "&D"};
  const char* texts[] = {"Košice", "Bratislava", "Žilina", "Nitra\r\nmesto"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(q.answers[static_cast<std::size_t>(i)].label, labels[i]);
    EXPECT_EQ(q.answers[static_cast<std::size_t>(i)].text, texts[i]);
  }
  EXPECT_EQ(q.FirstCorrect(), 1);
}

TEST(QuestionRecord, MissingDelimitersLeaveLaterFieldsEmpty) {
  const QuestionRecord cut = ParseQuestionRecord("Q020 1 len otázka");
  EXPECT_EQ(cut.text, "len otázka");
  EXPECT_EQ(cut.answers[0].text, "");
  EXPECT_EQ(cut.flags[3], "");

  const QuestionRecord nothing = ParseQuestionRecord("");
  EXPECT_EQ(nothing.text, "");
  EXPECT_EQ(nothing.FirstCorrect(), std::nullopt);
}

TEST(QuestionRecord, BuildsTheExactLayoutAndReadsItBack) {
  const std::array<Answer, 4> answers = {
      Answer{"&1", "jeden"}, Answer{"&2", "dva\r\nriadky"}, Answer{"&3", ""}, Answer{"&4", "štyri"}};
  const std::string record = BuildQuestionRecord(7, "Koľko?\r\nPresne.", answers, 3);
  EXPECT_EQ(record, "Q020 7 Koľko?|Presne.{;}&1 jeden;&2 dva|riadky;&3 ;&4 štyri;{;}0;0;0;1;{;}");

  const QuestionRecord q = ParseQuestionRecord(record);
  EXPECT_EQ(q.text, "Koľko?\r\nPresne.");
  EXPECT_EQ(q.answers[1].text, "dva\r\nriadky");
  EXPECT_EQ(q.answers[2].text, "");
  EXPECT_EQ(q.FirstCorrect(), 3);

  // Nothing selected and no labels give back the empty record's shape.
  const std::array<Answer, 4> blank{};
  EXPECT_EQ(BuildQuestionRecord(1, "", blank, std::nullopt), kEmptyQuestionRecord);
}

struct DigitsCase {
  const char* record;
  const char* digits;
};

TEST(CorrectAnswerDigits, OneDigitPerFlaggedAnswer) {
  const DigitsCase cases[] = {
      {"Q020 1 q{;}&A a;&B b;&C c;&D d;{;}0;0;1;0;{;}", "3"},
      {"Q020 1 q{;}&A a;&B b;&C c;&D d;{;}0;0;0;0;{;}", ""},
      {"Q020 1 q{;}&A a;&B b;&C c;&D d;{;}1;0;0;1;{;}", "14"},
      {"Q020 1 q{;}&A a;&B b;", ""},
      {"", ""},
  };
  for (const DigitsCase& c : cases) EXPECT_EQ(CorrectAnswerDigits(c.record), c.digits) << c.record;
}

}  // namespace
}  // namespace core
