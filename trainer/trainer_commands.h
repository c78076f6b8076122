#pragma once

// Which of the trainer's commands the pupil can use, as a pure function of
// the program's state: the run flags of the session and the page on screen.
// No widgets: the window only applies the answer to its items and links.

#include <array>

#include "shell/page_numbers.h"

namespace trainer {

// The trainer's pages: the seven both programs have (shell::PageNumber),
// then the review of a run's answers, a page of the trainer's own.
using shell::kEvaluationPage;
using shell::kInstructionsPage;
using shell::kQuestionsPage;
using shell::kTestInfoPage;
// ← and → do not leaf to the review.
inline constexpr int kReviewPage = shell::kPageCount;
inline constexpr int kTrainerPageCount = shell::kPageCount + 1;

// What the commands depend on.
struct TrainerState {
  bool testValid = false;        // a test is loaded and accepted
  bool testRunning = false;      // a run is in progress
  bool testEvaluated = false;    // its results can be shown
  bool wrongToPractise = false;  // the last finished run got something wrong
  int pageOnScreen = -1;         // -1 before any page is shown
};

struct TrainerCommands {
  // Whether each page may be shown (the licence, intro and guide always may).
  std::array<bool, kTrainerPageCount> pages{};
  bool start = false;              // F9, "Spustiť test", and the "Štart ►" link
  bool review = false;             // O, "Prehľad odpovedí"
  bool practice = false;           // P, "Precvičiť chybné"
  bool print = false;              // "Tlačiť výsledky…"
  bool startLinkShown = false;     // "Štart ►" on the instructions
  bool continueLinkShown = false;  // "Test ►" in its place during a run
  bool toTestInfoLink = false;     // "Informácie o teste ►" on the guide
  // A run with nothing wrong offers no practice: its links are not shown (a
  // greyed link would be too faint to read).
  bool practiceLinksShown = false;
  bool reviewLinkShown = false;  // "Prehľad odpovedí" on the results

  [[nodiscard]] bool PageAllowed(int number) const {
    return number < 0 || number >= kTrainerPageCount || pages[static_cast<std::size_t>(number)];
  }
};

[[nodiscard]] TrainerCommands CommandsFor(const TrainerState& state);

}  // namespace trainer
