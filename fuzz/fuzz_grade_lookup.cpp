// The lookups behind a test's result, with every parameter in the fuzzer's
// hands: the question records (run records), the confirmed answers, the norm
// header row and column, the score, the grade rows and the interpretations.
//
// Input: lines. The first line is "<answers> <score> <header row> <column>
// <column name>" (missing or unreadable fields count as empty or 0); the
// following lines are the question records, the norms and the
// interpretations, separated by lines that are exactly "--".

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/evaluation.h"
#include "core/grade_scale.h"
#include "core/test_document.h"
#include "core/text_file.h"
#include "core/text_utils.h"
#include "fuzz_checks.h"

namespace {

int Number(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The grade rows the lookup may answer with: the first field of every norm
// line after the header.
bool IsGradeOfRow(const core::LineList& norms, int header, const std::string& grade) {
  for (std::size_t row = static_cast<std::size_t>(header) + 1; row < norms.size(); ++row) {
    std::string line = norms[row];
    if (core::CutToken(" ", line) == grade) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const core::LineList lines = core::SplitLines(core::DecodeText(bytes).text);
  if (lines.empty()) return 0;

  std::string parameters = lines[0];
  const std::string answers = core::CutToken(" ", parameters);
  const int score = Number(core::CutToken(" ", parameters));
  const int header_row = Number(core::CutToken(" ", parameters));
  const int column = Number(core::CutToken(" ", parameters));
  const std::string column_name = parameters;

  core::LineList parts[3];
  std::size_t part = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i] == "--" && part < 2) {
      ++part;
      continue;
    }
    parts[part].push_back(lines[i]);
  }
  const core::LineList& questions = parts[0];
  const core::LineList& norms = parts[1];
  const core::LineList& interpretations = parts[2];

  core::RunRecords run = core::BuildRunRecords(questions);
  fuzz::Check(run.answers.size() == questions.size() && run.rightAnswers.size() == questions.size(),
              "run records not one character per question");
  for (char digit : run.rightAnswers) fuzz::Check(digit >= '0' && digit <= '4', "a right answer is not 0..4");
  for (std::size_t i = 0; i < run.answers.size() && i < answers.size(); ++i) run.answers[i] = answers[i];
  fuzz::CheckEvaluation(run, core::EvaluateRun(run, norms, interpretations));

  // The lookups on their own, at any header row, column and score.
  const int found = core::FindNormColumn(norms, header_row, column_name);
  fuzz::Check(found == -1 || found >= 2, "a norm column before the first score column");
  for (const int col : {found, column % 64}) {
    const std::optional<std::string> grade = core::FindGrade(norms, header_row, score, col);
    if (!grade) continue;
    fuzz::Check(header_row >= 0 && IsGradeOfRow(norms, header_row, *grade), "a grade that no row holds");
    const std::optional<std::string> meaning = core::FindInterpretation(interpretations, *grade);
    if (meaning) fuzz::Check(meaning->empty() || meaning->front() != ' ', "an interpretation keeps its leading spaces");
  }
  fuzz::Check(core::ReadGradeScale(norms, interpretations).size() <= norms.size(), "more grade rows than norm lines");
  return 0;
}
