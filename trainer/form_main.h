#pragma once

#include <QString>
#include <filesystem>

#include "shell/program_window.h"
#include "trainer/test_session.h"
#include "trainer/trainer_commands.h"

class QAction;

namespace shell {
class LinkLabel;
class TestListColumn;
class TestListController;
}  // namespace shell

namespace trainer {

class InstructionsPage;
class QuestionPage;
class ResultsPage;
class ReviewPage;
class TestInfoPage;

// The trainer's one window, FormMain: the shell's skeleton with the
// trainer's page and menu tables, the commands as CommandsFor gives them for
// the session's state and the page on screen, and the hand-offs to the
// session and the pages. The test and its run are the TestSession's; the
// pages only show the values the window gives them and tell of the pupil's
// actions; the window binds them to the page frames and the key field.
//
// Only the intro page is built with the window; the six others are built
// just after its first frame (BuildDeferred), or at once by any command that
// needs one of them sooner.
class TFormMain : public shell::ProgramWindow {
  Q_OBJECT

 public:
  explicit TFormMain(const shell::Seams& seams, QWidget* parent = nullptr);
  ~TFormMain() override;

  // The test list: the tests folder's files, one item each, shown up to the
  // first "." of the file's name. A listing selects nothing by itself; the
  // window selects the first row when it is shown.
  void ShowTestList();

  // Loading and checking a test (the full path of its file).
  void LoadTestFromFile(const std::filesystem::path& fileName) override;

  // A run: start, one question, confirming, scoring.
  void mmTestStartClick();
  void ShowQuestion(int index);
  void mmTestNextQuestionClick();
  void EvaluateTest();
  // After a run: the review of its answers, and a practice run of the
  // questions it got wrong.
  void mmViewReviewClick();
  void mmTestPracticeClick();
  // Keys released in the review box: Esc to the key field, ← back to the
  // results, O and P as on the results page.
  void memReviewKeyUp(int key, Qt::KeyboardModifiers modifiers);

  // Page commands (menu items, F-keys, page links, arrow keys).
  void mmViewLicenseClick();
  void mmViewIntroClick();
  void mmViewGuideClick();
  void mmViewTestInfoClick();
  void mmViewInstructionsClick();
  void mmViewQuestionsClick();
  void mmViewResultsClick();

  void mmCloseClick();

  // Printing the results of the finished run (print_commands.cpp).
  void mmPrintResultsClick();

 protected:
  void FormShow() override;
  void BuildDeferred() override;
  QString OpenTestName() const override { return LoadedTestName(); }
  // The commands by CommandsFor.
  bool PageAllowed(int number) const override;
  void EnableCommands(int pageOnScreen) override;
  QString PageSpeech(int number) const override;
  // O and P on the results and review pages; the text keys on the review.
  void ProgramKey(int key, Qt::KeyboardModifiers modifiers, bool inKeyField) override;

 private:
  void BuildLayout();
  void BuildMenus();
  // The pages of the test and its run, placed in their frames and bound to
  // the frames' strips and the key field.
  void BuildTestPages();
  bool pagesBuilt_ = false;  // the pages BuildDeferred makes

  // The program's state with page `pageOnScreen` on screen.
  [[nodiscard]] TrainerState State(int pageOnScreen) const;

  // Loading: the pages of the session's test.
  void ShowTest(const TestSession::LoadReport& report);
  void ShowTestInfo(const core::TestInfo& info);

  QString LoadedTestName() const { return session_.Name(); }

  TestSession session_;

  // Controls.
  shell::TestListColumn* pnlNavigator = nullptr;
  shell::LinkLabel* lblToTestInfo = nullptr;  // on the guide page
  shell::LinkLabel* lblStartTest = nullptr;
  shell::LinkLabel* lblContinueTest = nullptr;
  shell::LinkLabel* lblBackToInstructions = nullptr;
  // The pages of the test and its run, each filling its PageFrame's content
  // area.
  TestInfoPage* info_ = nullptr;
  InstructionsPage* instructions_ = nullptr;
  QuestionPage* questions_ = nullptr;
  ResultsPage* results_ = nullptr;
  ReviewPage* review_ = nullptr;
  shell::LinkLabel* lblToReview = nullptr;
  shell::LinkLabel* lblPracticeWrong = nullptr;
  shell::LinkLabel* lblReviewPractice = nullptr;
  QAction* pmViewReview = nullptr;
  QAction* pmPracticeWrong = nullptr;

  QAction* pmStartTest = nullptr;
  QAction* pmPrintResults = nullptr;
};

}  // namespace trainer
