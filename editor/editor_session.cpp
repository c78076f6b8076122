#include "editor/editor_session.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "core/evaluation.h"
#include "core/grade_scale.h"
#include "core/question_record.h"
#include "core/text_utils.h"
#include "editor/field_rules.h"
#include "editor/saving.h"
#include "shell/clock.h"
#include "shell/save_failure.h"

namespace editor {

namespace {

constexpr std::size_t kMinimumBytes = 2;

}  // namespace

int ClampQuestionsCount(int count) { return std::clamp(count, 1, static_cast<int>(core::kMaxQuestions)); }

EditorSession::EditorSession(QString testsFolder, const shell::Clock& clock)
    : testsFolder_(std::move(testsFolder)), clock_(clock) {}

bool EditorSession::IsModified() const {
  return modified_ && test_.info.name.size() >= kMinimumBytes && test_.info.fileName.size() >= kMinimumBytes;
}

// --- The test as a whole ------------------------------------------------------

void EditorSession::New(int gradePreset) {
  EditorTest fresh;
  fresh.info.fileName = kNewTestFileName;
  fresh.info.idt = core::kAcceptedIdt;
  fresh.info.type = core::kAcceptedType;
  fresh.info.verified = core::kEditorStamp;
  fresh.questionsCount = static_cast<int>(core::kMaxQuestions);
  fresh.records.assign(core::kMaxQuestions, std::string(core::kEmptyQuestionRecord));
  fresh.grades = core::PresetScale(gradePreset, fresh.questionsCount);
  fresh.instructions = core::SplitLines(core::kDefaultInstructions);
  test_ = std::move(fresh);
  lines_ = core::TestDocument();
  open_ = true;
  locked_ = false;
  modified_ = false;
}

bool EditorSession::MayReplace(const std::function<bool()>& keepOrSave) const {
  return !IsModified() || keepOrSave();
}

EditorSession::OpenResult EditorSession::Open(const std::filesystem::path& path,
                                              const std::function<bool()>& keepOrSave) {
  OpenResult result;
  if (!MayReplace(keepOrSave)) return result;
  core::TestDocument read;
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
  result.typeAdjusted = opened.info.type != core::kAcceptedType;
  opened.info.idt = core::kAcceptedIdt;
  opened.info.type = core::kAcceptedType;
  core::ReadSection(text, core::kSectionQuestions, read.memQuestions);
  core::ReadSection(text, core::kSectionInterpretations, read.memInterpretations);
  core::ReadSection(text, core::kSectionNorms, read.memNorms);
  core::ReadSection(text, core::kSectionInstructions, read.memInstructions);
  opened.records = read.memQuestions;
  opened.questionsCount = ClampQuestionsCount(static_cast<int>(opened.records.size()));
  opened.grades = core::ReadGradeScale(read.memNorms, read.memInterpretations);
  opened.instructions = read.memInstructions;

  test_ = std::move(opened);
  AddMissingRecords();
  lines_ = std::move(read);
  open_ = true;
  // A test stamped by another program may be read, printed and exported,
  // not changed.
  locked_ = test_.info.verified != core::kEditorStamp;
  modified_ = false;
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
  plain.info.version =
      VersionValue(QString::fromStdString(plain.info.version), clock_.Today(), clock_.DateSeparator()).toStdString();
  // The content key is filled in by the cipher.
  plain.info.verifyKey.clear();
  const std::size_t written =
      std::min(test_.records.size(), static_cast<std::size_t>(std::max(test_.questionsCount, 0)));
  plain.questions.assign(test_.records.begin(), test_.records.begin() + static_cast<std::ptrdiff_t>(written));
  plain.grades = test_.grades;
  plain.instructions = test_.instructions;
  return plain;
}

core::LineList EditorSession::PlainLayout() const { return core::BuildPlainLayout(Plain()); }

EditorSession::SaveResult EditorSession::Save(const std::function<bool()>& mayOverwrite) {
  SaveResult result;
  // Before a test is opened or started there is nothing to save; empty
  // pages would only make a "NewTest" file without a single question.
  if (!open_) return result;
  const QString path = FilePath();
  lines_ = core::TestDocument();
  lines_.plainLines = PlainLayout();
  core::TestCrypt(lines_);
  if (QFileInfo::exists(path) && !mayOverwrite()) {
    result.outcome = SaveResult::Outcome::Refused;
    return result;
  }
  if (!Write(path, core::StoredFileBytes(lines_), result.error)) {
    result.outcome = SaveResult::Outcome::Failed;
    return result;
  }
  modified_ = false;
  result.outcome = SaveResult::Outcome::Saved;
  return result;
}

bool EditorSession::Write(const QString& path, const std::string& bytes, QString& error) {
  // A tests folder that does not exist yet is made; if that fails, opening
  // the file fails and says why.
  QDir().mkpath(QFileInfo(path).absolutePath());

  // The bytes go to a temporary file beside the target, which replaces the
  // target only once it is complete: a failed write leaves the old file.
  QSaveFile file(path);
  bool written = file.open(QIODevice::WriteOnly) &&
                 file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
  if (written && beforeCommit) beforeCommit(file);
  // Every byte must have reached the temporary file before it replaces the
  // target. A failure is caught here, while the file still tells why: the
  // commit would forget the reason of an earlier failure.
  written = written && file.flush() && file.error() == QFileDevice::NoError && file.commit();
  if (!written) {
    // The cause in Slovak, then the system's own words for it.
    const shell::SaveFailure cause = shell::DiagnoseSaveFailure(path, static_cast<qint64>(bytes.size()));
    error = shell::SaveFailureText(cause, file.errorString());
  }
  return written;
}

QuestionImport EditorSession::Import(const QString& path) {
  if (!open_ || locked_) return {};
  QuestionImport result = ImportQuestions(test_.records, path);
  if (result.added > 0) {
    test_.questionsCount = ClampQuestionsCount(static_cast<int>(test_.records.size()));
    AddMissingRecords();
    modified_ = true;
  }
  return result;
}

QuestionExport EditorSession::Export(const QString& path) const {
  // Only the counted questions belong to the test.
  core::LineList records = test_.records;
  records.resize(std::min(records.size(), static_cast<std::size_t>(std::max(test_.questionsCount, 0))));
  return ExportQuestions(records, path);
}

print::PrintedTest EditorSession::Printed() const {
  core::TestDocument document;
  document.plainLines = PlainLayout();
  return print::PrintedTestOf(document);
}

// --- Edits ----------------------------------------------------------------------

void EditorSession::EditInfo(const core::TestInfo& info) {
  test_.info = info;
  modified_ = true;
}

void EditorSession::EditQuestion() { modified_ = true; }

void EditorSession::EditQuestionsCount(int count) {
  test_.questionsCount = ClampQuestionsCount(count);
  AddMissingRecords();
  modified_ = true;
}

void EditorSession::EditGrades(std::vector<core::GradeScaleRow> grades) {
  test_.grades = std::move(grades);
  modified_ = true;
}

void EditorSession::EditInstructions(core::LineList lines) {
  test_.instructions = std::move(lines);
  modified_ = true;
}

// --- Storing ----------------------------------------------------------------------

void EditorSession::StoreQuestion(int number, std::string record) {
  if (number < 1) return;
  if (static_cast<int>(test_.records.size()) >= number) {
    test_.records[static_cast<std::size_t>(number - 1)] = std::move(record);
  } else {
    test_.records.push_back(std::move(record));
  }
}

void EditorSession::RelabelAnswers(const std::array<std::string, 4>& labels) {
  const auto counted = std::min(test_.records.size(), static_cast<std::size_t>(std::max(test_.questionsCount, 0)));
  for (std::size_t index = 0; index < counted; ++index) {
    std::string& record = test_.records[index];
    core::QuestionRecord question = core::ParseQuestionRecord(record);
    for (std::size_t i = 0; i < 4; ++i) question.answers[i].label = labels[i];
    record = core::BuildQuestionRecord(static_cast<int>(index) + 1, question.text, question.answers,
                                       question.FirstCorrect());
  }
}

void EditorSession::StoreGrades(std::vector<core::GradeScaleRow> grades) { test_.grades = std::move(grades); }

void EditorSession::StoreShown(const core::TestInfo& info, std::vector<core::GradeScaleRow> grades,
                               core::LineList instructions) {
  test_.info = info;
  test_.grades = std::move(grades);
  test_.instructions = std::move(instructions);
}

void EditorSession::AddMissingRecords() {
  while (static_cast<int>(test_.records.size()) < test_.questionsCount) {
    test_.records.emplace_back(core::kEmptyQuestionRecord);
  }
}

}  // namespace editor
