/*
 * Turns the run flags and the page on screen into the set of pages, commands and links the pupil
 * may use. It keeps no state, so the answer has to be worked out again whenever one of those
 * inputs changes.
 */
#include "trainer/trainer_commands.h"

namespace trainer {

TrainerCommands CommandsFor(const TrainerState& state) {
  TrainerCommands commands;
  // Comes before the assignments below, which overwrite it: pages without a rule of their own stay
  // allowed.
  commands.pages.fill(true);
  commands.pages[kTestInfoPage] = state.testValid;
  commands.pages[kInstructionsPage] = state.testValid;
  commands.pages[kQuestionsPage] = state.testValid && state.testRunning;
  commands.pages[kEvaluationPage] = state.testEvaluated;
  commands.pages[kReviewPage] = state.testEvaluated;
  commands.start = state.testValid && !state.testRunning;
  commands.review = state.testEvaluated && state.pageOnScreen != kReviewPage;
  commands.practice = state.wrongToPractise;
  commands.print = state.testEvaluated;
  commands.startLinkShown = !state.testRunning;
  commands.continueLinkShown = state.testRunning;
  // As the page's own item: not while the page is on screen.
  commands.toTestInfoLink = commands.pages[kTestInfoPage] && state.pageOnScreen != kTestInfoPage;
  commands.practiceLinksShown = state.wrongToPractise;
  commands.reviewLinkShown = state.testEvaluated;
  return commands;
}

}  // namespace trainer
