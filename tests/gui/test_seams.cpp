/*
 * Answers the shell's dialogs from queues that a test fills beforehand. Each request goes into
 * `asked` before its queue is read, so it is recorded even when nothing is left to answer it. The
 * functions at the end read a test list by its shown texts.
 */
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
  // An empty queue gives a null string and, unlike a question, leaves `unanswered` as it was.
  return files.isEmpty() ? QString() : files.takeFirst();
}

QString ScriptedDialogs::AskFileToSave(const QString& title, const QString& filters) {
  asked.append({Kind::FileToSave, title, filters});
  return files.isEmpty() ? QString() : files.takeFirst();
}

bool ScriptedDialogs::PrintWithPreview(const QString& title, const shell::PagePainter& paint) {
  asked.append({Kind::Print, title, QString()});
  // Returning here leaves `printedPages` at the count of the preceding print.
  if (printFiles.isEmpty()) return false;
  QPdfWriter writer(printFiles.takeFirst());
  // Set before painting starts, so that the first page is already A4.
  writer.setPageSize(QPageSize(QPageSize::A4));
  printedPages = paint(writer);
  return printedPages > 0;
}

// With one answer queued, a second question gets `fallback` and `unanswered` becomes 1.
shell::Answer ScriptedDialogs::Next(shell::Answer fallback) {
  if (answers.isEmpty()) {
    ++unanswered;
    return fallback;
  }
  return answers.takeFirst();
}

QStringList ListTexts(const shell::TestListView* list) {
  QStringList texts;
  for (int row = 0; row < list->Rows(); ++row) texts.append(list->RowText(row));
  return texts;
}

// Of rows with equal texts, the first is found.
int RowOf(const shell::TestListView* list, const QString& text) {
  return static_cast<int>(ListTexts(list).indexOf(text));
}

QString SelectedText(const shell::TestListView* list) {
  const int row = list->SelectedRow();
  return row < 0 ? QString() : list->RowText(row);
}

}  // namespace gui_test
