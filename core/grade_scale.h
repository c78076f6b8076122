#pragma once

#include <string_view>
#include <vector>

#include "core/line_list.h"
#include "core/test_document.h"

namespace core {

// The preset scales the editor offers, in the order of its list.
enum class GradePreset { Basic = 0, WithAdvice = 1, Extended = 2, Reversed = 3 };

inline constexpr int kMinGrades = 4;
inline constexpr int kMaxGrades = 100;

// The rows of a preset scale for a test of `questions` questions: bounds
// ascend up to the number of questions (negative for very short tests) and
// every interpretation is empty. An index outside the presets gives no rows.
std::vector<GradeScaleRow> PresetScale(int preset_index, int questions);

// Reads the grade scale of an opened test by position: the rows after the
// "N00" header of the norms (from the first line when there is no header) up
// to the first empty line, each split at its first space into grade and
// bound; the interpretation of row r is the text after the first space of
// interpretation line r + 1 (lines 0 and 1 are the comment and the header).
std::vector<GradeScaleRow> ReadGradeScale(const LineList& norms, const LineList& interpretations);

}  // namespace core
