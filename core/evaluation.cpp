/*
 * Scores a run by comparing two strings of digits position by position, then turns the score into
 * a grade and the grade into an interpretation. EvaluateRun chains the lookups: the header row
 * gives the column, the column gives each row's bound, and the grade found is the key of the
 * interpretation. A failed lookup passes on as -1 or an empty optional, so the score and the wrong
 * list are still returned.
 */
#include "core/evaluation.h"

#include <charconv>

#include "core/question_record.h"
#include "core/test_document.h"
#include "core/text_utils.h"

namespace core {

namespace {

// Cuts the first space-separated field off `line` and drops the spaces after
// it (what CutToken(" ") and TrimLeadingSpaces do), on a view: walking along a
// line field by field stays linear in its length however many fields it has.
std::string_view NextField(std::string_view& line) {
  const std::size_t space = line.find(' ');
  const std::string_view field = line.substr(0, space);
  // Both a missing space and nothing but spaces after the field give npos here, which leaves the
  // line empty: the callers' sign that no fields remain.
  const std::size_t rest = space == std::string_view::npos ? space : line.find_first_not_of(' ', space);
  line = rest == std::string_view::npos ? std::string_view() : line.substr(rest);
  return field;
}

std::optional<long long> ParseWholeNumber(std::string_view text) {
  // from_chars takes a minus sign but no plus, so a plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters, so "12a" is no number; a value too large for long
  // long fails through the error code.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

RunRecords BuildRunRecords(const LineList& questions) {
  RunRecords run;
  run.answers.assign(questions.size(), '0');
  run.rightAnswers.reserve(questions.size());
  for (const std::string& record : questions) {
    const std::string digits = CorrectAnswerDigits(record);
    run.rightAnswers += digits.empty() ? '0' : digits.front();
  }
  return run;
}

int FindNormColumn(const LineList& norms, int header_row, std::string_view name) {
  if (header_row < 0 || static_cast<std::size_t>(header_row) >= norms.size()) return -1;
  std::string_view line = norms[static_cast<std::size_t>(header_row)];
  int n = 1;
  do {
    NextField(line);
    // n is the number of the field now at the front of the line: in "X P S" the name "S" is found
    // with n = 3.
    ++n;
  } while (!StartsWith(line, name) && !line.empty());
  return line.empty() ? -1 : n;
}

std::optional<std::string> FindGrade(const LineList& norms, int header_row, int score, int column) {
  if (header_row < 0) return std::nullopt;
  for (std::size_t row = static_cast<std::size_t>(header_row) + 1; row < norms.size(); ++row) {
    std::string_view line = norms[row];
    const std::string_view grade = NextField(line);
    std::string_view bound;
    // The grade was field 1, so column - 1 further cuts reach the bound: for column 3, "B 10 15 ;"
    // leaves 15 in bound and ";" in line.
    for (int i = 1; i < column; ++i) bound = NextField(line);
    // Tested before the bound is parsed, so a row closed by ";" takes any score, even if its bound
    // is no number.
    if (StartsWith(line, ";")) return std::string(grade);
    const std::optional<long long> value = ParseWholeNumber(bound);
    if (!value) return std::nullopt;
    if (*value >= score) return std::string(grade);
  }
  return std::nullopt;
}

std::optional<std::string> FindInterpretation(const LineList& interpretations,
                                              std::string_view grade) {
  for (const std::string& row : interpretations) {
    std::string text = row;
    const std::string key = CutToken(" ", text);
    text = TrimLeadingSpaces(text);
    if (key == grade || text.empty()) return text;
  }
  return std::nullopt;
}

Evaluation EvaluateRun(const RunRecords& run, const LineList& norms,
                       const LineList& interpretations) {
  Evaluation result;
  for (std::size_t i = 0; i < run.answers.size(); ++i) {
    // An answer without a counterpart in rightAnswers counts as wrong.
    if (i < run.rightAnswers.size() && run.answers[i] == run.rightAnswers[i])
      ++result.score;
    else
      result.wrongList += std::to_string(i + 1) + "; ";
  }
  const int header = FindNorm(norms, kNormId);
  const int column = FindNormColumn(norms, header, "S");
  result.grade = FindGrade(norms, header, result.score, column);
  if (result.grade) result.interpretation = FindInterpretation(interpretations, *result.grade);
  return result;
}

}  // namespace core
