/*
 * Moves questions between a test's records and question files in other formats. Import reads a
 * file, fits its questions to the records already there and appends as many as the test has room
 * for; export turns the records into questions, writes them in the format that the file extension
 * names and saves the result. Neither stops at a single bad question: problems are gathered as
 * text lines in the result's report, so a report with entries can accompany a success. `read` and
 * `ok` tell whether the file itself could be read or written.
 */
#include "editor/question_bank.h"

#include <QFileInfo>
#include <algorithm>

#include "core/evaluation.h"
#include "core/question_record.h"
#include "interchange/aiken.h"
#include "interchange/bank_file.h"
#include "interchange/gift.h"
#include "interchange/moodle_xml.h"
#include "interchange/test_file.h"

namespace editor {

namespace {

void AddReport(QStringList& report, const QString& file,
               const std::vector<interchange::Problem>& problems) {
  for (const interchange::Problem& problem : problems)
    report << QStringLiteral("%1:%2: %3").arg(file).arg(problem.line).arg(problem.reason);
}

// Here `line` carries the number of a question, not a line of a file, hence the different wording
// from AddReport.
void AddQuestionReport(QStringList& report, const std::vector<interchange::Problem>& problems) {
  for (const interchange::Problem& problem : problems)
    report << QStringLiteral("otázka %1: %2").arg(problem.line).arg(problem.reason);
}

// The labels of a record's answers, or the default ones when it has none.
std::array<QString, 4> LabelsOf(const core::LineList& records, std::size_t count) {
  if (count == 0) return interchange::DefaultLabels();
  const core::QuestionRecord last = core::ParseQuestionRecord(records[count - 1]);
  std::array<QString, 4> labels;
  for (std::size_t i = 0; i < 4; ++i) labels[i] = QString::fromStdString(last.answers[i].label);
  return labels;
}

}  // namespace

QuestionImport ImportQuestions(core::LineList& records, const QString& path) {
  QuestionImport result;
  const QString file = QFileInfo(path).fileName();
  const interchange::BankFile bank = interchange::ReadBankFile(path);
  AddReport(result.report, file, bank.bank.problems);
  if (bank.bank.unreadable) return result;
  result.read = true;

  // Only blank records at the end are given up for new questions; a blank one between filled ones
  // keeps its place and number.
  std::size_t kept = records.size();
  while (kept > 0 && interchange::IsBlankRecord(records[kept - 1])) --kept;
  // Numbering goes on after the last kept record, whose answer labels the new questions take over.
  const interchange::Records fitted = interchange::RecordsFor(
      bank.bank.questions, static_cast<int>(kept) + 1, LabelsOf(records, kept));
  AddReport(result.report, file, fitted.problems);

  const std::size_t most = core::kMaxQuestions;
  // The sizes are unsigned, so subtracting from a test already over the limit would wrap round to
  // a huge room.
  const std::size_t room = kept < most ? most - kept : 0;
  // With a limit of 20, 18 records of which the last 2 are blank keep 16 and leave room for 4; of
  // 6 fitted questions 4 are taken and the other 2 reported.
  const std::size_t taken = std::min(room, fitted.records.size());
  for (std::size_t i = taken; i < fitted.questions.size(); ++i) {
    AddReport(result.report, file,
              {{fitted.questions[i].line,
                QStringLiteral("otázka sa už nezmestí, test má najviac 20 otázok")}});
  }
  // Leaves before the resize, so an import that adds nothing keeps even the blank records at the
  // end.
  if (taken == 0) return result;
  records.resize(kept);
  records.insert(records.end(), fitted.records.begin(),
                 fitted.records.begin() + static_cast<std::ptrdiff_t>(taken));
  result.added = static_cast<int>(taken);
  return result;
}

QuestionExport ExportQuestions(const core::LineList& records, const QString& path) {
  QuestionExport result;
  const std::optional<interchange::Format> format = interchange::FormatFromExtension(path);
  if (!format || *format == interchange::Format::Test) {
    result.report << QStringLiteral(
        "Formát sa nedá určiť z prípony súboru; použite .txt (Aiken), .gift alebo .xml (Moodle "
        "XML).");
    return result;
  }
  const interchange::Bank bank = interchange::QuestionsFromRecords(records, 1);
  AddQuestionReport(result.report, bank.problems);
  // Any format other than Aiken and GIFT falls through to Moodle XML; the check above has already
  // turned away Format::Test.
  const interchange::Written written =
      *format == interchange::Format::Aiken  ? interchange::WriteAiken(bank.questions)
      : *format == interchange::Format::Gift ? interchange::WriteGift(bank.questions)
                                             : interchange::WriteMoodleXml(bank.questions);
  AddQuestionReport(result.report, written.problems);
  // Checked before the write, so an existing file is not replaced by one without questions.
  if (written.questions.empty()) {
    result.report << QStringLiteral("Žiadna otázka sa nedá zapísať, súbor sa nezapísal.");
    return result;
  }
  QString error;
  if (!interchange::WriteFileAtomically(path, interchange::TextFileBytes(written.text), &error)) {
    result.report << QStringLiteral("Súbor sa nedá zapísať: ") + error;
    return result;
  }
  result.ok = true;
  result.written = static_cast<int>(written.questions.size());
  return result;
}

}  // namespace editor
