// Opening a test: the session reads it (after the change question), the
// window announces an adjusted identifier or type, fills every page from
// the session, locks the pages of a test stamped by another program and
// returns to the kind of page last shown.

#include <QAction>
#include <QStringList>
#include <filesystem>

#include "editor/form_main.h"
#include "editor/grade_scale_page.h"
#include "editor/info_page.h"
#include "editor/instructions_page.h"
#include "editor/question_page.h"
#include "shell/accessibility.h"
#include "shell/core_bridge.h"
#include "shell/test_list_controller.h"

namespace editor {

void TFormMain::LoadTestFromFile(const std::filesystem::path& path) {
  Complete();  // the test's pages
  // A grid cell still being edited is a change the question must know of.
  CommitPendingEdit();
  const EditorSession::OpenResult opened = session_.Open(path, [this] { return SavedChanges(); });
  using Outcome = EditorSession::OpenResult::Outcome;
  if (opened.outcome == Outcome::Refused) return;
  if (opened.outcome == Outcome::Unreadable) {
    // The test in the editor stays as it was: pages, lock, title, changes.
    WindowSeams().dialogs.ShowMessage(shell::MessageKind::Warning,
                                      shell::ReadFailureText(opened.read));
    return;
  }
  // Only one identifier and one type exist: another value is announced, and
  // the test is saved with the accepted ones.
  if (opened.idtAdjusted) {
    WindowSeams().dialogs.ShowMessage(shell::MessageKind::Information,
                                      QStringLiteral("Bude upravený identifikátor testu"));
  }
  if (opened.typeAdjusted) {
    WindowSeams().dialogs.ShowMessage(shell::MessageKind::Information,
                                      QStringLiteral("Bude upravený kód pre typ testu"));
  }
  {
    // A screen reader is not told of every field written: told, it would
    // drop the page's announcement and say nothing of the field that takes
    // the focus next.
    shell::QuietTextChanges quiet;
    ShowTest(false);
  }
  ReturnToChosenPage();
}

void TFormMain::ReturnToChosenPage() {
  // From the pages before the test's own, an opened test shows its
  // information.
  int page = ChosenPage();
  if (page < shell::kTestInfoPage || page > shell::kEvaluationPage) page = shell::kTestInfoPage;
  ShowPage(page, false);
  FocusPage(page);
}

// --- The change question -------------------------------------------------------

bool TFormMain::SavedChanges() {
  if (!session_.IsModified()) return true;
  switch (AskSaveChanges(changeTitle_, changeQuestion_)) {
    case shell::Answer::Yes:
      mmFileSaveClick();
      // A refused overwrite or a failed write leaves the test modified: it
      // stays in the editor, and whatever was to replace it does not come.
      return !session_.IsModified();
    case shell::Answer::No:
      return true;
    case shell::Answer::Cancel:
      return false;
  }
  return false;
}

shell::Answer TFormMain::AskSaveChanges(const QString& title, const QString& question) {
  return WindowSeams().dialogs.AskYesNoCancel(title, question);
}

shell::Answer TFormMain::AskYesNo(const QString& title, const QString& question) {
  return WindowSeams().dialogs.AskYesNo(title, question);
}

}  // namespace editor
