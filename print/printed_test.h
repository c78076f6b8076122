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

// The printed test of a deciphered test document (its plain layout in
// plainLines). Records that hold nothing at all (a question nobody wrote)
// are left out; at most the first 20 records are read, as the programs do.
PrintedTest PrintedTestOf(const core::TestDocument& doc);

}  // namespace print
