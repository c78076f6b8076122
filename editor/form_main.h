#pragma once

#include <QString>
#include <filesystem>
#include <functional>

#include "core/test_document.h"
#include "editor/commands.h"
#include "editor/editor_session.h"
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
// seven pages), the two menus with their shortcut keys and the key map. It
// is the switchboard between the model and the views: the test and what is
// done with it as a whole belong to the EditorSession; the pages show what
// it holds and report the author's edits, which the window hands on to it;
// the session's signals bring the pages, the title and the commands
// (commands.h) in line. A new or opened test is shown whole (ShowTest).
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

  // The new-test command: the session starts a fresh test, every page shows
  // it.
  void mmFileNewClick();

  // Opening the test file at `path` (opening.cpp); asks about unsaved
  // changes first.
  void LoadTestFromFile(const std::filesystem::path& path) override;

  // Saving the test (saving.cpp): the session writes the file, asking
  // before it replaces one.
  void mmFileSaveClick();

  // Question banks (bank_commands.cpp): questions of an Aiken, GIFT, Moodle
  // XML or .test file added to the test, and the test's questions written
  // as such a file. A locked test can be exported, not imported into.
  void mmImportQuestionsClick();
  void mmExportQuestionsClick();

  // Printing (print_commands.cpp): the sheet for pupils and the answer key
  // of the test as the session holds it, through the print preview.
  void mmPrintTestClick();
  void mmPrintKeyClick();

  // The test in the editor, for what shows or checks its state.
  const EditorSession& Session() const { return session_; }
  // Which commands the state allows now.
  EditorCommands Commands() const;

 protected:
  void FormShow() override;
  void BuildDeferred() override;
  bool CloseAllowed() override;
  QString OpenTestName() const override;
  void ProgramKey(int key, Qt::KeyboardModifiers modifiers, bool inKeyField) override;
  bool PageAllowed(int number) const override;
  void EnableCommands(int pageOnScreen) override;

 private:
  void BuildLayout();
  void BuildMenus();
  void BindDeferredControls();
  bool pagesBuilt_ = false;  // the pages BuildDeferred makes

  // The views follow the session, and the author's edits go to it.
  void ConnectPages();
  // Every page shows the session's test, question 1 on its page; `afresh`
  // (a new test) starts every box anew, caret at the start and nothing to
  // undo, where an opened test leaves a box that shows its text already.
  void ShowTest(bool afresh);
  // The name in the title strip, with the read-only note while the test is
  // locked; shown while a test is open.
  void ShowTitle();
  // The pages follow the lock of the test.
  void LockPages();
  // The number of questions as the session holds it, and the question the
  // page then shows.
  void ShowQuestionsCount();
  // Shows question `number` (brought within 1 and the number of questions)
  // and tells a screen reader which it is.
  void GoToQuestion(int number);
  void ApplyAnswerStyle(int style);
  // Ends an edit of a grid cell still open, so that the session holds it.
  void CommitPendingEdit();

  // Shows the kind of page last shown by a page command, as that command
  // shows it (focus, caret).
  void ReturnToChosenPage();
  // What a page command does once its page is shown.
  void FocusPage(int number);

  // The unsaved-changes question; true lets the caller go on. A save that
  // was refused or failed keeps the test, and the caller must not go on.
  bool SavedChanges();
  shell::Answer AskSaveChanges(const QString& title, const QString& question);
  shell::Answer AskYesNo(const QString& title, const QString& question);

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

  // Pop-up menu items that the commands' rules set.
  QAction* pmFileNew = nullptr;
  QAction* pmFileSave = nullptr;
  QAction* pmImportQuestions = nullptr;
  QAction* pmExportQuestions = nullptr;
  QAction* pmPrintTest = nullptr;
  QAction* pmPrintKey = nullptr;
  shell::PopupShortcuts* popupShortcuts_ = nullptr;

  void PrintPages(bool key);
};

}  // namespace editor
