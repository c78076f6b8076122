/*
 * Brings a test's values within the editor's limits and converts questions between their record
 * form and the form shown on screen. The functions keep no state: each works on its arguments and
 * returns a new value. The length rules all rest on one way of counting characters, shared by the
 * counting and the cutting functions, so a change to one must be made in the other.
 */
#include "editor/test_rules.h"

#include <algorithm>
#include <string_view>

#include "core/evaluation.h"
#include "core/question_record.h"
#include "core/text_utils.h"
#include "shell/display_text.h"

namespace editor {

namespace {

// Index into `text` after its first `limit` characters, or the size of the
// text when it holds no more than that.
qsizetype CutIndex(const QString& text, int limit, bool breaksAsCrLf) {
  // With limit 3 and breaks counted double, "ab\ncd" reaches 2 after "b"; the break would make 4,
  // so index 2 is returned and "ab" remains. A surrogate pair weighs one but advances two units,
  // so a cut never splits it.
  qsizetype counted = 0;
  qsizetype i = 0;
  while (i < text.size()) {
    const bool pair =
        text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    const qsizetype weight = breaksAsCrLf && text.at(i) == QLatin1Char('\n') ? 2 : 1;
    if (counted + weight > limit) return i;
    counted += weight;
    i += pair ? 2 : 1;
  }
  return i;
}

std::string Limited(const std::string& value, int limit, bool breaksAsCrLf = false) {
  return LimitedText(QString::fromStdString(value), limit, breaksAsCrLf).toStdString();
}

}  // namespace

qsizetype CharacterCount(const QString& text, bool breaksAsCrLf) {
  qsizetype count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The second half of a pair was counted with the first; a surrogate standing alone still
    // counts as one.
    if (text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()) continue;
    count += breaksAsCrLf && text.at(i) == QLatin1Char('\n') ? 2 : 1;
  }
  return count;
}

QString LimitedText(const QString& text, int limit, bool breaksAsCrLf) {
  return text.left(CutIndex(text, limit, breaksAsCrLf));
}

QString AllowedFileName(const QString& text) {
  QString allowed = text;
  // The string_view ends before the array's closing zero, which a loop over the array itself would
  // also treat as a forbidden character.
  for (const char forbidden : std::string_view(kForbiddenFileChars)) {
    allowed.replace(QLatin1Char(forbidden), QLatin1Char('_'));
  }
  return LimitedText(allowed, kFileLimit);
}

core::TestInfo AllowedInfo(core::TestInfo info) {
  info.name = Limited(info.name, kNameLimit);
  info.description = Limited(info.description, kDescriptionLimit);
  info.fileName = AllowedFileName(QString::fromStdString(info.fileName)).toStdString();
  info.version = Limited(info.version, kVersionLimit);
  info.author = Limited(info.author, kAuthorsLimit);
  // Only the comment counts breaks double: 4000 letters and 50 breaks make 4100, four over the
  // limit.
  info.comment = Limited(info.comment, kCommentLimit, true);
  return info;
}

core::TestInfo NewTestInfo() {
  core::TestInfo info;
  info.fileName = kNewTestFileName;
  info.idt = core::kAcceptedIdt;
  info.type = core::kAcceptedType;
  info.verified = core::kEditorStamp;
  return info;
}

QuestionValues QuestionOf(const std::string& record) {
  const core::QuestionRecord parsed = core::ParseQuestionRecord(record);
  QuestionValues question;
  question.text = shell::DisplayText(parsed.text);
  for (std::size_t i = 0; i < 4; ++i) {
    question.answers[i] = shell::DisplayText(parsed.answers[i].text);
    question.labels[i] = QString::fromStdString(parsed.answers[i].label);
  }
  // A record that flags several answers keeps just the first here, so storing the question again
  // drops the other flags.
  question.correct = parsed.FirstCorrect();
  return question;
}

std::string RecordOf(int number, const QuestionValues& question) {
  std::array<core::Answer, 4> answers;
  for (std::size_t i = 0; i < 4; ++i) {
    QString text = question.answers[i];
    answers[i] = {question.labels[i].toStdString(),
                  text.replace(QLatin1Char(';'), QLatin1Char(',')).toStdString()};
  }
  // Only the whole "{;}" is changed; a lone ";" stays in the question, while in an answer "a;b"
  // becomes "a,b".
  QString text = question.text;
  text.replace(QStringLiteral("{;}"), QStringLiteral("{,}"));
  return core::BuildQuestionRecord(number, text.toStdString(), answers, question.correct);
}

std::array<std::string, 4> AnswerLabels(int style) {
  switch (style) {
    case kStyleLetters:
      return {"&A", "&B", "&C", "&D"};
    case 2:
      return {"&1", "&2", "&3", "&4"};
    // Style 0 and any unknown number give four empty labels.
    default:
      return {};
  }
}

int ClampQuestionsCount(int count) {
  return std::clamp(count, 1, static_cast<int>(core::kMaxQuestions));
}

std::vector<core::GradeScaleRow> AllowedGradeRows(std::vector<core::GradeScaleRow> rows) {
  // Two rows grow to four, the added ones empty at the end.
  rows.resize(std::clamp(rows.size(), static_cast<std::size_t>(core::kMinGrades),
                         static_cast<std::size_t>(core::kMaxGrades)));
  return rows;
}

core::LineList InstructionLines(const QString& text) {
  return core::SplitLines(text.toStdString());
}

}  // namespace editor
