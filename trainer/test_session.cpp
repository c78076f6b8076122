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
  doc_.storedLines = std::move(read.storedLines);
  doc_.plainLines = std::move(read.plainLines);
  TestRunning = false;
  TestEvaluated = false;
  runQuestions_.clear();
  practice_ = false;
  report.info = core::ReadInfo(doc_.plainLines, core::FindSection(doc_.plainLines, core::kSectionInfo));
  report.typeAccepted = report.info.type == core::kAcceptedType;
  report.idAccepted = report.info.idt == core::kAcceptedIdt;
  TestValid = report.typeAccepted && report.idAccepted;
  if (!TestValid) return report;

  core::ReadSection(doc_.plainLines, core::kSectionQuestions, doc_.memQuestions);
  if (doc_.memQuestions.size() > core::kMaxQuestions) {
    doc_.memQuestions.resize(core::kMaxQuestions);
    report.cut = true;
  }
  run_ = core::BuildRunRecords(doc_.memQuestions);
  core::ReadSection(doc_.plainLines, core::kSectionFactors, doc_.memFactors);
  core::ReadSection(doc_.plainLines, core::kSectionNorms, doc_.memNorms);
  core::ReadSection(doc_.plainLines, core::kSectionInterpretations, doc_.memInterpretations);
  core::ReadSection(doc_.plainLines, core::kSectionInstructions, doc_.memInstructions);
  // A test without instructions gets the default sentence after an empty line.
  if (doc_.memInstructions.empty()) doc_.memInstructions = {std::string(), defaultInstruction};
  return report;
}

bool TestSession::Start() {
  if (!TestValid || TestRunning || doc_.memQuestions.empty()) return false;
  run_.answers.assign(run_.rightAnswers.size(), '0');
  runQuestions_.clear();
  for (int i = 0; i < QuestionCount(); ++i) runQuestions_.push_back(i);
  practice_ = false;
  QuestionIndex = 0;
  TestRunning = true;
  TestEvaluated = false;
  return true;
}

bool TestSession::StartPractice() {
  if (!TestValid || TestRunning) return false;
  std::vector<int> wrong = WrongQuestions();
  if (wrong.empty()) return false;
  run_.answers.assign(run_.rightAnswers.size(), '0');
  runQuestions_ = std::move(wrong);
  practice_ = true;
  QuestionIndex = 0;
  TestRunning = true;
  TestEvaluated = false;
  return true;
}

int TestSession::CurrentQuestion() const {
  return runQuestions_.empty() ? 0 : runQuestions_[static_cast<std::size_t>(QuestionIndex)];
}

std::vector<int> TestSession::WrongQuestions() const {
  std::vector<int> wrong;
  if (!TestEvaluated) return wrong;
  for (const int index : runQuestions_)
    if (GivenAnswer(index) != RightAnswer(index) || RightAnswer(index) == 0) wrong.push_back(index);
  return wrong;
}

int TestSession::RunScore() const {
  int score = 0;
  for (const int index : runQuestions_)
    if (GivenAnswer(index) != 0 && GivenAnswer(index) == RightAnswer(index)) ++score;
  return score;
}

int TestSession::GivenAnswer(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= run_.answers.size()) return 0;
  return run_.answers[static_cast<std::size_t>(index)] - '0';
}

int TestSession::RightAnswer(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= run_.rightAnswers.size()) return 0;
  return run_.rightAnswers[static_cast<std::size_t>(index)] - '0';
}

TestSession::Step TestSession::Answer(int answer) {
  if (!TestRunning || answer < 1 || answer > 4) return Step::Ignored;
  run_.answers[static_cast<std::size_t>(CurrentQuestion())] = static_cast<char>('0' + answer);
  if (QuestionIndex + 1 < static_cast<int>(runQuestions_.size())) {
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
