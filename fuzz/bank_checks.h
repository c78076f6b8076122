#pragma once

// What every fuzz target of a question-bank reader does with its input: the
// bytes are read as a bank file of the reader's format; every question taken
// must fit the model, every report must point into the file; and the
// questions are written in every format and read back, which must give
// exactly the questions the writer says it wrote, and put into question
// records and a .test file, which must read back whole.

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "core/question_record.h"
#include "core/text_file.h"
#include "core/text_utils.h"
#include "fuzz_checks.h"
#include "interchange/aiken.h"
#include "interchange/bank_file.h"
#include "interchange/gift.h"
#include "interchange/moodle_xml.h"
#include "interchange/test_file.h"

namespace fuzz {

inline bool IsClean(const QString& text) { return interchange::CleanText(text) == text; }

inline void CheckQuestion(const interchange::Question& question, int lines) {
  Check(!question.text.isEmpty() && IsClean(question.text), "a question text is empty or not clean");
  Check(IsClean(question.title), "a title is not clean");
  for (const QString& answer : question.answers)
    Check(!answer.isEmpty() && IsClean(answer), "an answer is empty or not clean");
  Check(question.correct >= 0 && question.correct < 4, "the right answer is not one of the four");
  Check(question.line >= 1 && question.line <= lines, "a question stands outside the file");
}

inline int Skipped(const std::vector<interchange::Problem>& problems) {
  int skipped = 0;
  for (const interchange::Problem& problem : problems)
    skipped += problem.reason.startsWith(QStringLiteral("otázka vynechaná: ")) ? 1 : 0;
  return skipped;
}

// Each writer's file reads back as exactly the questions it says it wrote,
// and every question is either written or reported as left out.
inline void CheckWriters(const std::vector<interchange::Question>& questions) {
  using interchange::Format;
  for (Format format : {Format::Aiken, Format::Gift, Format::MoodleXml}) {
    const interchange::Written written = format == Format::Aiken ? interchange::WriteAiken(questions)
                                         : format == Format::Gift ? interchange::WriteGift(questions)
                                                                  : interchange::WriteMoodleXml(questions);
    Check(written.questions.size() + static_cast<std::size_t>(Skipped(written.problems)) == questions.size(),
          "a writer lost a question without a report");
    const interchange::BankFile back =
        interchange::ReadBankBytes(QStringLiteral("bank"), interchange::TextFileBytes(written.text), format);
    Check(back.bank.questions == written.questions, "a written bank reads back as other questions");
    Check(back.bank.problems.empty(), "a written bank reads back with problems");
  }

  const interchange::Records records = interchange::RecordsFor(questions, 1);
  Check(records.records.size() == records.questions.size(), "records and their questions differ in number");
  Check(records.records.size() + static_cast<std::size_t>(Skipped(records.problems)) == questions.size(),
        "a question was lost on its way into a record without a report");
  for (std::size_t i = 0; i < records.records.size(); ++i) {
    const std::string& record = records.records[i];
    Check(!HasLineBreak(record), "a record holds a line break");
    Check(record.find("{|}") == std::string::npos, "a record holds the cipher's line break");
    const core::QuestionRecord parsed = core::ParseQuestionRecord(record);
    const interchange::Question& question = records.questions[i];
    Check(interchange::CleanText(QString::fromStdString(parsed.text)) == question.text, "a record's text reads back otherwise");
    for (std::size_t a = 0; a < 4; ++a)
      Check(interchange::CleanText(QString::fromStdString(parsed.answers[a].text)) == question.answers[a],
            "a record's answer reads back otherwise");
    Check(parsed.FirstCorrect() == question.correct && core::CorrectAnswerDigits(record).size() == 1,
          "a record's right answer reads back otherwise");
  }
  if (records.records.empty() || records.records.size() > 20) return;
  interchange::TestFileInfo info;
  info.fileName = QStringLiteral("fuzz");
  info.name = QStringLiteral("Fuzz");
  info.date = QDate(2025, 1, 1);
  info.dateSeparator = QStringLiteral(".");
  const QByteArray bytes = interchange::TestFileBytes(records.records, info);
  const interchange::Bank test = interchange::ReadTestLines(core::SplitLines(bytes.toStdString()));
  Check(!test.unreadable && test.problems.empty(), "a written test is refused or reports problems");
  Check(test.questions.size() == records.questions.size(), "a written test has another number of questions");
  for (std::size_t i = 0; i < test.questions.size(); ++i) {
    Check(test.questions[i].text == records.questions[i].text && test.questions[i].answers == records.questions[i].answers &&
              test.questions[i].correct == records.questions[i].correct,
          "a written test reads back as other questions");
  }
}

// Reads the bytes as a bank of `format` and checks everything above.
inline void CheckBankReader(const std::uint8_t* data, std::size_t size, interchange::Format format) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const interchange::BankFile file = interchange::ReadBankBytes(QStringLiteral("bank"), bytes, format);
  Check(file.format == format, "the given format was not used");
  const std::string text = core::DecodeText(std::string_view(bytes.constData(), size)).text;
  const int lines = static_cast<int>(interchange::SplitLines(QString::fromStdString(text)).size());
  for (const interchange::Question& question : file.bank.questions) CheckQuestion(question, lines);
  for (const interchange::Problem& problem : file.bank.problems)
    Check(problem.line >= 0 && problem.line <= lines + 1 && !problem.reason.isEmpty(), "a report points outside the file");
  CheckWriters(file.bank.questions);
}

}  // namespace fuzz
