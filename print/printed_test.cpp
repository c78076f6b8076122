/*
 * Picks out of a test document's plain lines what is shown on paper and turns it into Qt strings.
 * PrintedTestOf goes through the sections in turn (info, instructions, questions, grade scale) and
 * sends their texts through PrintedText, so the layout code meets one kind of line break. A
 * section that yields nothing leaves its part of the result empty.
 */
#include "print/printed_test.h"

#include "core/evaluation.h"
#include "core/grade_scale.h"
#include "core/question_record.h"

namespace print {

namespace {

// Pairs are parked as U+0001 while the single marks are removed, then come back as one ampersand:
// "&A" gives "A" and "R&&D" gives "R&D".
QString LabelText(const std::string& label) {
  QString text = QString::fromStdString(label);
  // "&&" is a literal ampersand, a single "&" marks the mnemonic.
  text.replace(QLatin1String("&&"), QString(QChar(0x1)));
  text.remove(QLatin1Char('&'));
  text.replace(QChar(0x1), QLatin1Char('&'));
  return text.trimmed();
}

// A record with an answer marked right is not blank, even when all its texts are empty.
bool IsBlank(const core::QuestionRecord& record) {
  if (!QString::fromStdString(record.text).trimmed().isEmpty()) return false;
  for (const core::Answer& answer : record.answers)
    if (!QString::fromStdString(answer.text).trimmed().isEmpty()) return false;
  return !record.FirstCorrect().has_value();
}

}  // namespace

QString PrintedText(const std::string& text) {
  QString result = QString::fromStdString(text);
  // CR LF goes first; otherwise its two characters would become two breaks.
  result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return result;
}

QString LabelledAnswer(const PrintedAnswer& answer) {
  // Both values go in with one call, so a "%2" within the label is not taken for a place to fill.
  return answer.label.isEmpty() ? answer.text : QStringLiteral("%1) %2").arg(answer.label, answer.text);
}

PrintedTest PrintedTestOf(const core::TestDocument& doc) {
  PrintedTest test;
  const int infoIndex = core::FindSection(doc.plainLines, core::kSectionInfo);
  if (infoIndex >= 0) {
    const core::TestInfo info = core::ReadInfo(doc.plainLines, infoIndex);
    test.name = PrintedText(info.name).trimmed();
    test.description = PrintedText(info.description).trimmed();
  }

  core::LineList lines;
  core::ReadSection(doc.plainLines, core::kSectionInstructions, lines);
  for (const std::string& line : lines) test.instructions << PrintedText(line);
  // Blank lines between instructions stay; only those at both ends go.
  while (!test.instructions.isEmpty() && test.instructions.first().trimmed().isEmpty())
    test.instructions.removeFirst();
  while (!test.instructions.isEmpty() && test.instructions.last().trimmed().isEmpty())
    test.instructions.removeLast();

  core::ReadSection(doc.plainLines, core::kSectionQuestions, lines);
  std::size_t read = 0;
  for (const std::string& line : lines) {
    // Counts the records read, so a blank one uses up a place although it is not printed.
    if (read++ == core::kMaxQuestions) break;
    const core::QuestionRecord record = core::ParseQuestionRecord(line);
    if (IsBlank(record)) continue;
    PrintedQuestion question;
    question.text = PrintedText(record.text).trimmed();
    // There is room for four answers, so the record must not hold more.
    for (std::size_t i = 0; i < record.answers.size(); ++i)
      question.answers[i] = {LabelText(record.answers[i].label), PrintedText(record.answers[i].text).trimmed()};
    question.right = record.FirstCorrect();
    test.questions.push_back(std::move(question));
  }

  core::LineList norms, interpretations;
  core::ReadSection(doc.plainLines, core::kSectionNorms, norms);
  core::ReadSection(doc.plainLines, core::kSectionInterpretations, interpretations);
  for (const core::GradeScaleRow& row : core::ReadGradeScale(norms, interpretations)) {
    PrintedGrade grade{PrintedText(row.grade), PrintedText(row.bound), PrintedText(row.interpretation)};
    // PrintedText keeps U+00A0; in the grade scale it becomes a plain space, at which a long
    // interpretation can wrap.
    for (QString* text : {&grade.grade, &grade.bound, &grade.interpretation})
      *text = text->replace(QChar(0xA0), QLatin1Char(' ')).trimmed();
    test.grades.push_back(std::move(grade));
  }
  return test;
}

}  // namespace print
