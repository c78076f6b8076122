#pragma once

// A printed document as blocks of paragraphs, and its layout into pages of
// any paged device (a printer or a PDF writer): the text is laid out at the
// device's page width and resolution, a block is kept on one page whenever it
// fits on one, and a block taller than a page is broken between its lines,
// never through one. The text is drawn as text, so a PDF holds real,
// searchable text with its fonts embedded.

#include <QString>
#include <QStringList>
#include <vector>

#include "print/printed_test.h"

class QPagedPaintDevice;

namespace print {

enum class Style { Title, Heading, Body, Strong, Small };

struct Paragraph {
  QString text;         // "\n" breaks lines
  Style style = Style::Body;
  double indentMm = 0;  // left indent
  bool box = false;     // a box to tick before the text, in the indent
  double spaceBeforeMm = 0;
};

// Paragraphs that stay together on one page when they fit on one.
struct Block {
  std::vector<Paragraph> paragraphs;
  double spaceBeforeMm = 0;  // dropped at the top of a page
};

struct Document {
  QString title;   // the PDF's title, and the footer of every page
  std::vector<Block> blocks;
};

// Lays the document out on the device's pages and draws it. Returns the
// number of pages drawn, or 0 when the device could not be painted on.
int Render(const Document& document, QPagedPaintDevice& device);

// The sheet for pupils: name, description, instructions, a line for name and
// date, every question with its four labelled answers and a box to tick.
Document SheetDocument(const PrintedTest& test);

// The answer key: every question's number with its right answer, then the
// grade scale with its interpretations.
Document KeyDocument(const PrintedTest& test);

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

Document ResultsDocument(const PrintedResults& results);

// "A) text", or the text alone when the answer has no label.
QString LabelledAnswer(const PrintedAnswer& answer);

}  // namespace print
