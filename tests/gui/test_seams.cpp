#include "test_seams.h"

#include <QPageSize>
#include <QPdfWriter>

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

bool ScriptedDialogs::PrintWithPreview(const QString& title, const shell::PagePainter& paint) {
  asked.append({Kind::Print, title, QString()});
  if (printFiles.isEmpty()) return false;
  QPdfWriter writer(printFiles.takeFirst());
  writer.setPageSize(QPageSize(QPageSize::A4));
  printedPages = paint(writer);
  return printedPages > 0;
}

shell::Answer ScriptedDialogs::Next(shell::Answer fallback) {
  if (answers.isEmpty()) {
    ++unanswered;
    return fallback;
  }
  return answers.takeFirst();
}

}  // namespace gui_test
