// Saving a test: the save command, which has the session write the file,
// asking before it replaces one.

#include "editor/form_main.h"
#include "shell/test_list_controller.h"

namespace editor {

void TFormMain::mmFileSaveClick() {
  // Before a test is opened or started there is nothing to save.
  if (!session_.IsOpen()) return;
  CommitPendingEdit();
  const EditorSession::SaveResult saved = session_.Save([this] {
    return AskYesNo(QStringLiteral("Ukladanie zmien"),
                    QStringLiteral("Súbor už existuje, chceš ho prepísať?")) == shell::Answer::Yes;
  });
  if (saved.outcome == EditorSession::SaveResult::Outcome::Failed)
    WindowSeams().dialogs.ShowError(saved.error);
  if (saved.outcome != EditorSession::SaveResult::Outcome::Saved) return;

  ListController()->FileSaved(session_.FileName());
  RevealPage(shell::kIntroPage);
}

}  // namespace editor
