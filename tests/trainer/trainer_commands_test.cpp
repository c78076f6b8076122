// Which commands the trainer offers for each state of its session and each
// page on screen: the rule the window applies to its items and links.

#include "trainer/trainer_commands.h"

#include <gtest/gtest.h>

namespace trainer {
namespace {

constexpr int kGuide = 2;

// The flags a session can reach: nothing loaded, loaded, a run, a finished
// run with and without wrong answers; and combinations it cannot, which the
// rule answers all the same.
TEST(CommandsFor, FollowTheRunFlags) {
  const struct {
    const char* name;
    TrainerState state;
    bool info;       // the test information and the instructions
    bool start;      // F9 and "Štart ►"
    bool questions;  // F5
    bool results;    // F6, the review and printing
    bool practice;
  } rows[] = {
      {"nothing loaded", {false, false, false, false, kGuide}, false, false, false, false, false},
      {"loaded", {true, false, false, false, kGuide}, true, true, false, false, false},
      {"running", {true, true, false, false, kGuide}, true, false, true, false, false},
      {"finished, all right", {true, false, true, false, kGuide}, true, true, false, true, false},
      {"finished, some wrong", {true, false, true, true, kGuide}, true, true, false, true, true},
      {"running again after a run",
       {true, true, true, false, kGuide},
       true,
       false,
       true,
       true,
       false},
      {"evaluated, then a rejected test",
       {false, false, true, false, kGuide},
       false,
       false,
       false,
       true,
       false},
      {"running without a valid test",
       {false, true, false, false, kGuide},
       false,
       false,
       false,
       false,
       false},
  };
  for (const auto& row : rows) {
    const TrainerCommands commands = CommandsFor(row.state);
    for (int page = 0; page <= kGuide; ++page)
      EXPECT_TRUE(commands.PageAllowed(page)) << row.name << page;
    EXPECT_EQ(commands.PageAllowed(kTestInfoPage), row.info) << row.name;
    EXPECT_EQ(commands.PageAllowed(kInstructionsPage), row.info) << row.name;
    EXPECT_EQ(commands.PageAllowed(kQuestionsPage), row.questions) << row.name;
    EXPECT_EQ(commands.PageAllowed(kEvaluationPage), row.results) << row.name;
    EXPECT_EQ(commands.PageAllowed(kReviewPage), row.results) << row.name;
    EXPECT_EQ(commands.start, row.start) << row.name;
    EXPECT_EQ(commands.review, row.results) << row.name;
    EXPECT_EQ(commands.print, row.results) << row.name;
    EXPECT_EQ(commands.practice, row.practice) << row.name;
    // "Štart ►" gives its place to "Test ►" during a run.
    EXPECT_EQ(commands.startLinkShown, !row.state.testRunning) << row.name;
    EXPECT_EQ(commands.continueLinkShown, row.state.testRunning) << row.name;
    EXPECT_EQ(commands.toTestInfoLink, row.info) << row.name;
    EXPECT_EQ(commands.practiceLinksShown, row.practice) << row.name;
    EXPECT_EQ(commands.reviewLinkShown, row.results) << row.name;
  }
}

// A page's own command is off while the page is on screen; the others are
// not touched by the page.
TEST(CommandsFor, FollowThePageOnScreen) {
  const TrainerState finished{true, false, true, true, kGuide};
  const struct {
    int page;
    bool review;
    bool toTestInfo;
  } rows[] = {
      {-1, true, true},
      {kGuide, true, true},
      {kTestInfoPage, true, false},
      {kEvaluationPage, true, true},
      {kReviewPage, false, true},
  };
  for (const auto& row : rows) {
    TrainerState state = finished;
    state.pageOnScreen = row.page;
    const TrainerCommands commands = CommandsFor(state);
    EXPECT_EQ(commands.review, row.review) << row.page;
    EXPECT_EQ(commands.toTestInfoLink, row.toTestInfo) << row.page;
    EXPECT_TRUE(commands.start && commands.practice && commands.print) << row.page;
    EXPECT_TRUE(commands.PageAllowed(row.page)) << row.page;
  }
}

}  // namespace
}  // namespace trainer
