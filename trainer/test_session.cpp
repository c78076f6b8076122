/*
 * Takes a test from its file through an answered run to results that can be shown or printed. Load
 * fills the document, Start or StartPractice puts the question indexes into runQuestions_ and
 * resets the answers, and Answer stores one digit per question until the last one ends the run.
 * Scoring, review and printing then work from those indexes and digits. Answers are numbered 1 to
 * 4 with 0 for none, while question indexes start at 0.
 */
#include "trainer/test_session.h"

#include <QLocale>

#include "print/printed_test.h"
#include "shell/clock.h"

namespace trainer {

namespace {

// A text of the test as the pages show it: CR LF breaks as "\n".
QString Shown(const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

// Takes the number GivenAnswer or RightAnswer returns, so 3 reads answers[2]. A 0 gives the "bez
// odpovede" text without a label, also for a question with no right answer flagged. Each '&' in a
// label is dropped: "&b" prints as "b".
print::PrintedAnswer AnswerOf(const core::QuestionRecord& record, int answer) {
  if (answer < 1 || answer > 4) return {QString(), QStringLiteral("bez odpovede")};
  const core::Answer& chosen = record.answers[static_cast<std::size_t>(answer - 1)];
  QString label = QString::fromStdString(chosen.label);
  label.remove(QLatin1Char('&'));
  return {label.trimmed(), print::PrintedText(chosen.text).trimmed()};
}

}  // namespace

TestSession::TestSession(const shell::Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock) {}

QString TestSession::DefaultInstructions() {
  const std::string_view instructions = core::kDefaultInstructions.substr(1);
  return QString::fromUtf8(instructions.data(), static_cast<qsizetype>(instructions.size()));
}

TestSession::LoadReport TestSession::Load(const std::filesystem::path& path) {
  LoadReport report;
  core::TestDocument read;
  // Reading into a local document keeps a failed read away from doc_ and from a run in progress.
  report.read = core::ReadTestFile(path, read);
  if (report.read != core::DecryptResult::Ok) return report;

  // A new test replaces the run of the last one, accepted or not. The lists
  // of a refused test are not read: an earlier test's lists stay,
  // unreachable while no test is valid.
  doc_.storedLines = std::move(read.storedLines);
  doc_.plainLines = std::move(read.plainLines);
  running_ = false;
  evaluated_ = false;
  runQuestions_.clear();
  practice_ = false;
  report.info =
      core::ReadInfo(doc_.plainLines, core::FindSection(doc_.plainLines, core::kSectionInfo));
  info_ = report.info;
  report.typeAccepted = report.info.type == core::kAcceptedType;
  report.idAccepted = report.info.idt == core::kAcceptedIdt;
  valid_ = report.typeAccepted && report.idAccepted;
  if (!valid_) {
    emit stateChanged();
    return report;
  }

  core::ReadSection(doc_.plainLines, core::kSectionQuestions, doc_.memQuestions);
  if (doc_.memQuestions.size() > core::kMaxQuestions) {
    doc_.memQuestions.resize(core::kMaxQuestions);
    report.cut = true;
  }
  // Must follow the cut: the records are built from the list as it stands here, and Start sizes
  // the answers by them but counts the questions by the list.
  run_ = core::BuildRunRecords(doc_.memQuestions);
  core::ReadSection(doc_.plainLines, core::kSectionFactors, doc_.memFactors);
  core::ReadSection(doc_.plainLines, core::kSectionNorms, doc_.memNorms);
  core::ReadSection(doc_.plainLines, core::kSectionInterpretations, doc_.memInterpretations);
  core::ReadSection(doc_.plainLines, core::kSectionInstructions, doc_.memInstructions);
  // A test without instructions gets the default sentence after an empty line.
  if (doc_.memInstructions.empty())
    doc_.memInstructions = {std::string(), DefaultInstructions().toStdString()};
  emit stateChanged();
  return report;
}

bool TestSession::Start() {
  if (!valid_ || running_ || doc_.memQuestions.empty()) return false;
  run_.answers.assign(run_.rightAnswers.size(), '0');
  runQuestions_.clear();
  for (int i = 0; i < QuestionCount(); ++i) runQuestions_.push_back(i);
  practice_ = false;
  questionIndex_ = 0;
  running_ = true;
  evaluated_ = false;
  emit stateChanged();
  return true;
}

bool TestSession::StartPractice() {
  if (!valid_ || running_) return false;
  // Gathered before the reset below, because the wrong questions are worked out from the old
  // answers and runQuestions_. Repeated practice narrows the list: when 2, 5 and 7 are practised
  // and 5 is missed, the next practice holds just 5.
  std::vector<int> wrong = WrongQuestions();
  if (wrong.empty()) return false;
  run_.answers.assign(run_.rightAnswers.size(), '0');
  runQuestions_ = std::move(wrong);
  practice_ = true;
  questionIndex_ = 0;
  running_ = true;
  evaluated_ = false;
  emit stateChanged();
  return true;
}

int TestSession::CurrentQuestion() const {
  return runQuestions_.empty() ? 0 : runQuestions_[static_cast<std::size_t>(questionIndex_)];
}

std::vector<int> TestSession::WrongQuestions() const {
  std::vector<int> wrong;
  if (!evaluated_) return wrong;
  // A finished run has an answer from 1 to 4 for each of its questions, so one with no right
  // answer flagged (0) counts as wrong whatever was chosen.
  for (const int index : runQuestions_)
    if (GivenAnswer(index) != RightAnswer(index) || RightAnswer(index) == 0) wrong.push_back(index);
  return wrong;
}

int TestSession::RunScore() const {
  int score = 0;
  // The test for 0 keeps an unanswered question with no right answer flagged from scoring as 0 ==
  // 0.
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
  if (!running_ || answer < 1 || answer > 4) return Step::Ignored;
  // Stored under the question's index in the test, not its place in the run: in a practice of 4
  // and 9 the second answer goes to answers[9].
  run_.answers[static_cast<std::size_t>(CurrentQuestion())] = static_cast<char>('0' + answer);
  // With three questions questionIndex_ goes 0, 1, 2 and stays at 2 when the third answer finishes
  // the run. Moving on emits no signal; the caller learns of it from the returned Step.
  if (questionIndex_ + 1 < static_cast<int>(runQuestions_.size())) {
    ++questionIndex_;
    return Step::NextQuestion;
  }
  running_ = false;
  evaluated_ = true;
  finished_ = clock_.Now();
  emit stateChanged();
  return Step::Finished;
}

// Works on the whole of run_, not on runQuestions_, so after a practice the questions left out
// still stand there as '0'. PrintedResults therefore calls it for a full run alone.
core::Evaluation TestSession::Evaluate() const {
  return core::EvaluateRun(run_, doc_.memNorms, doc_.memInterpretations);
}

// Parses the stored record anew on each call. at() throws for an index outside the list, a
// negative one too, since the cast makes it huge.
core::QuestionRecord TestSession::Question(int index) const {
  return core::ParseQuestionRecord(doc_.memQuestions.at(static_cast<std::size_t>(index)));
}

QString TestSession::Name() const {
  return Shown(info_.name);
}

QString TestSession::Description() const {
  return Shown(info_.description);
}

QStringList TestSession::InstructionLines() const {
  QStringList lines;
  for (const std::string& line : doc_.memInstructions) {
    // One stored line can hold several shown ones: "A\r\n\r\nB" gives "A" and "B", and the empty
    // part between them is dropped.
    for (const QString& part : Shown(line).split(QLatin1Char('\n'))) {
      if (!part.trimmed().isEmpty()) lines << part.trimmed();
    }
  }
  return lines;
}

ReviewedQuestions TestSession::Reviewed() const {
  ReviewedQuestions reviewed;
  for (const int index : runQuestions_)
    reviewed.push_back({index + 1, Question(index), GivenAnswer(index), RightAnswer(index)});
  return reviewed;
}

print::PrintedResults TestSession::PrintedResults() const {
  print::PrintedResults results;
  const int infoIndex = core::FindSection(doc_.plainLines, core::kSectionInfo);
  if (infoIndex >= 0)
    results.testName =
        print::PrintedText(core::ReadInfo(doc_.plainLines, infoIndex).name).trimmed();
  results.when = QLocale(QLocale::Slovak).toString(finished_, QStringLiteral("d. M. yyyy H:mm"));
  // The last run: a full run with its grade, or a practice of the wrong
  // questions, scored k of n.
  results.practice = practice_;
  results.score = RunScore();
  results.questions = static_cast<int>(runQuestions_.size());
  if (!results.practice) {
    const core::Evaluation evaluation = Evaluate();
    // When there is no grade or interpretation an empty string takes its place. Non-breaking
    // spaces (0xA0) become ordinary ones.
    results.grade = print::PrintedText(evaluation.grade.value_or(std::string()))
                        .replace(QChar(0xA0), QLatin1Char(' '));
    results.interpretation = print::PrintedText(evaluation.interpretation.value_or(std::string()))
                                 .replace(QChar(0xA0), QLatin1Char(' '))
                                 .trimmed();
  }
  QStringList wrongNumbers;
  for (const int index : WrongQuestions()) {
    const core::QuestionRecord record = Question(index);
    // Printed numbers count from 1: indexes 1 and 4 end up as "2; 5" in wrongList.
    wrongNumbers.append(QString::number(index + 1));
    results.wrong.push_back({index + 1, print::PrintedText(record.text).trimmed(),
                             print::LabelledAnswer(AnswerOf(record, GivenAnswer(index))),
                             print::LabelledAnswer(AnswerOf(record, RightAnswer(index)))});
  }
  results.wrongList = wrongNumbers.join(QStringLiteral("; "));
  return results;
}

}  // namespace trainer
