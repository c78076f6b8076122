// Saving a test: the version's date, and the save command, which stores what
// the pages still hold into the session and has it write the file, asking
// before it replaces one.

#include "editor/saving.h"

#include "editor/form_main.h"
#include "shell/test_list_controller.h"

namespace editor {

QString SaveDate(const QDate& date, const QString& separator) {
  const QChar zero(QLatin1Char('0'));
  return QStringLiteral("%1/%2/%3")
      .arg(date.day(), 2, 10, zero)
      .arg(date.month(), 2, 10, zero)
      .arg(date.year(), 4, 10, zero)
      .replace(QLatin1Char('/'), separator);
}

QString VersionValue(const QString& version, const QDate& date, const QString& separator) {
  const qsizetype space = version.indexOf(QLatin1Char(' '));
  const QString firstWord = space < 0 ? version : version.left(space);
  return firstWord + QStringLiteral(" (") + SaveDate(date, separator) + QLatin1Char(')');
}

void TFormMain::mmFileSaveClick() {
  // Before a test is opened or started there is nothing to save.
  if (!session_.IsOpen()) return;
  StorePending();
  const EditorSession::SaveResult saved = session_.Save([this] {
    return AskYesNo(QStringLiteral("Ukladanie zmien"), QStringLiteral("Súbor už existuje, chceš ho prepísať?")) ==
           shell::Answer::Yes;
  });
  if (saved.outcome == EditorSession::SaveResult::Outcome::Failed) WindowSeams().dialogs.ShowError(saved.error);
  if (saved.outcome != EditorSession::SaveResult::Outcome::Saved) return;

  testList_->FileSaved(session_.FileName());
  RevealPage(shell::kIntroPage);
}

}  // namespace editor
