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
  if (!session_.TestEvaluated) return;
  const core::TestDocument& doc = session_.Document();

  print::PrintedResults results;
  const int infoIndex = core::FindSection(doc.plainLines, core::kSectionInfo);
  if (infoIndex >= 0) results.testName = print::PrintedText(core::ReadInfo(doc.plainLines, infoIndex).name).trimmed();
  results.when = QLocale(QLocale::Slovak).toString(runFinished_, QStringLiteral("d. M. yyyy H:mm"));
  // The last run: a full run with its grade, or a practice of the wrong
  // questions, scored k of n.
  results.practice = session_.Practice();
  results.score = session_.RunScore();
  results.questions = static_cast<int>(session_.RunQuestions().size());
  if (!results.practice) {
    const core::Evaluation evaluation = session_.Evaluate();
    results.grade = print::PrintedText(evaluation.grade.value_or(std::string())).replace(QChar(0xA0), QLatin1Char(' '));
    results.interpretation = print::PrintedText(evaluation.interpretation.value_or(std::string()))
                                 .replace(QChar(0xA0), QLatin1Char(' '))
                                 .trimmed();
  }
  QStringList wrongNumbers;
  for (const int index : session_.WrongQuestions()) {
    const core::QuestionRecord record = session_.Question(index);
    wrongNumbers.append(QString::number(index + 1));
    results.wrong.push_back({index + 1, print::PrintedText(record.text).trimmed(),
                             print::LabelledAnswer(AnswerOf(record, static_cast<char>('0' + session_.GivenAnswer(index)))),
                             print::LabelledAnswer(AnswerOf(record, static_cast<char>('0' + session_.RightAnswer(index))))});
  }
  results.wrongList = wrongNumbers.join(QStringLiteral("; "));
  const print::Document document = print::ResultsDocument(results);
  WindowSeams().dialogs.PrintWithPreview(QStringLiteral("Tlačiť výsledky"), [&document](QPagedPaintDevice& device) {
    return print::Render(document, device);
  });
}

}  // namespace trainer
