#pragma once

// Questions in and out of .test files and of the question records the
// editor holds, through the core's own reader and writer.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "core/line_list.h"
#include "interchange/bank.h"

namespace interchange {

// The questions of the lines of a .test file, deciphered by the core; the
// file's information block comes along in `testInfo`. A changed or empty
// file gives no questions and a problem. Records that do not fit the model
// (no text, an empty answer, not exactly one right answer) are reported with
// their line in the file.
Bank ReadTestLines(core::LineList stored);

// Whether a question record holds nothing at all (no text, no answer text,
// no right answer): what the editor keeps for a question nobody wrote.
bool IsBlankRecord(const std::string& record);

// The questions of question records; record i is reported as line
// `firstLine` + i. Blank records are passed over without a report.
Bank QuestionsFromRecords(const core::LineList& records, int firstLine);

// The answer labels a new question gets by default: "&A" to "&D".
const std::array<QString, 4>& DefaultLabels();

// Question records for questions, numbered from `firstNumber`. What a
// record cannot hold is changed as the editor changes it when it is typed,
// and every change is reported with the question's line: "|" is a line break
// in a test, "{;}" in a question text becomes "{,}", ";" in an answer ",",
// and "{", a line break and "}" in a row get a space after the "{" (else the
// record would fall apart when the file is read). `questions` are the
// questions as they will be read back.
struct Records {
  core::LineList records;
  std::vector<Question> questions;
  std::vector<Problem> problems;
};
Records RecordsFor(const std::vector<Question>& questions, int firstNumber,
                   const std::array<QString, 4>& labels = DefaultLabels());

// What a .test file written by the converter says about itself.
struct TestFileInfo {
  QString fileName;     // the file's name without folder and ".test"
  QString name;
  QString author;
  QString description;
  QString comment;
  QString version;      // its first word is kept, followed by the date
  QDate date;           // today
  QString dateSeparator;
};

// The editor's limits of the information fields, in characters.
inline constexpr int kNameLimit = 40;
inline constexpr int kFileNameLimit = 40;
inline constexpr int kAuthorLimit = 60;
inline constexpr int kDescriptionLimit = 60;
inline constexpr int kCommentLimit = 4096;

// The version a save writes: the first word of `version`, then the date as
// "DD/MM/YYYY" with "/" replaced by `separator`, in parentheses.
QString VersionValue(const QString& version, const QDate& date, const QString& separator);

// The editor's rule for file names: space, / \ ? % * : | " < > and "." each
// become "_", and the name is cut to 40 characters.
QString FileNameRule(const QString& name);

// The first `limit` characters of a text (a character outside the basic
// plane counts once).
QString LeftCharacters(const QString& text, int limit);

// The bytes of a complete, valid .test file of the records: the
// information, the records, the editor's default grade scale for their
// number and its default instructions, enciphered and keyed by the core.
QByteArray TestFileBytes(const core::LineList& records, const TestFileInfo& info);

}  // namespace interchange
