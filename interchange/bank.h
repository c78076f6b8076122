#pragma once

// The one in-memory model of a question bank that every reader fills and
// every writer takes: questions of a text, exactly four answers and one right
// answer, in plain text. Whatever a file holds beyond that is skipped or
// changed, never guessed, and every such item is reported with its line.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/test_document.h"

namespace interchange {

// The formats a bank is read from and written to.
enum class Format { Aiken, Gift, MoodleXml, Test };

// One question. Texts are plain, with "\n" for a line break, without white
// space at either end and without control characters other than the tab.
struct Question {
  QString title;                   // a GIFT title or a Moodle name; may be empty
  QString text;                    // never empty
  std::array<QString, 4> answers;  // none empty
  int correct = 0;                 // index of the right answer, 0 to 3
  int line = 0;                    // where the question stands in its source (1-based)

  friend bool operator==(const Question&, const Question&) = default;
};

// Something that was skipped or changed. Line 0 stands for the file as a
// whole.
struct Problem {
  int line = 0;
  QString reason;

  friend bool operator==(const Problem&, const Problem&) = default;
};

// What a reader gives: the questions that fit, in the file's order, and a
// problem for everything it skipped or changed.
struct Bank {
  std::vector<Question> questions;
  std::vector<Problem> problems;
  std::optional<core::TestInfo> testInfo;  // the information block of a .test source
  bool unreadable = false;                 // nothing could be read at all
};

// What a writer gives: the text of the file, the questions as a reader will
// read them back from it (a writer may have to change a text to fit its
// format), and a problem for every question it changed or left out.
struct Written {
  QString text;
  std::vector<Question> questions;
  std::vector<Problem> problems;
};

// The names used on the command line: "aiken", "gift", "moodlexml", "test".
QString FormatName(Format format);
std::optional<Format> FormatFromName(const QString& name);

// The format a file name shows: ".test", ".gift", ".xml", and ".txt" for
// Aiken (letter case ignored). Other names show none.
std::optional<Format> FormatFromExtension(const QString& path);

// The format a text looks like: a .test file, Moodle XML, GIFT or Aiken.
// `fallback` decides a text that shows neither GIFT nor Aiken clearly.
Format FormatFromContent(const QString& text, Format fallback);

// A question as a reader finds it, before it is checked against the model.
struct Candidate {
  int line = 0;
  QString title;
  QString text;
  std::vector<QString> answers;
  std::vector<bool> right;  // one flag per answer
  int partlyRight = 0;      // answers worth part of the mark (a GIFT or Moodle weight between 0 and 100 %)
};

// Cleans the texts of a candidate (line breaks, control characters, white
// space at the ends) and adds it to the bank when it fits the model: a text,
// four answers with text, exactly one right. Otherwise the bank gets the
// reason why it was skipped (a question whose answers are only partly right
// is one that lets several be chosen, and is said to be so).
void Accept(Bank& bank, Candidate candidate);

// What a reader has already said it drops from the questions of one file.
struct DroppedReported {
  bool feedback = false;
  bool weights = false;
};

// Accept, and when the candidate was kept, the report of what its reader
// dropped from it: feedback and answer weights (`weightsText` says which
// weights), each once per file, at the first kept question that had it.
void AcceptReportingDropped(Bank& bank, Candidate candidate, bool feedback, bool weights,
                            const QString& weightsText, DroppedReported& reported);

// Reports a question that was left out: "otázka vynechaná: " + why.
void Skip(std::vector<Problem>& problems, int line, const QString& why);

// A text with every CR LF and lone CR, and the Unicode line and paragraph
// separators, turned into "\n"; control characters other than tab and line
// break, non-characters and byte-order marks removed (`removed` tells whether any was); white
// space at both ends trimmed.
QString CleanText(const QString& text, bool* removed = nullptr);

// A file's text split into lines at CR LF, LF or CR, as the line numbers of
// the reports count them.
QStringList SplitLines(const QString& text);

// "1 odpoveď", "3 odpovede", "5 odpovedí": a count with the Slovak form of
// its noun.
QString CountOf(int count, const char* one, const char* few, const char* many);

// The name a question is written under where a format names each question
// (a GIFT title, a Moodle XML name), always on one line: its own title
// (a line break in it made a space), or else the start of its text's first
// line, at most 60 characters.
QString QuestionName(const Question& question);

// The letter of answer `index` (0 to 3): "A" to "D".
QString AnswerLetter(int index);

}  // namespace interchange
