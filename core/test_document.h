#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/line_list.h"

namespace core {

// The test as both programs hold it: named line lists.
struct TestDocument {
  LineList plainLines;          // the plain layout of the whole test
  LineList storedLines;         // the stored text: the lines of the .test file
  LineList memQuestions;        // body of [Questions]: one question record a line
  LineList memFactors;          // body of [Factors] (always empty in practice)
  LineList memNorms;            // body of [Norms]: comment, header, norm rows
  LineList memInterpretations;  // body of [Interpretations]
  LineList memInstructions;     // body of [Instructions], "|" unfolded to ""
};

// Section names, without brackets.
inline constexpr std::string_view kSectionInfo = "Info";
inline constexpr std::string_view kSectionQuestions = "Questions";
inline constexpr std::string_view kSectionFactors = "Factors";
inline constexpr std::string_view kSectionNorms = "Norms";
inline constexpr std::string_view kSectionInterpretations = "Interpretations";
inline constexpr std::string_view kSectionInstructions = "Instructions";

// The grade scale's fixed leading lines in [Norms] and [Interpretations].
inline constexpr std::string_view kNormComment = ";N00 Basic Norm";
inline constexpr std::string_view kNormHeader = "N00 S";
inline constexpr std::string_view kNormId = "N00";

inline constexpr char kNoBreakSpace[] = "\u00A0";
inline constexpr std::string_view kCrLf = "\r\n";

// The ten values of [Info], in the order they stand after the "[Info]" line.
struct TestInfo {
  std::string fileName;
  std::string version;
  std::string idt;
  std::string type;
  std::string author;
  std::string name;
  std::string description;
  std::string comment;
  std::string verified;
  std::string verifyKey;
};

// The ten values of TestInfo in the order of the information block.
inline constexpr std::array<std::string TestInfo::*, 10> kInfoValues = {
    &TestInfo::fileName, &TestInfo::version,     &TestInfo::idt,     &TestInfo::type,     &TestInfo::author,
    &TestInfo::name,     &TestInfo::description, &TestInfo::comment, &TestInfo::verified, &TestInfo::verifyKey};

// The instructions of a new test, as the editor's instruction box holds
// them: an empty line, then one sentence.
inline constexpr std::string_view kDefaultInstructions =
    "\nPre každú otázky vyberte zo štyroch ponúkaných odpovedí tú správnu.";

inline constexpr std::string_view kAcceptedIdt = "0.0";
inline constexpr std::string_view kAcceptedType = "00110000";
inline constexpr std::string_view kEditorStamp = "Zentavo 1.0";

// Index of the first line that begins with "[" + name + "]", or -1.
int FindSection(const LineList& text, std::string_view name);

// Index of the first line of `norms` that begins with `id`, or -1.
int FindNorm(const LineList& norms, std::string_view id);

// Replaces `target` with the body of the named section: the lines after the
// section line up to the first empty line or the end. A line that is exactly
// "|" comes back as an empty line. A missing section leaves `target` empty.
void ReadSection(const LineList& text, std::string_view name, LineList& target);

// The value of the line at `index`: the text after its first "=", with every
// "|" turned into CR LF. A line without "=" or an index outside the text
// gives an empty value.
std::string InfoValue(const LineList& text, int index);

// The ten values that follow line `info_index` (normally the "[Info]" line).
TestInfo ReadInfo(const LineList& text, int info_index);

// Reads the five section lists of `doc` from its plain layout.
void ReadAllSections(TestDocument& doc);

// "|" for every line break (CR LF, LF or CR): how a multi-line value is kept
// on one line of the layout.
std::string FoldLineBreaks(std::string_view text);

// Every "|" back to CR LF.
std::string UnfoldLineBreaks(std::string_view text);

// One grade scale row: the label, one ordinary space, the value; spaces inside
// either are written as U+00A0 so the row splits at its first space. A row
// with neither label nor value gets U+00A0 as its label, so it never reads
// back as the empty line that ends a section.
std::string GradeRow(std::string_view label, std::string_view value);

// Splits a grade row at its first ordinary space into label and value (the
// value is empty when there is no space). U+00A0 stays in both.
std::pair<std::string, std::string> SplitGradeRow(std::string_view row);

// One row of the grade scale as the editor holds it.
struct GradeScaleRow {
  std::string grade;           // the grade label, e.g. "1" or "Výborne"
  std::string bound;           // highest score that still earns the grade
  std::string interpretation;  // what the grade means
};

// What the editor's pages hold, ready to be written as a plain layout.
struct PlainTest {
  TestInfo info;                     // version already with its date
  LineList questions;                // question records, as many as are written
  std::vector<GradeScaleRow> grades;  // in the order the editor holds them
  LineList instructions;             // logical lines; empty ones allowed
};

// Builds the plain layout: [Info] with ten values (comment folded, VerifyKey
// as given, normally empty), [Questions], [Factors], [Norms],
// [Interpretations], [Instructions] (empty lines, and lines of nothing but
// spaces, written as "|"), each closed by an empty line.
LineList BuildPlainLayout(const PlainTest& test);

}  // namespace core
