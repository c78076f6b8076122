#pragma once

#include <filesystem>

#include <QString>
#include <functional>

#include "core/test_document.h"
#include "editor/editor_session.h"
#include "editor/showing.h"
#include "shell/program_window.h"

class QAction;

namespace shell {
class LinkLabel;
class PictureButton;
class PopupShortcuts;
class TestListColumn;
class TestListController;
}  // namespace shell

namespace editor {

class GradeScalePage;
class InfoPage;
class InstructionsPage;
class QuestionPage;

// The editor's one window, FormMain: the shell (title strip, test list,
// seven pages), the two menus with their shortcut keys, the enabling rules
// and the key map. It is the switchboard: the test and what is done with it
// as a whole belong to the EditorSession, the controls to the pages; the
// window fills the pages from the session and hands the author's edits on
// to it.
//
// Only the intro page is built with the window; the six others are built
// just after its first frame (BuildDeferred), or at once by any command that
// needs one of them sooner, which calls Complete() first.
class TFormMain : public shell::ProgramWindow {
  Q_OBJECT

 public:
  explicit TFormMain(const shell::Seams& seams, QWidget* parent = nullptr);
  ~TFormMain() override;

  // Page commands (menu items, F-keys, page links, arrow keys).
  void mmViewLicenseClick();
  void mmViewIntroClick();
  void mmViewGuideClick();
  void mmViewTestInfoClick();
  void mmViewInstructionsClick();
  void mmViewQuestionsClick();
  void mmViewEvaluationClick();

  void mmFileExitClick();

  void FormCloseQuery(bool& CanClose);

  // The new-test command: every page gets the contents of a fresh test.
  void mmFileNewClick();

  // Fills the grade grid from the norm rows and interpretations of the
  // test's lines as last read.
  void ShowTestNorms();

  // Opening a test (opening.cpp): the test selected in the list, or the
  // file at `path`; asks about unsaved changes first.
  void mmFileOpenClick() override;
  void LoadTestFromFile(const std::filesystem::path& path);

  // Saving the test (saving.cpp): builds the plain layout from the pages,
  // enciphers it and writes the file, asking before it replaces one.
  void mmFileSaveClick();

  // Question banks (bank_commands.cpp): questions of an Aiken, GIFT, Moodle
  // XML or .test file added to the test, and the test's questions written
  // as such a file. A locked test can be exported, not imported into.
  void mmImportQuestionsClick();
  void mmExportQuestionsClick();

  // Printing (print_commands.cpp): the sheet for pupils and the answer key
  // of the test as the pages hold it, through the print preview.
  void mmPrintTestClick();
  void mmPrintKeyClick();

  // The test in the editor, for what shows or checks its state.
  const EditorSession& Session() const { return session_; }

 protected:
  void FormShow() override;
  void BuildDeferred() override;
  bool CloseAllowed() override;
  QString OpenTestName() const override;
  void ProgramKey(int key, Qt::KeyboardModifiers modifiers, bool inKeyField) override;
  // The commands by the state of the test.
  bool PageAllowed(int number) const override;
  void EnableCommands(int pageOnScreen) override;

 private:
  void BuildLayout();
  void BuildMenus();
  void BindDeferredControls();
  bool pagesBuilt_ = false;  // the pages BuildDeferred makes

  // What the pages report: an edit of `part` goes to the session, unless
  // the pages are being filled; the commands follow either way.
  void Edited(TestPart part);
  void ConnectPages();
  PageFill fill_;  // fills of the pages under way

  // Locks the pages of the test against editing, or releases them all.
  void LockTest(bool locked);

  // Hand-offs to the pages.
  void ShowTestList();
  void SaveQuestion();

  // Every page filled from the session's test, and the values as the pages'
  // rules left them handed back to it.
  void ShowTest();
  void StoreShown();
  // Shows the kind of page last shown by a page command.
  void ReturnToChosenPage();

  // The unsaved-changes question; true lets the caller go on. A save that
  // was refused or failed keeps the test, and the caller must not go on.
  bool SavedChanges();
  shell::Answer AskSaveChanges(const QString& title, const QString& question);
  shell::Answer AskYesNo(const QString& title, const QString& question);

  // The question on screen, and a cell still being edited, go into the
  // session before it saves, prints or exports the test.
  void StorePending();

  // The test in the editor.
  EditorSession session_;
  const QString changeTitle_ = QStringLiteral("Zmeny v teste");
  const QString changeQuestion_ = QStringLiteral("Chceš zapísať zmeny v teste?");

  // Controls.
  shell::TestListColumn* pnlNavigation = nullptr;
  shell::PictureButton* sbNewTest = nullptr;
  shell::PictureButton* sbSaveTest = nullptr;
  shell::LinkLabel* lblFinishTest = nullptr;
  shell::LinkLabel* lblToTestInfo = nullptr;  // on the guide page
  // The pages of the test, each owned by its frame.
  InfoPage* info_ = nullptr;
  InstructionsPage* instructions_ = nullptr;
  QuestionPage* questions_ = nullptr;
  GradeScalePage* grades_ = nullptr;
  shell::TestListController* testList_ = nullptr;

  // Pop-up menu items that the enabling rules touch.
  QAction* pmFileNew = nullptr;
  QAction* pmFileSave = nullptr;
  QAction* pmImportQuestions = nullptr;
  QAction* pmExportQuestions = nullptr;
  QAction* pmPrintTest = nullptr;
  QAction* pmPrintKey = nullptr;
  shell::PopupShortcuts* popupShortcuts_ = nullptr;

  void PrintPages(bool key);

  friend struct TFormMainTestAccess;
};

}  // namespace editor
