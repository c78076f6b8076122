// Turns the readable sample sources (samples/*.txt: the plain layout of a
// test) into .test files with the same core writer the editor uses.
//
//   make_sample_tests <output folder> <source.txt>...
//
// Grade rows may be written with ordinary spaces; they are stored with
// no-break spaces as the layout wants. Each source is checked first: a
// mistake stops the build with the file, the line and what is wrong.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <system_error>

#include "core/file_format.h"
#include "core/evaluation.h"
#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "core/text_file.h"
#include "core/text_utils.h"

namespace {

namespace fs = std::filesystem;

// Not derived from std::exception, so main catches it on its own and can print the place in the
// source along with the text.
struct SourceError {
  std::size_t line;  // 1-based; 0 for the file as a whole
  std::string what;
};

const char* const kInfoKeys[] = {"FileName", "Version", "IDT", "Type", "Author",
                                 "Name", "Description", "Comment", "Verified", "VerifyKey"};

// Grade rows: label, one space, then the value with its spaces kept as
// no-break spaces.
void FoldGradeRows(core::LineList& plain, std::string_view section) {
  // A missing section is passed over here, because Check runs afterwards and reports it.
  const int at = core::FindSection(plain, section);
  if (at < 0) return;
  // Skips the heading and the two rows below it, which hold no grades, and stops at the empty line
  // that ends the section.
  for (std::size_t i = static_cast<std::size_t>(at) + 3; i < plain.size() && !plain[i].empty(); ++i) {
    auto [label, value] = core::SplitGradeRow(plain[i]);
    plain[i] = core::GradeRow(label, value);
  }
}

// Turns the 0-based index into a line as SourceError counts them. A missing section gives 0, which
// there means the whole file.
std::size_t SectionLine(const core::LineList& plain, std::string_view section) {
  const int at = core::FindSection(plain, section);
  return at < 0 ? 0 : static_cast<std::size_t>(at) + 1;
}

// The first mistake throws and ends the check, so later steps can build on what earlier ones have
// established.
void Check(const core::LineList& plain) {
  const auto fail = [](std::size_t line, const std::string& what) { throw SourceError{line, what}; };

  // Twelve lines are the heading, ten keys and the empty line. The size is tested first, so that
  // the indexes 0 to 11 used below exist.
  if (plain.size() < 12 || plain[0] != "[Info]") fail(1, "the test must begin with [Info]");
  for (std::size_t k = 0; k < std::size(kInfoKeys); ++k)
    if (plain[k + 1].rfind(std::string(kInfoKeys[k]) + "=", 0) != 0)
      fail(k + 2, std::string("expected ") + kInfoKeys[k] + "=");
  if (!plain[11].empty()) fail(12, "the information block must end with an empty line");

  const core::TestInfo info = core::ReadInfo(plain, 0);
  // main builds the output path from this name, so dots, slashes and spaces are refused: "my.test"
  // fails because of its dot.
  if (info.fileName.empty() ||
      info.fileName.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") !=
          std::string::npos)
    fail(2, "FileName must be letters, digits, '_' or '-'");
  if (info.idt != core::kAcceptedIdt) fail(4, "IDT must be 0.0");
  if (info.type != core::kAcceptedType) fail(5, "Type must be 00110000");
  if (info.verified != core::kEditorStamp) fail(10, "Verified must be Zentavo 1.0");
  if (info.name.empty()) fail(7, "the test needs a name");

  core::TestDocument doc;
  doc.plainLines = plain;
  core::ReadAllSections(doc);
  for (const char* section : {"Questions", "Factors", "Norms", "Interpretations", "Instructions"})
    if (core::FindSection(plain, section) < 0) fail(0, std::string("missing [") + section + "]");

  const std::size_t first_question = SectionLine(plain, "Questions");
  const std::size_t questions = doc.memQuestions.size();
  if (questions < 1 || questions > core::kMaxQuestions) fail(first_question, "a test has 1 to 20 questions");
  for (std::size_t q = 0; q < questions; ++q) {
    const core::QuestionRecord record = core::ParseQuestionRecord(doc.memQuestions[q]);
    const std::size_t line = first_question + q + 1;
    // Refuses a question with no correct answer as well as one with several.
    if (core::CorrectAnswerDigits(doc.memQuestions[q]).size() != 1)
      fail(line, "a question needs exactly one correct answer");
    if (record.text.empty()) fail(line, "the question has no text");
    for (const core::Answer& answer : record.answers)
      if (answer.text.empty()) fail(line, "every question needs four answers");
  }

  const std::vector<core::GradeScaleRow> scale = [&] {
    std::vector<core::GradeScaleRow> rows;
    // Starts after the comment and header rows. With fewer than three rows the loop adds nothing,
    // and the size check below reports it.
    for (std::size_t i = 2; i < doc.memNorms.size(); ++i) {
      auto [grade, bound] = core::SplitGradeRow(doc.memNorms[i]);
      rows.push_back({grade, bound, ""});
    }
    return rows;
  }();
  const std::size_t norms_line = SectionLine(plain, "Norms");
  if (doc.memNorms.size() < 3 || doc.memNorms[0] != core::kNormComment || doc.memNorms[1] != core::kNormHeader)
    fail(norms_line, "[Norms] begins with \";N00 Basic Norm\" and \"N00 S\" and has grade rows");
  // Equal counts keep the index r + 2 into memInterpretations within range in the loop below.
  if (doc.memInterpretations.size() != doc.memNorms.size())
    fail(SectionLine(plain, "Interpretations"), "one interpretation row for every grade row");
  // Starting at -1 lets the first bound be 0 and refuses negative ones. For two questions 0, 1, 2
  // passes, while 0, 2, 2 fails on the third row.
  long previous = -1;
  for (std::size_t r = 0; r < scale.size(); ++r) {
    const std::size_t line = norms_line + r + 3;
    std::size_t used = 0;
    long bound = 0;
    try {
      // stol stops at the first character it cannot use, so "3x" gives used = 1 against a length
      // of 2 and is refused. It throws on text without a number or out of range; the catch turns
      // that into used = 0, so the mistake is still reported with its line.
      bound = std::stol(scale[r].bound, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used == 0 || used != scale[r].bound.size()) fail(line, "the bound must be a whole number");
    if (bound <= previous) fail(line, "bounds must ascend");
    previous = bound;
    const auto [grade, text] = core::SplitGradeRow(doc.memInterpretations[r + 2]);
    if (grade != scale[r].grade) fail(line, "interpretation rows follow the grade rows in order");
    if (text.empty()) fail(line, "every grade needs an interpretation");
  }
  // previous now holds the last bound, which is the highest since they ascend.
  if (previous != static_cast<long>(questions)) fail(norms_line, "the last bound must be the number of questions");
  if (doc.memInstructions.empty()) fail(SectionLine(plain, "Instructions"), "the sample needs instructions");
}

// Writes beside the target and renames, so a reader never sees half a file.
void WriteAtomically(const fs::path& target, const std::string& bytes) {
  // The temporary file is in the target's own folder, so the rename stays within one file system.
  // The inner block closes the stream before the rename.
  const fs::path temporary = target.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  fs::rename(temporary, target);
}

}  // namespace

// Returns 2 for wrong usage, 1 for a failure and 0 for success. The first bad source ends the run;
// files already written for earlier sources stay.
int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::cerr << "usage: make_sample_tests <output folder> <source.txt>...\n";
    return 2;
  }
  const fs::path output = argv[1];
  std::error_code error;
  fs::create_directories(output, error);
  if (error) {
    std::cerr << output.string() << ": " << error.message() << "\n";
    return 1;
  }
  std::set<std::string> names;
  for (int i = 2; i < argc; ++i) {
    const fs::path source = argv[i];
    try {
      core::TextLines read = core::LoadTextFile(source, core::file_format::kMaxTestFileBytes);
      if (read.status != core::ReadStatus::Ok) throw SourceError{0, "cannot read the file"};
      core::LineList plain = std::move(read.lines);
      // Folding comes before Check, so the rows that are checked are the rows that get stored.
      FoldGradeRows(plain, "Norms");
      FoldGradeRows(plain, "Interpretations");
      Check(plain);
      const std::string file_name = core::ReadInfo(plain, 0).fileName;
      // Two sources with one FileName would write to the same target, and the later would replace
      // the earlier.
      if (!names.insert(file_name).second) throw SourceError{2, "another sample has this FileName"};

      core::TestDocument doc;
      // plain is empty-handed after this move, which is why file_name was taken from it before.
      doc.plainLines = std::move(plain);
      core::TestCrypt(doc);
      WriteAtomically(output / (file_name + ".test"), core::StoredFileBytes(doc));
    } catch (const SourceError& e) {
      std::cerr << source.string() << ":" << e.line << ": " << e.what << "\n";
      return 1;
    } catch (const std::exception& e) {
      std::cerr << source.string() << ": " << e.what() << "\n";
      return 1;
    }
  }
  return 0;
}
