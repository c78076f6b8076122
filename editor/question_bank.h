#pragma once

// Importing questions into the open test and exporting its questions, for
// the editor's pop-up menu ("Importovať otázky…", "Exportovať otázky…").
// Plain functions over the test's question records (one record a line, as
// the editor session holds them); no widgets.

#include <QString>
#include <QStringList>

#include "core/line_list.h"

namespace editor {

struct QuestionImport {
  int added = 0;       // questions appended to the records
  bool read = false;   // the file could be read at all
  QStringList report;  // "file:line: reason" for everything skipped or changed
};

// Reads the question bank at `path` (Aiken, GIFT, Moodle XML or a .test
// file; the format by its extension, else by its content) and appends the
// questions that fit after the test's questions in `records`, while the
// test has fewer than 20. Empty records at the end of `records` (the blank
// questions of a new test) give their places to the imported questions when
// any question is imported. New records take the answer labels of the
// test's last question ("&A" to "&D" when it has none). What cannot be
// taken, or does not fit into the 20, and every text changed to fit the
// test, is reported.
QuestionImport ImportQuestions(core::LineList& records, const QString& path);

struct QuestionExport {
  int written = 0;     // questions in the written file
  bool ok = false;     // the file was written
  QStringList report;  // "question N: reason" for every question left out or changed, or why
                       // nothing was written
};

// Writes the questions of `records` as a bank at `path`, in the format its
// extension shows (".txt" Aiken, ".gift" GIFT, ".xml" Moodle XML). Blank
// records are passed over; a question without text, with an empty answer
// or without exactly one right answer is reported and left out. The file is
// written whole or not at all; with no question to write, nothing is written.
QuestionExport ExportQuestions(const core::LineList& records, const QString& path);

}  // namespace editor
