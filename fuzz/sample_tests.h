#pragma once

// Tests made with the core's own writer, for the fuzz seed corpus and the
// benchmarks: a small one, and a maximal one (20 long questions, a full
// comment, long instructions, the longest preset grade scale). Texts are
// Slovak, so that the cipher works on its accented letters.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/grade_scale.h"
#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "core/utf8.h"

namespace samples {

inline constexpr std::string_view kSlovakText =
    "Žltý kôň pomaly šiel ďalej po lúke, kde rástla ďatelina a púpavy. "
    "Ťava sa napila vody z vedra, ľudia sa čudovali, prečo je tak ticho. "
    "Ôsmy deň vysokých Tatier: Gerlachovský štít (2655 m) je najvyšší. ";

// `count` characters of Slovak prose (whole characters, never cut inside one).
inline std::string Prose(std::size_t count, std::size_t start = 0) {
  std::string out;
  std::size_t taken = 0;
  std::size_t pos = core::utf8::ByteOffsetOfChar(kSlovakText, start % core::utf8::CharCount(kSlovakText));
  while (taken < count) {
    if (pos >= kSlovakText.size()) pos = 0;
    const core::utf8::Unit unit = core::utf8::DecodeAt(kSlovakText, pos);
    out.append(kSlovakText.substr(pos, unit.length));
    pos += unit.length;
    ++taken;
  }
  return out;
}

inline core::TestInfo Info(std::string_view name) {
  return {std::string(name), "1.0 (15/12/2026)", "0.0", "00110000", "Ján Novák",
          "Slovenské hory", "Pohoria a vrchy Slovenska", "Pre 5. ročník\r\nbez pomôcok",
          "Zentavo 1.0", ""};
}

inline std::string Question(int number, std::size_t text_chars, std::size_t answer_chars) {
  std::array<core::Answer, 4> answers{
      core::Answer{"&A", Prose(answer_chars, 3)}, core::Answer{"&B", Prose(answer_chars, 17)},
      core::Answer{"&C", Prose(answer_chars, 40)}, core::Answer{"&D", Prose(answer_chars, 91)}};
  return core::BuildQuestionRecord(number, Prose(text_chars, static_cast<std::size_t>(number) * 7) +
                                               "\r\nVyber jednu odpoveď.",
                                   answers, (number - 1) % 4);
}

inline core::PlainTest SmallTest() {
  core::PlainTest test;
  test.info = Info("zemepis");
  for (int q = 1; q <= 3; ++q) test.questions.push_back(Question(q, 40, 12));
  test.grades = core::PresetScale(static_cast<int>(core::GradePreset::Basic), 3);
  test.grades[0].interpretation = "Nedostatočne, opakuj";
  test.grades[4].interpretation = "Výborne";
  test.instructions = {"", "Pre každú otázku vyberte jednu odpoveď.", "", "Veľa šťastia!"};
  return test;
}

// The largest test the editor makes: 20 questions of 600 characters with
// answers of 200, a comment of 4096 characters, 80 lines of instructions and
// the nine rows of the extended scale with interpretations. A `scale` above 1
// multiplies the questions, the comment and the instructions (the growth
// benchmark's larger files; the trainer keeps only 20 questions of them).
inline core::PlainTest MaximalTest(int scale = 1) {
  const std::size_t k = static_cast<std::size_t>(scale);
  core::PlainTest test;
  test.info = Info("maximalny_test_zemepisu_a_dejepisu");
  test.info.comment = Prose(4096 * k);
  for (int q = 1; q <= 20 * scale; ++q) test.questions.push_back(Question(q, 600, 200));
  test.grades = core::PresetScale(static_cast<int>(core::GradePreset::Extended), 20);
  for (std::size_t g = 0; g < test.grades.size(); ++g) test.grades[g].interpretation = Prose(120, g * 11);
  for (std::size_t line = 0; line < 80 * k; ++line)
    test.instructions.push_back(line % 10 == 0 ? std::string() : Prose(90, line * 5));
  return test;
}

// The stored lines of a test, as TestCrypt makes them.
inline core::TestDocument Stored(const core::PlainTest& test) {
  core::TestDocument doc;
  doc.plainLines = core::BuildPlainLayout(test);
  core::TestCrypt(doc);
  return doc;
}

}  // namespace samples
