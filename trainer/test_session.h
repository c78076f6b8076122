#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

#include "core/evaluation.h"
#include "core/question_record.h"
#include "core/stored_file.h"
#include "core/test_document.h"
#include "print/printed_test.h"
#include "trainer/reviewed_question.h"

namespace shell {
class Clock;
}

namespace trainer {

// The trainer's test and its run, without any widget: loading and checking a
// test file, the three run flags, the run records and the question on
// screen. The window shows what the session holds and asks it to change;
// only the session's own operations (Load, Start, StartPractice, Answer)
// change its state, and it tells of every change by stateChanged.
class TestSession final : public QObject {
  Q_OBJECT

 public:
  // What loading a file gave, for the window's messages.
  struct LoadReport {
    core::DecryptResult read = core::DecryptResult::Ok;  // anything else: nothing changed
    core::TestInfo info;                                 // the information values of the file
    bool typeAccepted = true;                            // "Nevhodný typ testu" when not
    bool idAccepted = true;  // "Nevhodný identifikátor testu" when not
    bool cut = false;        // more than 20 questions: only the first 20 are kept
  };

  // What confirming an answer did.
  enum class Step { Ignored, NextQuestion, Finished };

  // `clock` tells when a run is finished, for its printed results.
  explicit TestSession(const shell::Clock& clock, QObject* parent = nullptr);

  // The instruction a test without any gets, after an empty line: the
  // editor's default instructions without their leading empty line.
  [[nodiscard]] static QString DefaultInstructions();

  // Reads and checks the test at `path`. A file that cannot be read or was
  // changed leaves everything as it was, a run in progress too. A test of
  // another type or identifier ends any run and leaves no valid test; its
  // question lists are not read. A valid test gets its sections, at most 20
  // questions, its run records and DefaultInstructions when it has none.
  LoadReport Load(const std::filesystem::path& path);

  // Starts a run of the valid test from its first question; false (and
  // nothing changes) when there is no valid test, a run is in progress or
  // the test has no question.
  bool Start();

  // Starts a practice run: only the questions the last finished run got
  // wrong, in their order, under the same rules as a full run. False (and
  // nothing changes) while a run is in progress, before any run has finished
  // or when that run got nothing wrong.
  bool StartPractice();

  // Confirms answer 1..4 for the question on screen and moves on; ignored
  // outside a run and for 0 (nothing selected).
  Step Answer(int answer);

  // The questions of the current or last run (0-based indexes into the
  // test, in the order they are put): every question for a full run, the
  // wrong ones of the run before for a practice run. Empty before any run.
  [[nodiscard]] const std::vector<int>& RunQuestions() const { return runQuestions_; }
  // Whether that run is a practice run.
  [[nodiscard]] bool Practice() const { return practice_; }
  // The test's index of the question on screen during a run.
  [[nodiscard]] int CurrentQuestion() const;
  // The questions of the last finished run answered wrongly, in order; empty
  // while a run is in progress or before any has finished.
  [[nodiscard]] std::vector<int> WrongQuestions() const;
  // The right answers among the run's questions.
  [[nodiscard]] int RunScore() const;
  // The answer given to question `index` in the current or last run (1..4),
  // 0 when it was not answered or not part of the run; and its right answer
  // (0 when the test flags none).
  [[nodiscard]] int GivenAnswer(int index) const;
  [[nodiscard]] int RightAnswer(int index) const;

  // The score, grade and interpretation of the answers given so far (of a
  // full run; a practice run is scored by RunScore).
  [[nodiscard]] core::Evaluation Evaluate() const;

  [[nodiscard]] const core::TestDocument& Document() const { return doc_; }
  [[nodiscard]] const core::RunRecords& Run() const { return run_; }
  [[nodiscard]] int QuestionCount() const { return static_cast<int>(doc_.memQuestions.size()); }
  [[nodiscard]] core::QuestionRecord Question(int index) const;

  [[nodiscard]] bool TestValid() const { return valid_; }          // a test is loaded and accepted
  [[nodiscard]] bool TestRunning() const { return running_; }      // a run is in progress
  [[nodiscard]] bool TestEvaluated() const { return evaluated_; }  // its results can be shown
  // The place of the question on screen in the run's questions.
  [[nodiscard]] int QuestionIndex() const { return questionIndex_; }

  // The name and description of the last test read, accepted or not, as
  // they are shown (empty before any).
  [[nodiscard]] QString Name() const;
  [[nodiscard]] QString Description() const;
  // The instruction lines that have any text, trimmed: what a screen reader
  // is to read of the instructions.
  [[nodiscard]] QStringList InstructionLines() const;

  // When the last run was finished (by the clock given); null before any.
  [[nodiscard]] QDateTime Finished() const { return finished_; }

  // The questions of the last run in the order they were put, with the
  // answer given and the right one.
  [[nodiscard]] ReviewedQuestions Reviewed() const;

  // The printed results of the last finished run: the test's name, when the
  // run finished, score, grade, interpretation and the wrongly answered
  // questions with the pupil's and the right answer.
  [[nodiscard]] print::PrintedResults PrintedResults() const;

 signals:
  // The run flags or the test changed.
  void stateChanged();

 private:
  const shell::Clock& clock_;
  bool valid_ = false;
  bool running_ = false;
  bool evaluated_ = false;
  int questionIndex_ = 0;
  core::TestInfo info_;
  QDateTime finished_;
  core::TestDocument doc_;
  core::RunRecords run_;
  std::vector<int> runQuestions_;
  bool practice_ = false;
};

}  // namespace trainer
