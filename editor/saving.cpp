// Saving a test: the file's path, the plain layout built from the pages, the
// cipher, the overwrite question and a write that either replaces the file
// whole or leaves it as it was.

#include "editor/saving.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <algorithm>

#include "core/stored_file.h"
#include "core/test_document.h"
#include "core/text_utils.h"
#include "editor/field_rules.h"
#include "editor/form_main.h"
#include "editor/grade_scale_page.h"
#include "editor/info_page.h"
#include "editor/questions_page.h"
#include "editor/test_list.h"
#include "shell/save_failure.h"

namespace editor {

QString SaveDate(const QDate& date, const QString& separator) {
  const QChar zero(QLatin1Char('0'));
  return QStringLiteral("%1/%2/%3")
      .arg(date.day(), 2, 10, zero)
      .arg(date.month(), 2, 10, zero)
      .arg(date.year(), 4, 10, zero)
      .replace(QLatin1Char('/'), separator);
}

QString VersionValue(const QString& version, const QDate& date, const QString& separator) {
  const qsizetype space = version.indexOf(QLatin1Char(' '));
  const QString firstWord = space < 0 ? version : version.left(space);
  return firstWord + QStringLiteral(" (") + SaveDate(date, separator) + QLatin1Char(')');
}

void TFormMain::mmFileSaveClick() {
  // Before a test is opened or started there is nothing to save; the empty
  // pages would only make a "NewTest" file without a single question.
  if (!TestOpen) return;

  const QString path = TestFilePath();
  BuildTestText();
  core::TestCrypt(document_);
  if (QFileInfo::exists(path) &&
      AskYesNo(QStringLiteral("Ukladanie zmien"),
               QStringLiteral("Súbor už existuje, chceš ho prepísať?")) != shell::Answer::Yes) {
    return;
  }
  if (!WriteTestFile(path)) return;

  Modified = false;
  testList_->FileSaved(TestFileName());
  ShowPanel(Page(shell::kIntroPage));
  EnablePM(pmFileSave);
}

QString TFormMain::TestFileName() const {
  QString name = info_->edtTestFile->text();
  if (name.isEmpty()) name = QString::fromLatin1(kNewTestFileName);
  return name + QStringLiteral(".test");
}

QString TFormMain::TestFilePath() const {
  return QDir::toNativeSeparators(QDir(seams_.testsFolder).filePath(TestFileName()));
}

void TFormMain::BuildTestText() {
  // The question on screen goes into its record first.
  SaveQuestion();
  document_.memTestText = core::BuildPlainLayout(PagesTest());
}

core::PlainTest TFormMain::PagesTest() {
  core::PlainTest test;
  test.info = info_->Values();
  test.info.version = VersionValue(QString::fromStdString(test.info.version), seams_.clock.Today(),
                                   seams_.clock.DateSeparator())
                          .toStdString();
  // The content key is filled in by the cipher.
  test.info.verifyKey.clear();

  const core::LineList& records = document_.memQuestions;
  const std::size_t written = std::min(
      records.size(), static_cast<std::size_t>(std::max(questions_->QuestionsCount(), 0)));
  test.questions.assign(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(written));

  grades_->EndCellEdit();
  for (int row = 1; row <= grades_->GradesCount(); ++row) {
    test.grades.push_back({grades_->Cell(row, GradeScalePage::kGrade).toStdString(),
                           grades_->Cell(row, GradeScalePage::kBound).toStdString(),
                           grades_->Cell(row, GradeScalePage::kInterpretation).toStdString()});
  }

  // The logical lines of the box, not the lines it shows wrapped.
  test.instructions = core::SplitLines(BoxText(questions_->memInstructions).toStdString());
  return test;
}

bool TFormMain::WriteTestFile(const QString& path) {
  // A tests folder that does not exist yet is made; if that fails, opening
  // the file fails and says why.
  QDir().mkpath(QFileInfo(path).absolutePath());

  // The bytes go to a temporary file beside the target, which replaces the
  // target only once it is complete: a failed write leaves the old file.
  QSaveFile file(path);
  const std::string bytes = core::StoredFileBytes(document_);
  bool written = file.open(QIODevice::WriteOnly) &&
                 file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                     static_cast<qint64>(bytes.size());
  if (written && beforeCommit_) beforeCommit_(file);
  // Every byte must have reached the temporary file before it replaces the
  // target. A failure is caught here, while the file still tells why: the
  // commit would forget the reason of an earlier failure.
  written = written && file.flush() && file.error() == QFileDevice::NoError && file.commit();
  if (!written) {
    // The cause in Slovak, then the system's own words for it.
    const shell::SaveFailure cause = shell::DiagnoseSaveFailure(path, static_cast<qint64>(bytes.size()));
    seams_.dialogs.ShowError(shell::SaveFailureText(cause, file.errorString()));
  }
  return written;
}

}  // namespace editor
