#pragma once

// The editor's command line for printing to PDF, with no window:
//
//   Zentavo --pdf TEST.test OUT.pdf [--key]
//
// writes the test's sheet for pupils, or with --key its answer key. Problems
// go to standard error as "file:line: reason" (line 0: the whole file).
// Exit codes as the rest of the command line: 0 written, 1 the test could
// not be read or the PDF not written (no PDF is left behind), 2 the command
// itself is wrong.

#include <QStringList>
#include <QTextStream>

namespace print {

// Whether the arguments (without the program's name) ask for a PDF.
bool IsPdfCommand(const QStringList& arguments);

// Runs it; needs a QGuiApplication. Returns the exit code.
int RunPdfCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace print
