// The trainer's test session without any widget: loading and checking a
// file, the run flags and their signal, confirming answers, the score, the
// review and the printed results.

#include "trainer/test_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/grade_scale.h"
#include "shell/clock.h"
#include "test_helpers.h"

namespace trainer {
namespace {

using core::DecryptResult;
using core::testing::TempDir;
using Step = TestSession::Step;

// A clock stopped at one moment.
class StoppedClock final : public shell::Clock {
 public:
  // Tests move the time by assigning to this field. Today and Now both come from it, so the date
  // and the time cannot disagree.
  QDateTime now{QDate(2031, 5, 7), QTime(10, 15)};
  QDate Today() const override { return now.date(); }
  QDateTime Now() const override { return now; }
  QString DateSeparator() const override { return QStringLiteral("."); }
};

// Shared by the tests that never move the time. A test that does makes its own clock, so the
// change cannot reach the others.
StoppedClock clock;

// What a test without instructions gets after an empty line.
const std::string kDefault = "Pre každú otázky vyberte zo štyroch ponúkaných odpovedí tú správnu.";

// A test of `count` questions whose right answers are `right` (digits 1..4,
// repeated), with the basic grade scale.
core::PlainTest MakeTest(int count, const std::string& right = "1234") {
  // The smallest complete test the session accepts. Its type and identifier are the accepted ones,
  // and tests that need a refusal overwrite one of them with "9".
  core::PlainTest test;
  test.info = {"t", "1.0", "0.0", "00110000", "Autor", "Test", "Opis", "", "Zentavo 1.0", ""};
  for (int n = 1; n <= count; ++n) {
    std::array<core::Answer, 4> answers{core::Answer{"&A", "a"}, core::Answer{"&B", "b"},
                                        core::Answer{"&C", "c"}, core::Answer{"&D", "d"}};
    // Turns a digit 1..4 into an index from 0, starting over when the digits run out: with "1234",
    // question 5 takes (5 - 1) % 4 = 0, the digit '1', and so index 0. An empty `right` would
    // divide by zero as soon as there is a question.
    const int correct = right[static_cast<std::size_t>(n - 1) % right.size()] - '1';
    test.questions.push_back(
        core::BuildQuestionRecord(n, "Otázka " + std::to_string(n), answers, correct));
  }
  test.grades = core::PresetScale(0, count);
  test.instructions = {"Pokyn"};
  return test;
}

// Answers every question of a started run with the digits of `answers`.
void AnswerAll(TestSession& session, const std::string& answers) {
  // Just the last digit may finish the run, so `answers` must be exactly as long as the questions
  // still to be put; it may also start in the middle of a run. A failed ASSERT leaves only this
  // helper, and the calling test goes on.
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const Step step = session.Answer(answers[i] - '0');
    ASSERT_EQ(step, i + 1 < answers.size() ? Step::NextQuestion : Step::Finished) << i;
  }
}

TEST(TestSession, LoadsAValidTest) {
  TempDir dir;
  core::PlainTest test = MakeTest(3);
  // Without instructions the session has to put in its default sentence, checked at the end.
  test.instructions.clear();
  TestSession session(clock);
  const TestSession::LoadReport report = session.Load(dir.WriteTest("t.test", test));
  EXPECT_EQ(report.read, DecryptResult::Ok);
  EXPECT_EQ(report.info.name, "Test");
  EXPECT_TRUE(report.typeAccepted && report.idAccepted);
  EXPECT_FALSE(report.cut);
  EXPECT_TRUE(session.TestValid());
  EXPECT_FALSE(session.TestRunning() || session.TestEvaluated());
  EXPECT_EQ(session.QuestionCount(), 3);
  // Right answers are kept as digits from 1, one per question, while Question() takes an index
  // from 0, so Question(1) is the second question.
  EXPECT_EQ(session.Run().rightAnswers, "123");
  EXPECT_EQ(session.Question(1).text, "Otázka 2");
  // No instructions: an empty line and the default sentence.
  EXPECT_EQ(TestSession::DefaultInstructions().toStdString(), kDefault);
  EXPECT_EQ(session.Document().memInstructions, (core::LineList{"", kDefault}));
  // The document keeps the empty line before the sentence; the lines meant for showing leave it
  // out.
  EXPECT_EQ(session.InstructionLines(), QStringList{QString::fromStdString(kDefault)});
}

TEST(TestSession, KeepsTheFirstTwentyQuestions) {
  TempDir dir;
  TestSession session(clock);
  // Two questions over the limit of twenty: the file is still accepted, and `cut` reports that the
  // rest was dropped.
  const TestSession::LoadReport report = session.Load(dir.WriteTest("t.test", MakeTest(22)));
  EXPECT_TRUE(report.cut);
  EXPECT_EQ(session.QuestionCount(), 20);
  EXPECT_EQ(session.Run().rightAnswers.size(), 20u);
  // A test with its own instructions keeps them, and the default sentence is not added.
  EXPECT_EQ(session.Document().memInstructions, core::LineList{"Pokyn"});
}

TEST(TestSession, ARefusedFileChangesNothingNotEvenARun) {
  TempDir dir;
  TestSession session(clock);
  session.Load(dir.WriteTest("a.test", MakeTest(2, "12")));
  ASSERT_TRUE(session.Start());
  // Leaves the run halfway with a wrong answer given, so that any reset of the position or the
  // answers would show below.
  ASSERT_EQ(session.Answer(3), Step::NextQuestion);
  // Three ways a file can fail to be read, each with its own result: it does not exist, its key
  // does not match its content, or it has no content.
  const struct {
    const char* name;
    std::filesystem::path path;
    DecryptResult read;
  } refused[] = {
      {"missing", dir.path() / "missing.test", DecryptResult::Unreadable},
      {"changed", dir.Write("changed.test", "FileName=x\r\nVerifyKey=1\r\n[Test]\r\n"),
       DecryptResult::Changed},
      {"empty", dir.Write("empty.test", ""), DecryptResult::Empty},
  };
  // All three are tried on the same session, so the run has to survive one refusal after another.
  for (const auto& file : refused) {
    EXPECT_EQ(session.Load(file.path).read, file.read) << file.name;
    EXPECT_TRUE(session.TestValid() && session.TestRunning()) << file.name;
    EXPECT_EQ(session.QuestionIndex(), 1) << file.name;
    // The first digit is the answer given, and 0 marks the question not answered yet.
    EXPECT_EQ(session.Run().answers, "30") << file.name;
    EXPECT_EQ(session.QuestionCount(), 2) << file.name;
  }
}

TEST(TestSession, ATestOfAnotherTypeOrIdentifierEndsTheRunAndIsNotValid) {
  TempDir dir;
  // Only one of the two values is wrong at a time, which shows that each is judged and reported on
  // its own.
  for (const bool typeWrong : {true, false}) {
    TestSession session(clock);
    session.Load(dir.WriteTest("a.test", MakeTest(2, "12")));
    ASSERT_TRUE(session.Start());
    // Five questions against the two already loaded, so the count at the end tells whose questions
    // the session holds.
    core::PlainTest other = MakeTest(5);
    (typeWrong ? other.info.type : other.info.idt) = "9";
    const TestSession::LoadReport report = session.Load(dir.WriteTest("b.test", other));
    // The file itself reads well; the refusal shows in the two flags, and unlike an unreadable
    // file it does end the run.
    EXPECT_EQ(report.read, DecryptResult::Ok);
    EXPECT_EQ(report.typeAccepted, !typeWrong);
    EXPECT_EQ(report.idAccepted, typeWrong);
    EXPECT_FALSE(session.TestValid() || session.TestRunning() || session.TestEvaluated());
    EXPECT_FALSE(session.Start());
    // The refused test's questions were not read.
    EXPECT_EQ(session.QuestionCount(), 2);
  }
}

TEST(TestSession, StartsOnlyAValidTestWithQuestionsAndNotTwice) {
  TempDir dir;
  TestSession session(clock);
  EXPECT_FALSE(session.Start());  // nothing loaded
  // A test with no questions is valid all the same, so being valid is not enough to start.
  session.Load(dir.WriteTest("none.test", MakeTest(0)));
  EXPECT_TRUE(session.TestValid());
  EXPECT_FALSE(session.Start());  // no question to put
  EXPECT_FALSE(session.TestRunning());
  session.Load(dir.WriteTest("two.test", MakeTest(2)));
  EXPECT_TRUE(session.Start());
  EXPECT_TRUE(session.TestRunning());
  EXPECT_EQ(session.QuestionIndex(), 0);
  // A new run begins with one 0 for each question.
  EXPECT_EQ(session.Run().answers, "00");
  EXPECT_FALSE(session.Start());  // a run is in progress
}

TEST(TestSession, AnswersAreConfirmedOneByOneAndScored) {
  TempDir dir;
  TestSession session(clock);
  session.Load(dir.WriteTest("t.test", MakeTest(4, "1234")));
  EXPECT_EQ(session.Answer(1), Step::Ignored);  // no run yet
  ASSERT_TRUE(session.Start());
  // Answers are 1..4. 0 means nothing is selected, and values outside the range are treated alike:
  // the same question stays.
  for (const int nothing : {0, 5, -1}) EXPECT_EQ(session.Answer(nothing), Step::Ignored) << nothing;
  EXPECT_EQ(session.QuestionIndex(), 0);
  // Against the right "1234", the second and third answers are swapped: questions 1 and 4 are
  // right, so the score is 2 and 2 and 3 are listed as wrong.
  AnswerAll(session, "1324");
  EXPECT_FALSE(session.TestRunning());
  EXPECT_TRUE(session.TestEvaluated());
  EXPECT_EQ(session.Answer(1), Step::Ignored);  // the run is over
  const core::Evaluation result = session.Evaluate();
  EXPECT_EQ(result.score, 2);
  // Each number is followed by "; ", the last one too.
  EXPECT_EQ(result.wrongList, "2; 3; ");
}

TEST(TestSession, ARunAfterAFinishedOneIsWholeAgain) {
  TempDir dir;
  TestSession session(clock);
  session.Load(dir.WriteTest("t.test", MakeTest(3, "123")));
  ASSERT_TRUE(session.Start());
  // No right answer is 4, so every question is wrong and a leftover from this run would spoil the
  // next one's score.
  AnswerAll(session, "444");
  EXPECT_EQ(session.Evaluate().score, 0);
  // The second run starts without loading the file again; Start itself must clear the result, the
  // position and the answers.
  ASSERT_TRUE(session.Start());
  EXPECT_FALSE(session.TestEvaluated());
  EXPECT_EQ(session.QuestionIndex(), 0);
  EXPECT_EQ(session.Run().answers, "000");
  AnswerAll(session, "123");
  EXPECT_EQ(session.Evaluate().score, 3);
  EXPECT_EQ(session.Evaluate().wrongList, "");
}

// Practice runs: each round puts the questions the round before got wrong,
// in their order, and is scored on them alone.
TEST(TestSession, PracticeRunsPutOnlyTheWrongQuestions) {
  // Questions are indexes from 0 into the whole test, in a practice run too, while the digits of
  // `answers` follow the order of that round alone.
  struct Round {
    std::string answers;         // given in the order the questions are put
    std::vector<int> questions;  // what the round puts (0-based)
    int score;
    std::vector<int> wrong;  // what it leaves wrong
  };
  // In the first case "1324" against "1234" leaves indexes 1 and 2 wrong, so the next round puts
  // just these two, and "23" answers both rightly. The second case misses the same question twice
  // and has it put again. The third repeats the whole test once, since everything was wrong.
  const struct {
    const char* name;
    std::string right;
    std::vector<Round> rounds;  // the full run, then practice runs
  } cases[] = {
      {"two wrong, then cleared",
       "1234",
       {{"1324", {0, 1, 2, 3}, 2, {1, 2}}, {"23", {1, 2}, 2, {}}}},
      {"down one by one",
       "11111",
       {{"21112", {0, 1, 2, 3, 4}, 3, {0, 4}},
        {"12", {0, 4}, 1, {4}},
        {"3", {4}, 0, {4}},
        {"1", {4}, 1, {}}}},
      {"all wrong, then the first right",
       "123",
       {{"444", {0, 1, 2}, 0, {0, 1, 2}}, {"144", {0, 1, 2}, 1, {1, 2}}, {"23", {1, 2}, 2, {}}}},
  };
  TempDir dir;
  for (const auto& test : cases) {
    TestSession session(clock);
    session.Load(
        dir.WriteTest("t.test", MakeTest(static_cast<int>(test.right.size()), test.right)));
    ASSERT_TRUE(session.Start()) << test.name;
    // Round 0 is the full run started above; each later round was started by StartPractice at the
    // end of the one before.
    for (std::size_t r = 0; r < test.rounds.size(); ++r) {
      const Round& round = test.rounds[r];
      const std::string where = std::string(test.name) + ", round " + std::to_string(r);
      EXPECT_EQ(session.Practice(), r > 0) << where;
      EXPECT_EQ(session.RunQuestions(), round.questions) << where;
      EXPECT_TRUE(session.WrongQuestions().empty()) << where;  // nothing to practise during a run
      for (std::size_t i = 0; i < round.answers.size(); ++i) {
        // CurrentQuestion gives the index in the test, not the place in the round: a practice of
        // {1, 2} begins with 1.
        EXPECT_EQ(session.CurrentQuestion(), round.questions[i]) << where;
        ASSERT_EQ(session.Answer(round.answers[i] - '0'),
                  i + 1 < round.answers.size() ? Step::NextQuestion : Step::Finished)
            << where;
      }
      EXPECT_TRUE(session.TestEvaluated() && !session.TestRunning()) << where;
      EXPECT_EQ(session.RunScore(), round.score) << where;
      EXPECT_EQ(session.WrongQuestions(), round.wrong) << where;
      // Questions outside a practice run have no answer in it.
      for (int q = 0; q < session.QuestionCount(); ++q) {
        const bool put =
            std::find(round.questions.begin(), round.questions.end(), q) != round.questions.end();
        // GivenAnswer is 0 for a question without an answer. Answers from the round before must be
        // gone, even for questions this round does not put.
        EXPECT_EQ(session.GivenAnswer(q) != 0, put) << where << ", question " << q;
      }
      // This both checks the result and starts the next round, so it has to be the last step: it
      // replaces the state examined above. After the last round it must refuse.
      EXPECT_EQ(session.StartPractice(), !round.wrong.empty()) << where;
    }
    // Nothing left wrong: no practice, and everything as it was.
    EXPECT_FALSE(session.TestRunning()) << test.name;
    EXPECT_TRUE(session.TestEvaluated()) << test.name;
  }
}

TEST(TestSession, PracticeNeedsAFinishedRunWithWrongAnswers) {
  TempDir dir;
  TestSession session(clock);
  EXPECT_FALSE(session.StartPractice());  // nothing loaded
  session.Load(dir.WriteTest("t.test", MakeTest(3, "123")));
  EXPECT_FALSE(session.StartPractice());  // no run yet
  ASSERT_TRUE(session.Start());
  EXPECT_FALSE(session.StartPractice());  // a run is in progress
  // A refused practice must not touch the run in progress: its questions, position and answers
  // stay as they were.
  EXPECT_EQ(session.RunQuestions(), (std::vector<int>{0, 1, 2}));
  ASSERT_EQ(session.Answer(4), Step::NextQuestion);
  EXPECT_FALSE(session.StartPractice());
  EXPECT_EQ(session.QuestionIndex(), 1);
  EXPECT_EQ(session.Run().answers, "400");
  // Finishes the run begun above. Questions 2 and 3 are right, so just question 1, answered with
  // 4, is left to practise.
  AnswerAll(session, "23");
  ASSERT_TRUE(session.StartPractice());
  EXPECT_FALSE(session.StartPractice());  // not twice
  EXPECT_FALSE(session.Start());          // nor a full run in the middle of it
  // Loading a test again ends the practice and forgets what was wrong.
  session.Load(dir.WriteTest("t.test", MakeTest(3, "123")));
  // The same file is loaded again, yet the session starts from nothing: neither the run's
  // questions nor the wrong ones are carried over.
  EXPECT_FALSE(session.TestRunning() || session.Practice());
  EXPECT_TRUE(session.RunQuestions().empty());
  EXPECT_FALSE(session.StartPractice());
}

TEST(TestSession, AFullRunAfterAPracticeIsWholeAgain) {
  TempDir dir;
  TestSession session(clock);
  session.Load(dir.WriteTest("t.test", MakeTest(4, "1234")));
  ASSERT_TRUE(session.Start());
  // Only question 1 has 1 as its right answer, so the practice puts the other three.
  AnswerAll(session, "1111");
  ASSERT_TRUE(session.StartPractice());
  AnswerAll(session, "213");  // questions 2, 3 and 4 put again; 2 right
  EXPECT_EQ(session.RunScore(), 1);
  ASSERT_FALSE(session.TestRunning());
  // Questions 3 and 4 are still wrong at this point, but Start puts the whole test and not just
  // what the practice left.
  ASSERT_TRUE(session.Start());
  EXPECT_FALSE(session.Practice());
  EXPECT_EQ(session.RunQuestions(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(session.Run().answers, "0000");
  AnswerAll(session, "1224");
  EXPECT_EQ(session.RunScore(), 3);
  const core::Evaluation result = session.Evaluate();
  EXPECT_EQ(result.score, 3);
  EXPECT_EQ(result.wrongList, "3; ");
  // WrongQuestions counts from 0 and the evaluation's list from 1, so the same question is 2 here
  // and "3; " there.
  EXPECT_EQ(session.WrongQuestions(), std::vector<int>{2});
}

// Every change of the run flags is told once, by stateChanged; what changes
// nothing tells nothing.
TEST(TestSession, TellsEveryChangeOfItsState) {
  TempDir dir;
  TestSession session(clock);
  int told = 0;
  // Counts the signals; the table below says how many each step may send.
  QObject::connect(&session, &TestSession::stateChanged, [&told] { ++told; });
  core::PlainTest other = MakeTest(2);
  other.info.type = "9";
  // The steps run in order on one session, and each needs the state left by those before it. With
  // the right answers "12", answering 2 twice makes question 1 wrong and question 2 right, so the
  // practice puts one question and a single answer ends it. Finishing ends the run and marks it
  // evaluated, yet this is told once.
  const struct {
    const char* step;
    std::function<void()> act;
    int told;
  } steps[] = {
      {"start without a test", [&] { session.Start(); }, 0},
      {"load", [&] { session.Load(dir.WriteTest("t.test", MakeTest(2, "12"))); }, 1},
      {"an unreadable file", [&] { session.Load(dir.path() / "missing.test"); }, 0},
      {"start", [&] { session.Start(); }, 1},
      {"start again", [&] { session.Start(); }, 0},
      {"nothing selected", [&] { session.Answer(0); }, 0},
      {"next question, wrong", [&] { session.Answer(2); }, 0},
      {"last question, right", [&] { session.Answer(2); }, 1},
      {"practice", [&] { session.StartPractice(); }, 1},
      {"practice finished", [&] { session.Answer(1); }, 1},
      {"nothing left to practise", [&] { session.StartPractice(); }, 0},
      {"a test of another type", [&] { session.Load(dir.WriteTest("o.test", other)); }, 1},
  };
  for (const auto& step : steps) {
    // Counting starts again for each step, so one signal too many is blamed on the step that sent
    // it.
    told = 0;
    step.act();
    EXPECT_EQ(told, step.told) << step.step;
  }
}

// The test's name and description as the pages show them: of the last file
// read, accepted or not; a file that cannot be read keeps them.
TEST(TestSession, KnowsTheNameAndDescriptionOfTheLastTestRead) {
  TempDir dir;
  TestSession session(clock);
  EXPECT_TRUE(session.Name().isEmpty() && session.Description().isEmpty());
  core::PlainTest test = MakeTest(1);
  test.info.name = "Rieky Slovenska";
  // The file's line break of two characters comes back as a single "\n".
  test.info.description = "Prvý riadok\r\ndruhý";
  // Spaces around a line and the empty line between are there to be removed by InstructionLines.
  test.instructions = {"  Čítajte pozorne. ", "", "Veľa šťastia!"};
  session.Load(dir.WriteTest("t.test", test));
  EXPECT_EQ(session.Name(), QStringLiteral("Rieky Slovenska"));
  EXPECT_EQ(session.Description(), QStringLiteral("Prvý riadok\ndruhý"));
  EXPECT_EQ(session.InstructionLines(), (QStringList{"Čítajte pozorne.", "Veľa šťastia!"}));
  session.Load(dir.path() / "missing.test");
  EXPECT_EQ(session.Name(), QStringLiteral("Rieky Slovenska"));
  core::PlainTest other = MakeTest(1);
  // The wrong identifier makes the session refuse this test, but its name still replaces the old
  // one, unlike after the missing file above.
  other.info.idt = "9";
  other.info.name = "Cudzí";
  session.Load(dir.WriteTest("o.test", other));
  EXPECT_EQ(session.Name(), QStringLiteral("Cudzí"));
}

// A finished run: when it finished, its review and its printed results, for
// a full run and for a practice of its wrong questions.
TEST(TestSession, AFinishedRunIsReviewedAndPrinted) {
  TempDir dir;
  // The session must follow this clock as it moves, so the test keeps one of its own and changes
  // it between steps.
  StoppedClock stopped;
  TestSession session(stopped);
  EXPECT_TRUE(session.Finished().isNull());
  session.Load(dir.WriteTest("t.test", MakeTest(3, "123")));
  ASSERT_TRUE(session.Start());
  // The time moves after the start and before the answers, so Finished can match only if it was
  // taken at the end of the run.
  stopped.now = QDateTime(QDate(2031, 1, 2), QTime(8, 5));
  // Only question 2 is wrong: 3 was given and 2 is right.
  AnswerAll(session, "133");
  EXPECT_EQ(session.Finished(), stopped.now);

  const ReviewedQuestions reviewed = session.Reviewed();
  ASSERT_EQ(reviewed.size(), 3u);
  // The review lists right questions as well as wrong ones; numbers and answers both count from 1.
  const int expected[3][3] = {{1, 1, 1}, {2, 3, 2}, {3, 3, 3}};  // number, given, right
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(reviewed[i].number, expected[i][0]) << i;
    EXPECT_EQ(reviewed[i].given, expected[i][1]) << i;
    EXPECT_EQ(reviewed[i].right, expected[i][2]) << i;
    EXPECT_EQ(reviewed[i].question.text, "Otázka " + std::to_string(i + 1)) << i;
  }

  print::PrintedResults printed = session.PrintedResults();
  EXPECT_EQ(printed.testName, QStringLiteral("Test"));
  // Day, month and hour have no leading zero, but the minutes keep two digits.
  EXPECT_EQ(printed.when, QStringLiteral("2. 1. 2031 8:05"));
  EXPECT_FALSE(printed.practice);
  EXPECT_EQ(printed.score, 2);
  EXPECT_EQ(printed.questions, 3);
  EXPECT_FALSE(printed.grade.isEmpty());
  // The printed list has no separator after its last number, unlike the list in the evaluation.
  EXPECT_EQ(printed.wrongList, QStringLiteral("2"));
  ASSERT_EQ(printed.wrong.size(), 1u);
  EXPECT_EQ(printed.wrong[0].number, 2);
  EXPECT_EQ(printed.wrong[0].text, QStringLiteral("Otázka 2"));
  // An answer is printed as its letter and text, so the given 3 becomes "C) c".
  EXPECT_EQ(printed.wrong[0].given, QStringLiteral("C) c"));
  EXPECT_EQ(printed.wrong[0].right, QStringLiteral("B) b"));

  ASSERT_TRUE(session.StartPractice());
  // The practice has its own finishing time; the printed results must not repeat that of the full
  // run.
  stopped.now = QDateTime(QDate(2031, 1, 2), QTime(8, 9));
  AnswerAll(session, "2");
  printed = session.PrintedResults();
  EXPECT_TRUE(printed.practice);
  EXPECT_EQ(printed.when, QStringLiteral("2. 1. 2031 8:09"));
  EXPECT_EQ(printed.score, 1);
  EXPECT_EQ(printed.questions, 1);
  // A practice run gets no grade, and the wrong answer of the full run must not linger now that
  // the question has been answered rightly.
  EXPECT_TRUE(printed.grade.isEmpty() && printed.wrong.empty() && printed.wrongList.isEmpty());
  ASSERT_EQ(session.Reviewed().size(), 1u);
  // The question keeps its number from the test, 2, although it was the first and only one put.
  EXPECT_EQ(session.Reviewed()[0].number, 2);
}

}  // namespace
}  // namespace trainer
