#include "test_seams.h"

namespace gui_test {

void ScriptedDialogs::ShowMessage(shell::MessageKind kind, const QString& text) {
  asked.append({kind == shell::MessageKind::Warning ? Kind::Warning : Kind::Information, QString(),
                text});
}

shell::Answer ScriptedDialogs::AskYesNoCancel(const QString& title, const QString& text) {
  asked.append({Kind::YesNoCancel, title, text});
  return Next(shell::Answer::Cancel);
}

shell::Answer ScriptedDialogs::AskYesNo(const QString& title, const QString& text) {
  asked.append({Kind::YesNo, title, text});
  return Next(shell::Answer::No);
}

void ScriptedDialogs::ShowError(const QString& text) { asked.append({Kind::Error, QString(), text}); }

QString ScriptedDialogs::AskFileToOpen(const QString& title, const QString& filters) {
  asked.append({Kind::FileToOpen, title, filters});
  return files.isEmpty() ? QString() : files.takeFirst();
}

QString ScriptedDialogs::AskFileToSave(const QString& title, const QString& filters) {
  asked.append({Kind::FileToSave, title, filters});
  return files.isEmpty() ? QString() : files.takeFirst();
}

shell::Answer ScriptedDialogs::Next(shell::Answer fallback) {
  if (answers.isEmpty()) {
    ++unanswered;
    return fallback;
  }
  return answers.takeFirst();
}

}  // namespace gui_test
