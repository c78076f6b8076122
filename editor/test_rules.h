#pragma once

// The rules of a test's values as the editor keeps them, in one place and
// without any widget: the length of each information value, the characters
// a file name may hold, a new test's values, how a question on screen
// becomes its record and back, the answer styles, the number of grade rows
// and the instruction lines. The session applies them; the pages only show
// what it holds.

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/grade_scale.h"
#include "core/line_list.h"
#include "core/test_document.h"

namespace editor {

// --- Information ----------------------------------------------------------------

// The most characters of each information value (see CharacterCount).
inline constexpr int kNameLimit = 40;
inline constexpr int kDescriptionLimit = 60;
inline constexpr int kFileLimit = 40;
inline constexpr int kVersionLimit = 40;
inline constexpr int kAuthorsLimit = 60;
inline constexpr int kCommentLimit = 4096;

// The characters a file name may not hold; each becomes "_".
inline constexpr char kForbiddenFileChars[] = " /\\?%*:|\"<>.";

// The file name of a new test.
inline constexpr char kNewTestFileName[] = "NewTest";

// Characters of a text as the length limits count them: code points, so an
// accented letter (or any letter outside the basic plane) counts once; in a
// multi-line value a line break counts twice, as the CR LF it is written as.
qsizetype CharacterCount(const QString& text, bool breaksAsCrLf = false);

// The first `limit` characters of `text` (counted as above); a line break
// that does not fit whole is dropped with the rest.
QString LimitedText(const QString& text, int limit, bool breaksAsCrLf = false);

// A file name as the test may have it: each forbidden character made "_",
// then cut to its limit.
QString AllowedFileName(const QString& text);

// The information with every value within its rule (the name, description,
// file name, version, authors and comment; the fixed values as they are).
core::TestInfo AllowedInfo(core::TestInfo info);

// The information of a new test.
core::TestInfo NewTestInfo();

// --- Questions ------------------------------------------------------------------

// A question as the author sees and edits it: its text, its four answers
// with their labels (the captions of the choice buttons, "&A" … or empty)
// and the correct one (0 to 3), if chosen. Texts hold "\n" for a line break.
struct QuestionValues {
  QString text;
  std::array<QString, 4> answers;
  std::array<QString, 4> labels;
  std::optional<int> correct;

  bool operator==(const QuestionValues&) const = default;
};

// A question record taken apart for editing (the first correct answer
// chosen).
QuestionValues QuestionOf(const std::string& record);

// The record of question `number` (1 based). The record has no escape for
// its separators: a "{;}" in the question or a ";" in an answer would split
// it there when it is read back, and the answers would shift against their
// flags (the trainer would then count another answer as the right one).
// They are written as "{,}" and ",".
std::string RecordOf(int number, const QuestionValues& question);

// The answer styles of the question page, in the order of its list: none,
// "A B C D" and "1 2 3 4"; the labels of each (with their access-key mark).
inline constexpr int kAnswerStyles = 3;
inline constexpr int kStyleLetters = 1;
std::array<std::string, 4> AnswerLabels(int style);

// The first and the most questions of a test, as the editor counts them.
int ClampQuestionsCount(int count);

// --- Grade scale and instructions ----------------------------------------------------

// The grade rows brought to the number the scale may have (4 to 100): empty
// rows added at the bottom, rows past the most dropped.
std::vector<core::GradeScaleRow> AllowedGradeRows(std::vector<core::GradeScaleRow> rows);

// Instruction lines as the box gives them back: one text split at its line
// breaks (shell::DisplayLines makes the text of lines).
core::LineList InstructionLines(const QString& text);

}  // namespace editor
