/*
 * Holds the test being edited in test_ and turns it into the forms that saving, printing and
 * exporting need. Opening builds the new test in local objects and moves them into test_ and
 * lines_ only once the read has succeeded. Edits first ask Editable(), then change test_ and,
 * apart from SetGradesCount, set modified_. Save and Printed share one way out, Plain() and then
 * PlainLayout(), while Export takes the records directly. The records may outnumber
 * questionsCount, so code that writes or relabels them cuts at that count first.
 */
#include "editor/editor_session.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "core/evaluation.h"
#include "core/grade_scale.h"
#include "core/question_record.h"
#include "core/text_utils.h"
#include "editor/saving.h"
#include "shell/clock.h"
#include "shell/display_text.h"
#include "shell/file_saver.h"

namespace editor {

namespace {

// Counted in bytes, not characters: the single letter "č" takes two bytes of UTF-8 and passes, a
// single "c" does not.
constexpr std::size_t kMinimumBytes = 2;

bool SameInfo(const core::TestInfo& a, const core::TestInfo& b) {
  return std::all_of(core::kInfoValues.begin(), core::kInfoValues.end(),
                     [&](std::string core::TestInfo::*value) { return a.*value == b.*value; });
}

// A stored value as the author edits it: CR LF line breaks as "\n".
core::TestInfo EditedInfo(core::TestInfo info) {
  for (std::string core::TestInfo::*value : core::kInfoValues) {
    info.*value = shell::DisplayText(info.*value).toStdString();
  }
  return info;
}

// Gives the answers of the first `count` records the labels `labels`; each
// record is written again numbered by its place, with its first correct
// answer.
void Relabel(core::LineList& records, int count, const std::array<std::string, 4>& labels) {
  // A negative count becomes 0 before the cast; cast as it is, -1 would turn into a huge size and
  // take in all the records.
  const auto counted = std::min(records.size(), static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t index = 0; index < counted; ++index) {
    core::QuestionRecord question = core::ParseQuestionRecord(records[index]);
    for (std::size_t i = 0; i < 4; ++i) question.answers[i].label = labels[i];
    records[index] = core::BuildQuestionRecord(static_cast<int>(index) + 1, question.text,
                                               question.answers, question.FirstCorrect());
  }
}

}  // namespace

// The clock and the file saver are kept as references, so both must outlive the session.
EditorSession::EditorSession(QString testsFolder, const shell::Clock& clock,
                             const shell::FileSaver& files, QObject* parent)
    : QObject(parent), testsFolder_(std::move(testsFolder)), clock_(clock), files_(files) {}

// Derived at each call: modified_ stays set while a name is too short, so lengthening the name
// from "A" to "Ab" makes the earlier edits count as well.
bool EditorSession::IsModified() const {
  return modified_ && test_.info.name.size() >= kMinimumBytes &&
         test_.info.fileName.size() >= kMinimumBytes;
}

QuestionValues EditorSession::Question(int number) const {
  if (number < 1 || number > static_cast<int>(test_.records.size())) {
    return QuestionOf(std::string(core::kEmptyQuestionRecord));
  }
  return QuestionOf(test_.records[static_cast<std::size_t>(number - 1)]);
}

QuestionValues EditorSession::QuestionOnScreen(int number) {
  QuestionValues question = Question(number);
  if (number >= 1 && number <= static_cast<int>(test_.records.size())) {
    // The values were read before this line, so the caller gets the question as the old record
    // gave it. No signal is sent and modified_ stays as it is.
    test_.records[static_cast<std::size_t>(number - 1)] = RecordOf(number, question);
  }
  return question;
}

void EditorSession::SetState(bool open, bool locked, bool modified) {
  const bool wasModified = IsModified();
  const bool changed = open != open_ || locked != locked_ || modified != modified_;
  // All three flags are set before the signal goes out, so a slot that asks the session sees the
  // new state whole.
  open_ = open;
  locked_ = locked;
  modified_ = modified;
  if (changed || wasModified != IsModified()) emit stateChanged();
}

void EditorSession::MarkModified() {
  SetState(open_, locked_, true);
}

// --- The test as a whole ------------------------------------------------------

void EditorSession::New() {
  EditorTest fresh;
  fresh.info = NewTestInfo();
  fresh.questionsCount = static_cast<int>(core::kMaxQuestions);
  fresh.records.assign(core::kMaxQuestions, std::string(core::kEmptyQuestionRecord));
  // Every question carries the labels "A B C D".
  Relabel(fresh.records, fresh.questionsCount, AnswerLabels(kStyleLetters));
  // The scale is computed from the number of questions, so questionsCount must be set by now.
  fresh.grades = AllowedGradeRows(core::PresetScale(gradePreset_, fresh.questionsCount));
  fresh.instructions =
      InstructionLines(shell::DisplayLines(core::SplitLines(core::kDefaultInstructions)));
  test_ = std::move(fresh);
  // Drops the lines of the previous test, which would otherwise still be shown by Lines().
  lines_ = core::TestDocument();
  SetState(true, false, false);
}

bool EditorSession::MayReplace(const std::function<bool()>& keepOrSave) const {
  // The callback runs only when there are unsaved changes, as || stops at the first true operand.
  return !IsModified() || keepOrSave();
}

EditorSession::OpenResult EditorSession::Open(const std::filesystem::path& path,
                                              const std::function<bool()>& keepOrSave) {
  OpenResult result;
  if (!MayReplace(keepOrSave)) return result;
  core::TestDocument read;
  // Reads into a local document, so a failed read returns with test_, lines_ and the flags
  // untouched.
  result.read = core::ReadTestFile(path, read);
  if (result.read != core::DecryptResult::Ok) {
    result.outcome = OpenResult::Outcome::Unreadable;
    return result;
  }
  result.outcome = OpenResult::Outcome::Opened;

  EditorTest opened;
  const core::LineList& text = read.plainLines;
  opened.info = core::ReadInfo(text, core::FindSection(text, core::kSectionInfo));
  // Only one identifier and one type exist: the test is saved with them.
  result.idtAdjusted = opened.info.idt != core::kAcceptedIdt;
  // Compared before the accepted values overwrite what the file held; afterwards the difference
  // could not be seen.
  result.typeAdjusted = opened.info.type != core::kAcceptedType;
  opened.info.idt = core::kAcceptedIdt;
  opened.info.type = core::kAcceptedType;
  opened.info = AllowedInfo(EditedInfo(std::move(opened.info)));
  core::ReadSection(text, core::kSectionQuestions, read.memQuestions);
  core::ReadSection(text, core::kSectionInterpretations, read.memInterpretations);
  core::ReadSection(text, core::kSectionNorms, read.memNorms);
  core::ReadSection(text, core::kSectionInstructions, read.memInstructions);
  opened.records = read.memQuestions;
  // The count is clamped but the records are not cut: a file with 25 questions counts 20 and keeps
  // 25 records, and one with none counts 1 and gets an empty record from AddMissingRecords below.
  opened.questionsCount = ClampQuestionsCount(static_cast<int>(opened.records.size()));
  opened.grades = AllowedGradeRows(core::ReadGradeScale(read.memNorms, read.memInterpretations));
  opened.instructions = InstructionLines(shell::DisplayLines(read.memInstructions));

  test_ = std::move(opened);
  AddMissingRecords();
  // Moved last, because `text` refers to read.plainLines and the sections above are read through
  // it.
  lines_ = std::move(read);
  // A test stamped by another program may be read, printed and exported,
  // not changed.
  SetState(true, test_.info.verified != core::kEditorStamp, false);
  return result;
}

QString EditorSession::FileName() const {
  QString name = QString::fromStdString(test_.info.fileName);
  if (name.isEmpty()) name = QString::fromLatin1(kNewTestFileName);
  return name + QStringLiteral(".test");
}

QString EditorSession::FilePath() const {
  return QDir::toNativeSeparators(QDir(testsFolder_).filePath(FileName()));
}

core::PlainTest EditorSession::Plain() const {
  core::PlainTest plain;
  plain.info = test_.info;
  plain.info.version = VersionValue(QString::fromStdString(plain.info.version), clock_.Today(),
                                    clock_.DateSeparator())
                           .toStdString();
  // The content key is filled in by the cipher.
  plain.info.verifyKey.clear();
  // With 20 records and a count of 12, the first 12 are written; with fewer records than the
  // count, the end stays within the list.
  const std::size_t written =
      std::min(test_.records.size(), static_cast<std::size_t>(std::max(test_.questionsCount, 0)));
  plain.questions.assign(test_.records.begin(),
                         test_.records.begin() + static_cast<std::ptrdiff_t>(written));
  plain.grades = test_.grades;
  plain.instructions = test_.instructions;
  return plain;
}

core::LineList EditorSession::PlainLayout() const {
  return core::BuildPlainLayout(Plain());
}

EditorSession::SaveResult EditorSession::Save(const std::function<bool()>& mayOverwrite) {
  SaveResult result;
  // Before a test is opened or started there is nothing to save; empty
  // pages would only make a "NewTest" file without a single question.
  if (!open_) return result;
  const QString path = FilePath();
  // The lines are built before the overwrite question, so a refused or failed save still leaves
  // the new lines in lines_, while modified_ stays set.
  lines_ = core::TestDocument();
  lines_.plainLines = PlainLayout();
  core::TestCrypt(lines_);
  if (QFileInfo::exists(path) && !mayOverwrite()) {
    result.outcome = SaveResult::Outcome::Refused;
    return result;
  }
  if (!files_.Save(path, core::StoredFileBytes(lines_), result.error)) {
    result.outcome = SaveResult::Outcome::Failed;
    return result;
  }
  // Reached only after the write succeeded, so a failed save keeps the changes marked as unsaved.
  SetState(open_, locked_, false);
  result.outcome = SaveResult::Outcome::Saved;
  return result;
}

QuestionImport EditorSession::Import(const QString& path) {
  if (!Editable()) return {};
  QuestionImport result = ImportQuestions(test_.records, path);
  if (result.added > 0) {
    // The count is taken anew from the size of the list, not by adding result.added to the old
    // count.
    test_.questionsCount = ClampQuestionsCount(static_cast<int>(test_.records.size()));
    AddMissingRecords();
    MarkModified();
    emit questionsChanged();
  }
  return result;
}

QuestionExport EditorSession::Export(const QString& path) const {
  // Only the counted questions belong to the test.
  core::LineList records = test_.records;
  // Taking the smaller size lets resize only shorten this copy; growing it would add blank records
  // to the bank.
  records.resize(
      std::min(records.size(), static_cast<std::size_t>(std::max(test_.questionsCount, 0))));
  return ExportQuestions(records, path);
}

print::PrintedTest EditorSession::Printed() const {
  core::TestDocument document;
  document.plainLines = PlainLayout();
  return print::PrintedTestOf(document);
}

// --- Edits ----------------------------------------------------------------------

void EditorSession::EditInfo(const core::TestInfo& info) {
  if (!Editable()) return;
  // The name and the file name decide whether the changes can be saved.
  const bool wasModified = IsModified();
  test_.info = AllowedInfo(info);
  // Set directly instead of by MarkModified: SetState would take its "before" value after
  // test_.info had changed. With modified_ already true and the name going from "A" to "Ab", it
  // would see no difference and send no stateChanged.
  modified_ = true;
  if (IsModified() != wasModified) emit stateChanged();
  emit infoChanged();
}

void EditorSession::EditQuestion(int number, const QuestionValues& question) {
  if (!Editable() || number < 1) return;
  std::string record = RecordOf(number, question);
  if (number <= static_cast<int>(test_.records.size())) {
    test_.records[static_cast<std::size_t>(number - 1)] = std::move(record);
  } else {
    test_.records.push_back(std::move(record));
  }
  MarkModified();
}

void EditorSession::EditQuestionsCount(int count) {
  if (!Editable()) return;
  // Lowering the count drops no records: going from 20 to 10 and back to 20 brings questions 11 to
  // 20 back as they were.
  test_.questionsCount = ClampQuestionsCount(count);
  AddMissingRecords();
  MarkModified();
  emit questionsChanged();
}

void EditorSession::ApplyAnswerStyle(int style) {
  if (!Editable()) return;
  // Records beyond the count keep their old labels, also when a higher count takes them in again
  // later.
  Relabel(test_.records, test_.questionsCount, AnswerLabels(style));
  MarkModified();
  emit questionsChanged();
}

void EditorSession::EditGrades(std::vector<core::GradeScaleRow> grades) {
  if (!Editable()) return;
  test_.grades = AllowedGradeRows(std::move(grades));
  MarkModified();
}

void EditorSession::ApplyGradePreset(int preset) {
  // Stored before the Editable() check, so a preset chosen with no test open or with a locked one
  // still serves the next New().
  gradePreset_ = preset;
  if (!Editable()) return;
  const std::vector<core::GradeScaleRow> rows = core::PresetScale(preset, test_.questionsCount);
  // A preset that yields no rows leaves the present scale in place.
  if (!rows.empty()) test_.grades = AllowedGradeRows(rows);
  MarkModified();
  emit gradesChanged();
}

void EditorSession::SetGradesCount(int count) {
  if (!Editable()) return;
  test_.grades.resize(static_cast<std::size_t>(std::max(count, 0)));
  test_.grades = AllowedGradeRows(std::move(test_.grades));
}

void EditorSession::EditInstructions(core::LineList lines) {
  if (!Editable()) return;
  test_.instructions = std::move(lines);
  MarkModified();
}

void EditorSession::AddMissingRecords() {
  // Only ever adds, and relies on questionsCount being set first. The size is cast to int so that
  // both sides of the comparison are signed.
  while (static_cast<int>(test_.records.size()) < test_.questionsCount) {
    test_.records.emplace_back(core::kEmptyQuestionRecord);
  }
}

}  // namespace editor
