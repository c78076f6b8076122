#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Every new question starts as this record: no text, four empty answers, no
// correct answer.
inline constexpr std::string_view kEmptyQuestionRecord = "Q020 1 {;} ; ; ; ;{;}0;0;0;0;{;}";

inline constexpr std::string_view kQuestionTag = "Q020";
inline constexpr std::string_view kRecordSeparator = "{;}";

// One offered answer: the caption of its choice button ("&A", "&1" or empty)
// and its text (line breaks as CR LF).
struct Answer {
  std::string label;
  std::string text;
};

// A question record taken apart. Texts hold their line breaks as CR LF.
struct QuestionRecord {
  std::string text;
  std::array<Answer, 4> answers;
  std::array<std::string, 4> flags;  // "1" marks the correct answer

  // Index (0..3) of the first answer flagged "1", if any.
  std::optional<int> FirstCorrect() const;
};

// Takes a record apart. A missing delimiter leaves the fields after it empty;
// nothing here fails.
QuestionRecord ParseQuestionRecord(std::string_view record);

// The digits (1..4) of every answer flagged "1" in a record, in order; what
// the trainer appends to its list of right answers.
std::string CorrectAnswerDigits(std::string_view record);

// Puts a record together. `correct` is the index (0..3) of the selected
// choice, or nothing when no choice is selected. Line breaks in the texts are
// written as "|".
std::string BuildQuestionRecord(int number, std::string_view text,
                                const std::array<Answer, 4>& answers, std::optional<int> correct);

}  // namespace core
