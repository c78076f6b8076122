// Question banks in and out of the test in the editor: the file dialog, the
// questions added or written, and a report of everything that was left out
// or changed on the way.

#include <QAction>
#include <QFileInfo>

#include "editor/form_main.h"
#include "editor/question_bank.h"
#include "editor/question_page.h"

namespace editor {

namespace {

const QString kBankFilters = QStringLiteral(
    "Banky otázok (*.txt *.gift *.xml *.test);;Aiken (*.txt);;GIFT (*.gift *.txt);;Moodle XML "
    "(*.xml);;"
    "Testy (*.test);;Všetky súbory (*)");
const QString kExportFilters = QStringLiteral("Aiken (*.txt);;GIFT (*.gift);;Moodle XML (*.xml)");

// A summary line, then the report's lines; a long report is cut, saying how
// much more there was.
QString ReportText(const QString& summary, const QStringList& report) {
  constexpr qsizetype kShownLines = 15;
  QStringList lines{summary};
  if (!report.isEmpty()) lines.append(QString());
  lines += report.mid(0, kShownLines);
  if (report.size() > kShownLines) {
    lines.append(QStringLiteral("… a ďalšie hlásenia (%1).").arg(report.size() - kShownLines));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

void TFormMain::mmImportQuestionsClick() {
  Complete();
  if (!Commands().importQuestions) return;
  const QString path =
      WindowSeams().dialogs.AskFileToOpen(QStringLiteral("Importovať otázky"), kBankFilters);
  if (path.isEmpty()) return;
  const QuestionImport result = session_.Import(path);
  if (!result.read) {
    WindowSeams().dialogs.ShowMessage(
        shell::MessageKind::Warning,
        ReportText(QStringLiteral("Súbor sa nedá prečítať."), result.report));
    return;
  }
  if (result.added > 0) questions_->ShowQuestion(1, session_.QuestionOnScreen(1));
  WindowSeams().dialogs.ShowMessage(
      result.report.isEmpty() ? shell::MessageKind::Information : shell::MessageKind::Warning,
      ReportText(QStringLiteral("Pridané otázky: %1. Test má teraz %2 otázok.")
                     .arg(result.added)
                     .arg(session_.Test().questionsCount),
                 result.report));
}

void TFormMain::mmExportQuestionsClick() {
  Complete();
  if (!Commands().exportQuestions) return;
  const QString path =
      WindowSeams().dialogs.AskFileToSave(QStringLiteral("Exportovať otázky"), kExportFilters);
  if (path.isEmpty()) return;
  CommitPendingEdit();
  const QuestionExport result = session_.Export(path);
  const QString summary = result.ok ? QStringLiteral("Zapísané otázky: %1 do súboru %2.")
                                          .arg(result.written)
                                          .arg(QFileInfo(path).fileName())
                                    : QStringLiteral("Otázky sa nezapísali.");
  WindowSeams().dialogs.ShowMessage(result.ok && result.report.isEmpty()
                                        ? shell::MessageKind::Information
                                        : shell::MessageKind::Warning,
                                    ReportText(summary, result.report));
}

}  // namespace editor
