#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/line_list.h"

namespace core {

// The most questions a test may have; later records are dropped on loading.
inline constexpr std::size_t kMaxQuestions = 20;

// The two run records of the trainer: one character per question record.
struct RunRecords {
  std::string answers;       // "0" until confirmed, then "1".."4"
  std::string rightAnswers;  // the correct answer's digit, "0" when none is flagged
};

// Builds the run records for the question records of a test. Each question
// gets exactly one position: the first answer flagged "1", or "0" when no
// answer is flagged (which no confirmed answer matches), so later questions
// are always compared with their own digit.
RunRecords BuildRunRecords(const LineList& questions);

// The score column of the norm header at `header_row`: the number of the
// first field after the norm identifier that begins with `name` (the
// identifier is field 1), or -1.
int FindNormColumn(const LineList& norms, int header_row, std::string_view name);

// The grade for `score`: that of the first row after the header whose bound
// (in field `column`) is at least the score, or of an earlier row whose
// bound is followed by ";". Nothing when no row qualifies or a bound met on
// the way is not a whole number.
std::optional<std::string> FindGrade(const LineList& norms, int header_row, int score, int column);

// The interpretation of `grade`: the rest of the first line whose first
// field is exactly the grade, or an empty text when a line with nothing after
// its first field comes first. Nothing when the lines run out.
std::optional<std::string> FindInterpretation(const LineList& interpretations,
                                              std::string_view grade);

// The outcome of a finished run.
struct Evaluation {
  int score = 0;
  std::string wrongList;  // e.g. "2; 5; " (every number followed by "; ")
  std::optional<std::string> grade;
  std::optional<std::string> interpretation;
};

// Scores a run and looks the score up in the grade scale.
Evaluation EvaluateRun(const RunRecords& run, const LineList& norms,
                       const LineList& interpretations);

}  // namespace core
