#pragma once

#include <filesystem>

#include <QString>
#include <QStringList>
#include <memory>

#include "core/evaluation.h"
#include "core/test_document.h"
#include "shell/frameless_window.h"
#include "shell/test_listing.h"
#include "shell/seams.h"

class QAction;
class QPlainTextEdit;
class QTreeWidget;

namespace shell {
class GuideView;
class LinkLabel;
class PageArea;
class PageFrame;
class TestListColumn;
}  // namespace shell

namespace trainer {

class QuestionPage;
class ResultsPage;
class TestInfoPage;

// The trainer's one window, FormMain: the shell (title strip, test list,
// seven pages), the two menus with their shortcut keys, the enabling rules
// driven by the three run flags, and the key map. Loading, running and
// evaluating a test are handed on to the classes that hold that work.
//
// Only the intro page is built with the window; the six others are built
// just after its first frame (BuildDeferred), or at once by any command that
// needs one of them sooner, which calls Complete() first.
class TFormMain : public shell::FramelessWindow {
  Q_OBJECT

 public:
  explicit TFormMain(const shell::Seams& seams, QWidget* parent = nullptr);
  ~TFormMain() override;

  // The test list: the tests folder's files, one item each.
  void ShowTestList();
  void tvTestChange();
  void mmFileOpenClick();

  // Loading and checking a test (the full path of its file).
  void LoadTestFromFile(const std::filesystem::path& fileName);

  // A run: start, one question, confirming, scoring.
  void mmTestStartClick();
  void ShowQuestion(int index);
  void mmTestNextQuestionClick();
  void EvaluateTest();
  void memInstructionsKeyUp(int key);

  // Page commands (menu items, F-keys, page links, arrow keys).
  void mmViewLicenseClick();
  void mmViewIntroClick();
  void mmViewGuideClick();
  void mmViewTestInfoClick();
  void mmViewInstructionsClick();
  void mmViewQuestionsClick();
  void mmViewResultsClick();

  void mmCloseClick();
  void mmToWebClick();
  void memEnter();

  // Enables the commands and links by the three flags; `item` is the pop-up
  // item of the page about to be shown, which is disabled.
  void EnablePM(QAction* item);
  void ShowPanel(shell::PageFrame* page);

 protected:
  void FormShow() override;
  void BuildDeferred() override;
  void edtKeyUpKeyUp(int key, Qt::KeyboardModifiers shift) override;

 private:
  void FormCreate();
  void Configure();
  void Initialise();
  void BuildLayout();
  void BuildPages();
  void BuildMenus();
  void BindControls();
  void BindDeferredControls();
  void UpdateLinks();
  bool pagesBuilt_ = false;  // the pages BuildDeferred makes

  void ListKey(int key);
  void PreviousPage();
  void NextPage();
  bool PageShown(const shell::PageFrame* page) const;

  // Loading: the pages of a deciphered test.
  void ShowTest();
  bool ShowTestInfo();
  void ShowTestQuestions();
  void ShowTestFactors();
  void ShowTestNorms();
  void ShowTestInterpretations();
  void ShowTestInstructions();
  void ShowInstructionLines();  // the instruction view shows memInstructions

  void FocusFirstAnswer();
  QString LoadedTestName() const;  // the name on the information page

  // A double-click in the guide: home page address or contents entry.
  void memGuideDblClick();

  shell::Seams seams_;
  QString testsFolder_;

  // Window state.
  int CurrentPage = 0;
  bool TestValid = false;
  bool TestRunning = false;
  bool TestEvaluated = false;
  QString DefaultInstructions;

  // The loaded test and the records of its run.
  core::TestDocument doc_;
  core::RunRecords run_;
  int QuestionIndex = 0;

  // The folder listing behind the test list: file names in list order and
  // the entry of the selected item (-1 for none).
  QList<shell::TestFile> flbTests;
  int flbTestsItemIndex = -1;

  // Controls.
  shell::TestListColumn* pnlNavigator = nullptr;
  QTreeWidget* tvTest = nullptr;
  shell::PageArea* pnlContent = nullptr;
  shell::PageFrame* pnlLicense = nullptr;
  shell::PageFrame* pnlIntro = nullptr;
  shell::PageFrame* pnlGuide = nullptr;
  shell::PageFrame* pnlTestInfo = nullptr;
  shell::PageFrame* pnlInstructions = nullptr;
  shell::PageFrame* pnlQuestions = nullptr;
  shell::PageFrame* pnlEvaluation = nullptr;
  QPlainTextEdit* memLicense = nullptr;
  QPlainTextEdit* memShortGuide = nullptr;
  shell::GuideView* memGuide = nullptr;
  shell::LinkLabel* lblToWeb = nullptr;
  shell::LinkLabel* lblToTestInfo = nullptr;
  shell::LinkLabel* lblStartTest = nullptr;
  shell::LinkLabel* lblContinueTest = nullptr;
  QPlainTextEdit* memInstructions = nullptr;
  std::unique_ptr<TestInfoPage> info_;
  std::unique_ptr<ResultsPage> results_;
  QuestionPage* questions_ = nullptr;  // owned by its page

  // Pop-up menu items that the enabling rules touch.
  QAction* pmViewIntro = nullptr;
  QAction* pmViewGuide = nullptr;
  QAction* pmViewLicense = nullptr;
  QAction* pmViewTestInfo = nullptr;
  QAction* pmViewInstructions = nullptr;
  QAction* pmStartTest = nullptr;
  QAction* pmViewQuestions = nullptr;
  QAction* pmViewResults = nullptr;

  friend struct TFormMainTestAccess;
};

}  // namespace trainer
