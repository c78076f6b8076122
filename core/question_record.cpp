/*
 * Converts questions between their one-line record and separate fields. Parsing consumes the
 * record from the left, each cut leaving the remainder for the next, so the cuts must follow the
 * order in which the record is built. Line breaks are folded on writing and unfolded on reading.
 */
#include "core/question_record.h"

#include "core/test_document.h"
#include "core/text_utils.h"

namespace core {

std::optional<int> QuestionRecord::FirstCorrect() const {
  for (int i = 0; i < 4; ++i)
    if (flags[static_cast<std::size_t>(i)] == "1") return i;
  return std::nullopt;
}

namespace {

// The four flags of a record: what follows the second "{;}", cut at the next
// "{;}" and then four times at ";".
std::array<std::string, 4> CutFlags(std::string rest) {
  // Isolating the block first keeps text after its closing separator from being read as flags.
  std::string block = CutToken(kRecordSeparator, rest);
  std::array<std::string, 4> flags;
  for (std::string& flag : flags) flag = CutToken(";", block);
  return flags;
}

}  // namespace

QuestionRecord ParseQuestionRecord(std::string_view record) {
  std::string rest(record);
  CutToken(" ", rest);  // tag
  CutToken(" ", rest);  // number, as last stored; not used
  QuestionRecord result;
  result.text = UnfoldLineBreaks(CutToken(kRecordSeparator, rest));
  std::string answers = CutToken(kRecordSeparator, rest);
  for (Answer& answer : result.answers) {
    std::string part = CutToken(";", answers);
    answer.label = CutToken(" ", part);
    answer.text = UnfoldLineBreaks(part);
  }
  result.flags = CutFlags(std::move(rest));
  return result;
}

std::string CorrectAnswerDigits(std::string_view record) {
  std::string rest(record);
  // These two cuts drop the tag, number and question text, then the answers, leaving the flags in
  // front. Flags 0;1;0;1; give "24".
  CutToken(kRecordSeparator, rest);
  CutToken(kRecordSeparator, rest);
  const std::array<std::string, 4> flags = CutFlags(std::move(rest));
  std::string digits;
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i] == "1") digits += static_cast<char>('1' + i);
  return digits;
}

std::string BuildQuestionRecord(int number, std::string_view text,
                                const std::array<Answer, 4>& answers, std::optional<int> correct) {
  std::string record;
  record.append(kQuestionTag).append(" ").append(std::to_string(number)).append(" ");
  record.append(FoldLineBreaks(text)).append(kRecordSeparator);
  // The space is written even after an empty label; otherwise parsing would take the first word of
  // the answer for its label.
  for (const Answer& answer : answers)
    record.append(answer.label).append(" ").append(FoldLineBreaks(answer.text)).append(";");
  record.append(kRecordSeparator);
  // An empty optional equals no index, so without a selection all four flags become 0.
  for (int i = 0; i < 4; ++i) record.append(correct == i ? "1;" : "0;");
  record.append(kRecordSeparator);
  return record;
}

}  // namespace core
