// Printing a run's results from the trainer: the test's name, the date and
// time of the run, score, grade, interpretation and the wrongly answered
// questions, each with the pupil's and the right answer, through the print
// preview, from which they go to any printer or into a PDF file.

#include <QAction>
#include <QLocale>

#include "print/document.h"
#include "print/printed_test.h"
#include "trainer/form_main.h"

namespace trainer {

namespace {

print::PrintedAnswer AnswerOf(const core::QuestionRecord& record, char digit) {
  if (digit < '1' || digit > '4') return {QString(), QStringLiteral("bez odpovede")};
  const core::Answer& answer = record.answers[static_cast<std::size_t>(digit - '1')];
  QString label = QString::fromStdString(answer.label);
  label.remove(QLatin1Char('&'));
  return {label.trimmed(), print::PrintedText(answer.text).trimmed()};
}

}  // namespace

void TFormMain::mmPrintResultsClick() {
  Complete();
  if (!pmPrintResults->isEnabled() || !session_.TestEvaluated) return;
  const core::TestDocument& doc = session_.Document();
  const core::Evaluation evaluation = session_.Evaluate();
  const core::RunRecords& run = session_.Run();

  print::PrintedResults results;
  const int infoIndex = core::FindSection(doc.memTestText, core::kSectionInfo);
  if (infoIndex >= 0) results.testName = print::PrintedText(core::ReadInfo(doc.memTestText, infoIndex).name).trimmed();
  results.when = QLocale(QLocale::Slovak).toString(runFinished_, QStringLiteral("d. M. yyyy H:mm"));
  results.score = evaluation.score;
  results.questions = static_cast<int>(run.answers.size());
  results.grade = print::PrintedText(evaluation.grade.value_or(std::string())).replace(QChar(0xA0), QLatin1Char(' '));
  results.interpretation = print::PrintedText(evaluation.interpretation.value_or(std::string()))
                               .replace(QChar(0xA0), QLatin1Char(' '))
                               .trimmed();
  results.wrongList = QString::fromStdString(evaluation.wrongList).trimmed();
  if (results.wrongList.endsWith(QLatin1Char(';'))) results.wrongList.chop(1);
  for (std::size_t i = 0; i < run.answers.size() && i < run.rightAnswers.size(); ++i) {
    if (run.answers[i] == run.rightAnswers[i]) continue;
    const core::QuestionRecord record = session_.Question(static_cast<int>(i));
    results.wrong.push_back({static_cast<int>(i) + 1, print::PrintedText(record.text).trimmed(),
                             print::LabelledAnswer(AnswerOf(record, run.answers[i])),
                             print::LabelledAnswer(AnswerOf(record, run.rightAnswers[i]))});
  }
  const print::Document document = print::ResultsDocument(results);
  seams_.dialogs.PrintWithPreview(QStringLiteral("Tlačiť výsledky"), [&document](QPagedPaintDevice& device) {
    return print::Render(document, device);
  });
}

}  // namespace trainer
