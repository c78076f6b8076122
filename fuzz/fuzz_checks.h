#pragma once

// What every fuzz target does with a plain layout once it has one: the
// readers both programs run on it, and the properties their results must
// have whatever the input. A broken property stops the run like a crash, so
// libFuzzer keeps the input that showed it.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/evaluation.h"
#include "core/grade_scale.h"
#include "core/question_record.h"
#include "core/test_document.h"
#include "core/text_utils.h"
#include "core/utf8.h"

namespace fuzz {

[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

inline void Check(bool condition, const char* what) {
  if (!condition) Fail(what);
}

inline bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

// Whether `answers` scored against `run` gives a score and a wrong list that
// agree: every question either counts or is listed once.
inline void CheckEvaluation(const core::RunRecords& run, const core::Evaluation& result) {
  Check(result.score >= 0 && static_cast<std::size_t>(result.score) <= run.answers.size(),
        "score outside 0..questions");
  std::size_t listed = 0;
  for (std::size_t at = result.wrongList.find("; "); at != std::string::npos;
       at = result.wrongList.find("; ", at + 2))
    ++listed;
  Check(listed + static_cast<std::size_t>(result.score) == run.answers.size(),
        "wrong list and score do not add up to the questions");
  Check(!result.interpretation || result.grade, "an interpretation without a grade");
}

// A question record taken apart, put together again by the core's writer and
// taken apart once more must give the same parts, as long as its labels are
// ones the editor writes (a label may not hold a "}" that would close a
// separator with the ";" before it).
inline void CheckRecordRoundTrip(const core::QuestionRecord& parsed) {
  for (const core::Answer& answer : parsed.answers) {
    const std::string& l = answer.label;
    if (!(l.empty() || (l.size() == 2 && l[0] == '&' &&
                        ((l[1] >= 'A' && l[1] <= 'D') || (l[1] >= '1' && l[1] <= '4')))))
      return;
  }
  const std::string rebuilt =
      core::BuildQuestionRecord(1, parsed.text, parsed.answers, parsed.FirstCorrect());
  Check(!HasLineBreak(rebuilt), "a built record holds a line break");
  const core::QuestionRecord again = core::ParseQuestionRecord(rebuilt);
  Check(again.text == parsed.text, "question text changed by writing and reading");
  for (std::size_t i = 0; i < 4; ++i) {
    Check(again.answers[i].label == parsed.answers[i].label, "answer label changed");
    Check(again.answers[i].text == parsed.answers[i].text, "answer text changed");
  }
  Check(again.FirstCorrect() == parsed.FirstCorrect(), "correct answer changed");
  const std::string digits = core::CorrectAnswerDigits(rebuilt);
  Check(digits.size() == (parsed.FirstCorrect() ? 1u : 0u), "a built record flags more than one answer");
}

// Everything the two programs read from a deciphered test: the five sections,
// the ten information values, each question record, the run records, the
// score lookups and the editor's reading of the grade scale. `answers` picks
// the confirmed answers of the run ("1".."4" each; others count as wrong).
inline void ReadPlainLayout(core::TestDocument& doc, std::string_view answers) {
  core::ReadAllSections(doc);
  for (const core::LineList* section : {&doc.memQuestions, &doc.memFactors, &doc.memNorms,
                                        &doc.memInterpretations, &doc.memInstructions})
    for (const std::string& line : *section)
      Check(!HasLineBreak(line) && line != "|", "a section line holds a line break or a bare |");

  const int info = core::FindSection(doc.plainLines, core::kSectionInfo);
  Check(info >= -1 && info < static_cast<int>(doc.plainLines.size()), "Info index out of range");
  const core::TestInfo values = core::ReadInfo(doc.plainLines, info);
  for (const std::string* value : {&values.fileName, &values.name, &values.comment})
    Check(value->find('|') == std::string::npos, "an information value keeps a |");

  for (const std::string& record : doc.memQuestions) {
    const core::QuestionRecord parsed = core::ParseQuestionRecord(record);
    CheckRecordRoundTrip(parsed);
    // The editor finds the flags after the tag, the number and two
    // separators; the trainer after two separators. Where the tag and number
    // stand before the first separator, both must read the same flags.
    const std::size_t separator = record.find(core::kRecordSeparator);
    const std::string_view head = std::string_view(record).substr(0, separator);
    if (std::count(head.begin(), head.end(), ' ') >= 2) {
      const std::string digits = core::CorrectAnswerDigits(record);
      Check(parsed.FirstCorrect().has_value() == !digits.empty(), "flags read two ways disagree");
      if (parsed.FirstCorrect())
        Check(digits.front() == static_cast<char>('1' + *parsed.FirstCorrect()),
              "first correct answer read two ways disagrees");
    }
  }

  core::LineList questions = doc.memQuestions;
  if (questions.size() > core::kMaxQuestions) questions.resize(core::kMaxQuestions);
  core::RunRecords run = core::BuildRunRecords(questions);
  Check(run.answers.size() == questions.size() && run.rightAnswers.size() == questions.size(),
        "run records not one character per question");
  for (std::size_t i = 0; i < run.answers.size() && i < answers.size(); ++i)
    run.answers[i] = answers[i];
  const core::Evaluation result = core::EvaluateRun(run, doc.memNorms, doc.memInterpretations);
  CheckEvaluation(run, result);

  const std::vector<core::GradeScaleRow> scale =
      core::ReadGradeScale(doc.memNorms, doc.memInterpretations);
  Check(scale.size() <= doc.memNorms.size(), "more grade rows than norm lines");
}

}  // namespace fuzz
