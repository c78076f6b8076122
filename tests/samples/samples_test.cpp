// The sample tests as the build writes them for the Tests folder: each
// reads back through the same path the programs take, is accepted by the
// trainer's checks, and gives a grade with an interpretation for every
// possible score.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/evaluation.h"
#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"

namespace core {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> SampleFiles() {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(SAMPLE_TESTS_DIR))
    if (entry.path().extension() == ".test") files.push_back(entry.path());
  return files;
}

TEST(SampleTests, ThereAreSamples) {
  // samples/*.txt are turned into these files by the build.
  EXPECT_GE(SampleFiles().size(), 3u);
}

TEST(SampleTests, EachReadsAndGradesEveryScore) {
  for (const fs::path& file : SampleFiles()) {
    SCOPED_TRACE(file.filename().string());
    TestDocument doc;
    ASSERT_EQ(ReadTestFile(file, doc), DecryptResult::Ok);
    ReadAllSections(doc);
    const TestInfo info = ReadInfo(doc.plainLines, FindSection(doc.plainLines, kSectionInfo));
    EXPECT_EQ(info.type, kAcceptedType);
    EXPECT_EQ(info.idt, kAcceptedIdt);
    EXPECT_EQ(info.verified, kEditorStamp);  // the editor opens them for editing
    EXPECT_EQ(file.stem().string(), info.fileName);
    EXPECT_FALSE(info.name.empty());

    const std::size_t count = doc.memQuestions.size();
    EXPECT_GE(count, 10u);
    EXPECT_LE(count, kMaxQuestions);
    for (const std::string& record : doc.memQuestions)
      EXPECT_EQ(CorrectAnswerDigits(record).size(), 1u) << record;

    // Every score from none to all right gets a grade and its meaning.
    const RunRecords right = BuildRunRecords(doc.memQuestions);
    for (std::size_t score = 0; score <= count; ++score) {
      RunRecords run = right;
      run.answers = right.rightAnswers;
      for (std::size_t q = score; q < count; ++q) run.answers[q] = '0';
      const Evaluation result = EvaluateRun(run, doc.memNorms, doc.memInterpretations);
      EXPECT_EQ(result.score, static_cast<int>(score));
      ASSERT_TRUE(result.grade.has_value()) << "score " << score;
      ASSERT_TRUE(result.interpretation.has_value()) << "score " << score;
      EXPECT_FALSE(result.interpretation->empty()) << "score " << score;
    }
  }
}

}  // namespace
}  // namespace core
