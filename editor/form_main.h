#pragma once

#include <filesystem>

#include <QString>
#include <functional>
#include <memory>

#include "core/test_document.h"
#include "editor/page_host.h"
#include "shell/program_window.h"

class QAction;
class QSaveFile;

namespace shell {
class LinkLabel;
class PictureButton;
class PopupShortcuts;
class TestListColumn;
}  // namespace shell

namespace editor {

class GradeScalePage;
class InfoPage;
class QuestionsPage;
class TestList;

// The editor's one window, FormMain: the shell (title strip, test list,
// seven pages), the two menus with their shortcut keys, the enabling rules
// and the key map. It is the switchboard: the work of the pages and of the
// test document is handed on to the classes that hold it.
//
// Only the intro page is built with the window; the six others are built
// just after its first frame (BuildDeferred), or at once by any command that
// needs one of them sooner, which calls Complete() first.
class TFormMain : public shell::ProgramWindow, private PageHost {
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

  // Fills the grade grid from the "[Norms]" section of memTestText and from
  // memInterpretations (which the caller has read).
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

 protected:
  void FormShow() override;
  void BuildDeferred() override;
  bool CloseAllowed() override;
  QString OpenTestName() const override;
  void ProgramKey(int key, Qt::KeyboardModifiers modifiers, bool inKeyField) override;
  // The commands by the state of the test.
  void EnableCommands() override;
  void UpdateLinks() override;

 private:
  void BuildLayout();
  void BuildMenus();
  void BindDeferredControls();
  bool pagesBuilt_ = false;  // the pages BuildDeferred makes

  // The page state the pages share with the window.
  bool IsModified() const override { return Modified; }
  void MarkModified() override;
  void RestoreModified(bool value) override;
  void edtTestNameChange() override;
  bool IsReadOnly() const override { return TestReadOnly; }
  void Announce(const QString& text) override { ProgramWindow::Announce(text); }

  // Locks the pages of the test against editing, or releases them all.
  void LockTest(bool locked);

  // Hand-offs to the pages.
  void ShowTestList();
  void SaveQuestion();

  // Opening: every page filled from memTestText.
  void ShowTest();
  void ShowTestInfo();
  void ShowTestQuestions();
  void ShowTestInterpretations();
  void ShowTestInstructions();
  // Shows the kind of page last shown by a page command.
  void ReturnToCurrentPage();

  // The unsaved-changes question; true lets the caller go on. A save that
  // was refused or failed keeps the test, and the caller must not go on.
  bool SavedChanges();
  shell::Answer AskSaveChanges(const QString& title, const QString& question);
  shell::Answer AskYesNo(const QString& title, const QString& question);

  // Saving: the file of the test, its plain layout, and the write.
  QString TestFileName() const;  // in the tests folder
  QString TestFilePath() const;
  void BuildTestText();
  // The test as the pages hold it (the question on screen as last saved).
  core::PlainTest PagesTest();
  bool WriteTestFile(const QString& path);

  // Window state.
  bool TestOpen = false;
  bool Modified = false;
  bool TestReadOnly = false;
  const QString changeTitle_ = QStringLiteral("Zmeny v teste");
  const QString changeQuestion_ = QStringLiteral("Chceš zapísať zmeny v teste?");

  // Controls.
  shell::TestListColumn* pnlNavigation = nullptr;
  shell::PictureButton* sbNewTest = nullptr;
  shell::PictureButton* sbSaveTest = nullptr;
  shell::LinkLabel* lblFinishTest = nullptr;
  std::unique_ptr<InfoPage> info_;
  std::unique_ptr<QuestionsPage> questions_;
  std::unique_ptr<GradeScalePage> grades_;
  TestList* testList_ = nullptr;

  // The test document: the hidden line lists (the instructions are the
  // visible box of the instruction page).
  core::TestDocument document_;

  // Pop-up menu items that the enabling rules touch.
  QAction* pmFileNew = nullptr;
  QAction* pmFileSave = nullptr;
  QAction* pmImportQuestions = nullptr;
  QAction* pmExportQuestions = nullptr;
  QAction* pmPrintTest = nullptr;
  QAction* pmPrintKey = nullptr;
  shell::PopupShortcuts* popupShortcuts_ = nullptr;

  // Runs between writing the file's bytes and putting the file in place;
  // tests use it to make a write fail. Empty in the program.
  std::function<void(QSaveFile&)> beforeCommit_;

  void PrintPages(bool key);

  friend struct TFormMainTestAccess;
};

}  // namespace editor
