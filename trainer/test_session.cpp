#include "trainer/test_session.h"

namespace trainer {

TestSession::LoadReport TestSession::Load(const std::filesystem::path& path,
                                          const std::string& defaultInstruction) {
  LoadReport report;
  core::TestDocument read;
  report.read = core::ReadTestFile(path, read);
  if (report.read != core::DecryptResult::Ok) return report;

  // A new test replaces the run of the last one, accepted or not. The lists
  // of a refused test are not read: an earlier test's lists stay,
  // unreachable while no test is valid.
  doc_.memTestText1 = std::move(read.memTestText1);
  doc_.memTestText = std::move(read.memTestText);
  TestRunning = false;
  TestEvaluated = false;
  report.info = core::ReadInfo(doc_.memTestText, core::FindSection(doc_.memTestText, core::kSectionInfo));
  report.typeAccepted = report.info.type == core::kAcceptedType;
  report.idAccepted = report.info.idt == core::kAcceptedIdt;
  TestValid = report.typeAccepted && report.idAccepted;
  if (!TestValid) return report;

  core::ReadSection(doc_.memTestText, core::kSectionQuestions, doc_.memQuestions);
  if (doc_.memQuestions.size() > core::kMaxQuestions) {
    doc_.memQuestions.resize(core::kMaxQuestions);
    report.cut = true;
  }
  run_ = core::BuildRunRecords(doc_.memQuestions);
  core::ReadSection(doc_.memTestText, core::kSectionFactors, doc_.memFactors);
  core::ReadSection(doc_.memTestText, core::kSectionNorms, doc_.memNorms);
  core::ReadSection(doc_.memTestText, core::kSectionInterpretations, doc_.memInterpretations);
  core::ReadSection(doc_.memTestText, core::kSectionInstructions, doc_.memInstructions);
  // A test without instructions gets the default sentence after an empty line.
  if (doc_.memInstructions.empty()) doc_.memInstructions = {std::string(), defaultInstruction};
  return report;
}

bool TestSession::Start() {
  if (!TestValid || TestRunning || doc_.memQuestions.empty()) return false;
  run_.answers.assign(run_.rightAnswers.size(), '0');
  QuestionIndex = 0;
  TestRunning = true;
  TestEvaluated = false;
  return true;
}

TestSession::Step TestSession::Answer(int answer) {
  if (!TestRunning || answer < 1 || answer > 4) return Step::Ignored;
  run_.answers[static_cast<std::size_t>(QuestionIndex)] = static_cast<char>('0' + answer);
  if (QuestionIndex + 1 < QuestionCount()) {
    ++QuestionIndex;
    return Step::NextQuestion;
  }
  TestRunning = false;
  TestEvaluated = true;
  return Step::Finished;
}

core::Evaluation TestSession::Evaluate() const {
  return core::EvaluateRun(run_, doc_.memNorms, doc_.memInterpretations);
}

core::QuestionRecord TestSession::Question(int index) const {
  return core::ParseQuestionRecord(doc_.memQuestions.at(static_cast<std::size_t>(index)));
}

}  // namespace trainer
