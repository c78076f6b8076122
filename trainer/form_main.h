#pragma once

#include <QString>

#include "shell/frameless_window.h"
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

// The trainer's one window, FormMain: the shell (title strip, test list,
// seven pages), the two menus with their shortcut keys, the enabling rules
// driven by the three run flags, and the key map. Loading, running and
// evaluating a test are handed on to the classes that hold that work.
class TFormMain : public shell::FramelessWindow {
  Q_OBJECT

 public:
  explicit TFormMain(const shell::Seams& seams, QWidget* parent = nullptr);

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
  void edtKeyUpKeyUp(int key, Qt::KeyboardModifiers shift) override;

 private:
  void FormCreate();
  void Configure();
  void Initialise();
  void BuildLayout();
  void BuildPages();
  void BuildMenus();
  void BindControls();

  void ListKey(int key);
  void PreviousPage();
  void NextPage();
  bool PageShown(const shell::PageFrame* page) const;

  // Work of later issues, wired in here as it lands; until then these do
  // nothing.
  void ShowTestList() {}
  void mmFileOpenClick() {}
  void mmTestStartClick() {}
  void mmTestNextQuestionClick() {}
  void memGuideDblClick() {}
  void FocusFirstAnswer() {}                    // the run: focus to rb1
  QString LoadedTestName() const { return {}; } // loading: the text of lblTestName1

  shell::Seams seams_;
  QString testsFolder_;

  // Window state.
  int CurrentPage = 0;
  bool TestValid = false;
  bool TestRunning = false;
  bool TestEvaluated = false;
  QString DefaultInstructions;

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
