// Opening a test: the change question, reading and checking the file,
// filling every page from it, the lock of a test stamped by another program,
// and the return to the kind of page last shown.

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <filesystem>

#include "core/stored_file.h"
#include "core/test_document.h"
#include "editor/field_rules.h"
#include "editor/form_main.h"
#include "editor/grade_scale_page.h"
#include "editor/info_page.h"
#include "editor/questions_page.h"
#include "editor/test_list.h"
#include "shell/accessibility.h"
#include "shell/core_bridge.h"

namespace editor {


void TFormMain::mmFileOpenClick() {
  const std::filesystem::path path = testList_->SelectedPath();
  if (path.empty()) return;
  LoadTestFromFile(path);
}

void TFormMain::LoadTestFromFile(const std::filesystem::path& path) {
  if (!SavedChanges()) return;
  Complete();  // the test's pages

  const core::DecryptResult read = core::ReadTestFile(path, document_);
  if (read != core::DecryptResult::Ok) {
    // The test in the editor stays as it was: pages, lock, title, changes.
    seams_.dialogs.ShowMessage(shell::MessageKind::Warning, shell::ReadFailureText(read));
    return;
  }

  {
    // A screen reader is not told of every field written: told, it would
    // drop the page's announcement and say nothing of the field that takes
    // the focus next.
    shell::QuietTextChanges quiet;
    ShowTest();
    TestOpen = true;
    EnablePM(nullptr);
    ShowPanel(pnlTestInfo);
    questions_->SetQuestionsCount(static_cast<int>(document_.memQuestions.size()));
    questions_->ShowFirstQuestion();
  }
  ReturnToCurrentPage();

  // Filling the pages ran their change handlers; an opened test has none.
  RestoreModified(false);
  TestReadOnly = info_->Values().verified != core::kEditorStamp;
  LockTest(TestReadOnly);
  info_->ShowTitle();
}

void TFormMain::ReturnToCurrentPage() {
  switch (CurrentPage) {
    case 0:
    case 1:
    case 2:
    case 3:
      mmViewTestInfoClick();
      break;
    case 4:
      mmViewInstructionsClick();
      break;
    case 5:
      mmViewQuestionsClick();
      break;
    case 6:
      mmViewEvaluationClick();
      break;
    default:
      break;
  }
}

void TFormMain::ShowTest() {
  ShowTestInfo();
  ShowTestQuestions();
  ShowTestInterpretations();
  ShowTestNorms();
  ShowTestInstructions();
  questions_->edtQuestionNumChange();
}

void TFormMain::ShowTestInfo() {
  core::TestInfo values =
      core::ReadInfo(document_.memTestText, core::FindSection(document_.memTestText, core::kSectionInfo));
  // Only one identifier and one type exist: another value is announced, and
  // the test is saved with the accepted ones.
  if (values.idt != core::kAcceptedIdt) {
    seams_.dialogs.ShowMessage(shell::MessageKind::Information,
                               QStringLiteral("Bude upravený identifikátor testu"));
  }
  if (values.type != core::kAcceptedType) {
    seams_.dialogs.ShowMessage(shell::MessageKind::Information,
                               QStringLiteral("Bude upravený kód pre typ testu"));
  }
  values.idt = core::kAcceptedIdt;
  values.type = core::kAcceptedType;
  info_->Show(values);
}

void TFormMain::ShowTestQuestions() {
  core::ReadSection(document_.memTestText, core::kSectionQuestions, document_.memQuestions);
  questions_->SetQuestionsCount(static_cast<int>(document_.memQuestions.size()));
}

void TFormMain::ShowTestInterpretations() {
  core::ReadSection(document_.memTestText, core::kSectionInterpretations,
                    document_.memInterpretations);
}

void TFormMain::ShowTestInstructions() {
  core::ReadSection(document_.memTestText, core::kSectionInstructions, document_.memInstructions);
  SetBoxText(questions_->memInstructions, shell::DisplayLines(document_.memInstructions));
}

void TFormMain::ShowTestNorms() {
  core::ReadSection(document_.memTestText, core::kSectionNorms, document_.memNorms);
  grades_->ShowTestNorms(document_.memNorms, document_.memInterpretations);
}

void TFormMain::LockTest(bool locked) {
  info_->SetLocked(locked);
  questions_->SetLocked(locked);
  grades_->SetLocked(locked);
  // A locked test takes no imported questions.
  pmImportQuestions->setEnabled(TestOpen && !locked);
}

// --- The change question -------------------------------------------------------

bool TFormMain::SavedChanges() {
  if (!Modified) return true;
  switch (AskSaveChanges(changeTitle_, changeQuestion_)) {
    case shell::Answer::Yes:
      mmFileSaveClick();
      // A refused overwrite or a failed write leaves the test modified: it
      // stays in the editor, and whatever was to replace it does not come.
      return !Modified;
    case shell::Answer::No:
      return true;
    case shell::Answer::Cancel:
      return false;
  }
  return false;
}

shell::Answer TFormMain::AskSaveChanges(const QString& title, const QString& question) {
  return seams_.dialogs.AskYesNoCancel(title, question);
}

shell::Answer TFormMain::AskYesNo(const QString& title, const QString& question) {
  return seams_.dialogs.AskYesNo(title, question);
}

}  // namespace editor
