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

Document ResultsDocument(const PrintedResults& results);

}  // namespace print
