#pragma once

// Aiken, the plainest of Moodle's formats:
//
//   Koľko je 2 + 2?
//   A) tri
//   B) štyri
//   C. päť
//   D. šesť
//   ANSWER: B
//
// The question on one line, then its options, each a capital letter, ")" or
// "." and the text (a space after the mark is usual, not needed), then
// "ANSWER:" and the letter of the right one. Blank lines between questions
// are optional. A line that belongs to no question (a "Feedback:" line, an
// item of another kind) is reported and skipped up to the next blank line,
// and the question after it is read.

#include <QString>
#include <vector>

#include "interchange/bank.h"

namespace interchange {

Bank ReadAiken(const QString& text);

// Line breaks inside a text become spaces (Aiken keeps each text on one
// line); a question whose text would read back as an option or an answer
// line is left out.
Written WriteAiken(const std::vector<Question>& questions);

}  // namespace interchange
