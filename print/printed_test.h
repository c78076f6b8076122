#pragma once

// What a printed test shows, taken from a test document: its name,
// description and instructions, its questions with their answers, and its
// grade scale. No widgets and no files.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/test_document.h"

namespace print {

struct PrintedAnswer {
  QString label;  // as the test labels it ("A", "1"), without the "&"; may be empty
  QString text;   // line breaks as "\n"
};

struct PrintedQuestion {
  QString text;
  std::array<PrintedAnswer, 4> answers;
  std::optional<int> right;  // index of the first answer marked right
};

struct PrintedGrade {
  QString grade;
  QString bound;  // the highest score that still earns the grade
  QString interpretation;
};

struct PrintedTest {
  QString name;
  QString description;
  QStringList instructions;  // logical lines; leading and trailing empty ones dropped
  std::vector<PrintedQuestion> questions;
  std::vector<PrintedGrade> grades;
};

// A document text (CR LF, CR or LF breaks, U+00A0 kept) as "\n" breaks.
QString PrintedText(const std::string& text);

// One wrongly answered question of a run.
struct WrongQuestion {
  int number = 0;      // 1-based
  QString text;        // may be empty when only the number is known
  QString given;       // the pupil's answer, as "A) text"
  QString right;       // the right answer, as "A) text"
};

// What a run of a test came to.
struct PrintedResults {
  bool practice = false;  // a practice of the wrong questions: no grade
  QString testName;
  QString when;        // date and time of the run, as shown to the pupil
  int score = 0;
  int questions = 0;
  QString grade;
  QString interpretation;
  QString wrongList;   // e.g. "2; 5" — empty when none
  std::vector<WrongQuestion> wrong;
};

// "A) text", or the text alone when the answer has no label.
QString LabelledAnswer(const PrintedAnswer& answer);

// The printed test of a deciphered test document (its plain layout in
// plainLines). Records that hold nothing at all (a question nobody wrote)
// are left out; at most the first 20 records are read, as the programs do.
PrintedTest PrintedTestOf(const core::TestDocument& doc);

}  // namespace print
