/*
 * Produces grade scale rows in two independent ways: computed from a preset's labels and a
 * question count, or read from the lines of an opened test. No state passes between calls. Reading
 * pairs norms with interpretations purely by position, so a line inserted in one list shifts texts
 * against grades.
 */
#include "core/grade_scale.h"

#include <string>

#include "core/text_utils.h"

namespace core {

std::vector<GradeScaleRow> PresetScale(int preset_index, int questions) {
  static const std::vector<std::string_view> kBasic = {"5", "4", "3", "2", "1"};
  // Empty labels still count: the number of entries decides how many rows the preset gets.
  static const std::vector<std::string_view> kWithAdvice = {"", "", "", "", ""};
  static const std::vector<std::string_view> kExtended = {"5", "4-", "4", "3-", "3",
                                                          "2-", "2", "1-", "1"};
  static const std::vector<std::string_view> kReversed = {"1", "2", "3", "4", "5"};

  const std::vector<std::string_view>* labels = nullptr;
  switch (preset_index) {
    case static_cast<int>(GradePreset::Basic): labels = &kBasic; break;
    case static_cast<int>(GradePreset::WithAdvice): labels = &kWithAdvice; break;
    case static_cast<int>(GradePreset::Extended): labels = &kExtended; break;
    case static_cast<int>(GradePreset::Reversed): labels = &kReversed; break;
    default: return {};
  }
  // The last row's bound is the number of questions; each row above it one less.
  const int rows = static_cast<int>(labels->size());
  std::vector<GradeScaleRow> scale;
  scale.reserve(labels->size());
  // With 10 questions the five Basic rows get the bounds 6, 7, 8, 9 and 10.
  for (int r = 0; r < rows; ++r)
    scale.push_back({std::string((*labels)[static_cast<std::size_t>(r)]),
                     std::to_string(questions - (rows - 1 - r)), ""});
  return scale;
}

std::vector<GradeScaleRow> ReadGradeScale(const LineList& norms, const LineList& interpretations) {
  std::vector<GradeScaleRow> scale;
  const int header = FindNorm(norms, kNormId);
  for (std::size_t i = static_cast<std::size_t>(header + 1); i < norms.size(); ++i) {
    if (norms[i].empty()) break;
    GradeScaleRow row;
    std::string rest = norms[i];
    row.grade = CutToken(" ", rest);
    row.bound = std::move(rest);
    const std::size_t interpretation_line = scale.size() + 2;
    if (interpretation_line < interpretations.size()) {
      std::string text = interpretations[interpretation_line];
      CutToken(" ", text);
      row.interpretation = std::move(text);
    }
    scale.push_back(std::move(row));
  }
  return scale;
}

}  // namespace core
