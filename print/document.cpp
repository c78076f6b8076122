/*
 * Builds printable documents out of a test or a run's results and paints them on the pages of a
 * paged device. SheetDocument, KeyDocument and ResultsDocument put together blocks of styled
 * paragraphs and touch no device; Render takes such a Document through three passes: it breaks the
 * text into lines, gives the lines a page and a height, then draws them. Nothing is painted before
 * the second pass ends, because the footer of the first page already names the page count. Lengths
 * in a Document are millimetres, and Render turns them into the device's units.
 */
#include "print/document.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <memory>

namespace print {

namespace {

// Liberation Sans covers Latin (Slovak included), Greek and Cyrillic; the
// font database falls back on other installed fonts for other scripts.
const char kFontFamily[] = "Liberation Sans";

// Sizes are in points, so the text comes out equally large on paper whatever the device's
// resolution. The style hint steers the choice of another font when the family is not installed.
QFont FontOf(Style style) {
  QFont font(QString::fromLatin1(kFontFamily));
  font.setStyleHint(QFont::SansSerif);
  switch (style) {
    case Style::Title:
      font.setPointSizeF(16);
      font.setBold(true);
      break;
    case Style::Heading:
      font.setPointSizeF(13);
      font.setBold(true);
      break;
    case Style::Body:
      font.setPointSizeF(11);
      break;
    case Style::Strong:
      font.setPointSizeF(11);
      font.setBold(true);
      break;
    case Style::Small:
      font.setPointSizeF(9);
      break;
  }
  return font;
}

// One laid-out line and where it goes.
struct Placed {
  // Borrowed from the list of layouts in Render, which has to live until the drawing is done.
  const QTextLayout* layout = nullptr;
  int line = 0;
  double x = 0;
  double y = 0;  // top of the line on its page
  int page = 0;
  bool box = false;  // draw the paragraph's box beside this line
  // Left edge of the paragraph's indent; when there is a box, x lies 7 mm to the right of it.
  double boxX = 0;
};

}  // namespace

// Also returns 0 when the page is too small or a further page cannot be opened. In the latter case
// some pages are already painted, so the caller has to discard the output.
int Render(const Document& document, QPagedPaintDevice& device) {
  const double dpi = device.logicalDpiY();
  // There are 25.4 mm to an inch: at 600 dpi, mm(4) is 4 * 600 / 25.4, about 94.5 units.
  const auto mm = [dpi](double value) { return value * dpi / 25.4; };
  const double width = device.width();
  const QFont footerFont = FontOf(Style::Small);
  // The footer's band is one line of small text plus 4 mm, of which drawFooter leaves 2 mm empty
  // above the text. The band is taken off the height here, so placed lines do not run into it.
  const double footerHeight = QFontMetricsF(footerFont, &device).height() + mm(4);
  const double height = device.height() - footerHeight;
  // Checked before anything is laid out. The deepest text built below starts at 12 mm (5 of
  // indent, 7 for the box), so more than 20 mm of page keeps the line widths positive.
  if (width <= mm(20) || height <= mm(20)) return 0;

  // Lay every paragraph out at the page width.
  std::vector<std::unique_ptr<QTextLayout>> layouts;
  // Runs parallel to gaps: gaps[b][i] is the space above blocks[b][i], and both get one entry per
  // line.
  std::vector<std::vector<Placed>> blocks;
  std::vector<std::vector<double>> gaps;  // space before each line of a block
  for (const Block& block : document.blocks) {
    std::vector<Placed> lines;
    std::vector<double> lineGaps;
    for (const Paragraph& paragraph : block.paragraphs) {
      const double indent = mm(paragraph.indentMm);
      // The 7 mm hold the box, drawn 0.5 mm in and 3.6 mm wide, and leave 2.9 mm before the text.
      const double textX = indent + (paragraph.box ? mm(7) : 0);
      bool firstOfParagraph = true;
      for (const QString& text : paragraph.text.split(QLatin1Char('\n'))) {
        // An empty piece is laid out as one space, so a blank line in the text takes up a line's
        // height on paper. The device is passed along so that the text is measured at its
        // resolution, not the screen's.
        auto layout = std::make_unique<QTextLayout>(text.isEmpty() ? QStringLiteral(" ") : text,
                                                    FontOf(paragraph.style), &device);
        QTextOption option;
        // Breaks between words where possible, and inside a word that is wider than the line, so
        // that it does not run off the page.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        double y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
          // The width decides where the line ends, so it is set before the height is read and the
          // next line is asked for.
          line.setLineWidth(width - textX);
          // This y counts from the top of the layout, not of the page; the drawing pass takes it
          // off again.
          line.setPosition(QPointF(0, y));
          y += line.height();
          Placed placed;
          placed.layout = layout.get();
          placed.line = line.lineNumber();
          placed.x = textX;
          placed.box = paragraph.box && firstOfParagraph;
          placed.boxX = indent;
          // The paragraph's space goes above its first line; lines made by wrapping or by a line
          // break follow without a gap.
          lineGaps.push_back(firstOfParagraph ? mm(paragraph.spaceBeforeMm) : 0);
          lines.push_back(placed);
          firstOfParagraph = false;
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
      }
    }
    // The block's space joins that of its first line, so the placing pass handles one sum and
    // drops both at the top of a page.
    if (!lines.empty()) lineGaps.front() += mm(block.spaceBeforeMm);
    blocks.push_back(std::move(lines));
    gaps.push_back(std::move(lineGaps));
  }

  // Place the lines: a block goes to the next page when it does not fit on
  // this one but would fit on an empty one; a line never straddles pages.
  int page = 0;
  double y = 0;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    std::vector<Placed>& lines = blocks[b];
    // Leaves out the gap above the first line, since that gap vanishes if the block opens a page.
    double blockHeight = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
      blockHeight += (i == 0 ? 0 : gaps[b][i]) + lines[i].layout->lineAt(lines[i].line).height();
    // With a height of 1000, y at 800, a gap of 50 and a block of 300, the end would be at 1150,
    // so the block moves to the next page. A block of 1200 fits on no page; it starts where it is
    // and is broken by the loop below.
    if (y > 0 && !lines.empty() && y + gaps[b][0] + blockHeight > height && blockHeight <= height) {
      ++page;
      y = 0;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const double lineHeight = lines[i].layout->lineAt(lines[i].line).height();
      if (y > 0) y += gaps[b][i];
      // The gap is already in y here, so it can push a line to the next page, where it is dropped.
      // Testing y > 0 keeps a line taller than the page from leaving an empty page before it.
      if (y > 0 && y + lineHeight > height) {
        ++page;
        y = 0;
      }
      lines[i].page = page;
      lines[i].y = y;
      y += lineHeight;
    }
  }
  // The page index starts at 0, so a document without lines still counts as one page and gets its
  // footer.
  const int pages = page + 1;

  QPainter painter;
  if (!painter.begin(&device)) return 0;
  painter.setRenderHint(QPainter::Antialiasing);
  const auto drawFooter = [&](int number) {
    painter.setFont(footerFont);
    painter.setPen(Qt::black);
    const QString text = QStringLiteral("%1 — strana %2 z %3").arg(document.title).arg(number + 1).arg(pages);
    painter.drawText(QRectF(0, device.height() - footerHeight + mm(2), width, footerHeight - mm(2)),
                     Qt::AlignRight | Qt::AlignTop, text);
  };
  int current = 0;
  drawFooter(current);
  for (const std::vector<Placed>& lines : blocks) {
    for (const Placed& placed : lines) {
      // Page numbers do not fall from one line to the next, so opening pages forward is enough. A
      // page passed on the way still gets its footer.
      while (current < placed.page) {
        if (!device.newPage()) {
          painter.end();
          return 0;
        }
        drawFooter(++current);
      }
      const QTextLine line = placed.layout->lineAt(placed.line);
      painter.setPen(Qt::black);
      // QTextLine adds its own place in the layout when it draws, so that is taken off. A line at
      // 40 in its layout, meant for 10 on the page, is drawn from -30.
      line.draw(&painter, QPointF(placed.x, placed.y - line.y()));
      if (placed.box) {
        const double side = mm(3.6);
        // Taking the side off the ascent rests the box on the baseline; half the descent then
        // lowers it, to look centred on the text.
        const double top = placed.y + (line.ascent() - side) + line.descent() / 2;
        QPen pen(Qt::black);
        pen.setWidthF(mm(0.3));
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(placed.boxX + mm(0.5), top, side, side));
      }
    }
  }
  return painter.end() ? pages : 0;
}

namespace {

Block TitleBlock(const PrintedTest& test, const QString& subtitle) {
  Block block;
  // The braces fill Paragraph in field order: text, style, indent, box, space before. Fields left
  // out keep their defaults.
  block.paragraphs.push_back({test.name.isEmpty() ? QStringLiteral("Test bez názvu") : test.name, Style::Title});
  if (!subtitle.isEmpty()) block.paragraphs.push_back({subtitle, Style::Heading, 0, false, 1});
  if (!test.description.isEmpty()) block.paragraphs.push_back({test.description, Style::Body, 0, false, 2});
  return block;
}

}  // namespace

Document SheetDocument(const PrintedTest& test) {
  Document document;
  document.title = test.name;
  document.blocks.push_back(TitleBlock(test, QString()));
  if (!test.instructions.isEmpty()) {
    Block instructions;
    instructions.spaceBeforeMm = 4;
    instructions.paragraphs.push_back({QStringLiteral("Pokyny"), Style::Strong});
    for (const QString& line : test.instructions) instructions.paragraphs.push_back({line, Style::Body, 0, false, 0.5});
    document.blocks.push_back(std::move(instructions));
  }
  // The inner braces are the block's one paragraph, and the 8 is the space before the block.
  document.blocks.push_back(
      {{{QStringLiteral("Meno a priezvisko: ________________________________    Dátum: ________________"),
         Style::Body}},
       8});
  int number = 0;
  for (const PrintedQuestion& question : test.questions) {
    Block block;
    block.spaceBeforeMm = 6;
    // Counts the printed questions. KeyDocument counts the same list in the same way, so the
    // numbers on sheet and key agree.
    block.paragraphs.push_back({QStringLiteral("%1. %2").arg(++number).arg(question.text), Style::Strong});
    for (const PrintedAnswer& answer : question.answers)
      block.paragraphs.push_back({LabelledAnswer(answer), Style::Body, 5, true, 2});
    document.blocks.push_back(std::move(block));
  }
  return document;
}

Document KeyDocument(const PrintedTest& test) {
  Document document;
  document.title = QStringLiteral("%1 — kľúč").arg(test.name);
  document.blocks.push_back(TitleBlock(test, QStringLiteral("Kľúč správnych odpovedí")));
  int number = 0;
  for (const PrintedQuestion& question : test.questions) {
    ++number;
    // The index is read only when it is set, and it must lie within the four answers.
    const QString right = question.right ? LabelledAnswer(question.answers[static_cast<std::size_t>(*question.right)])
                                         : QStringLiteral("bez správnej odpovede");
    Block block;
    // The first answer stands 6 mm off the title, the others 2 mm apart as a list.
    block.spaceBeforeMm = number == 1 ? 6 : 2;
    block.paragraphs.push_back({QStringLiteral("%1. %2").arg(number).arg(right), Style::Body});
    document.blocks.push_back(std::move(block));
  }
  if (!test.grades.empty()) {
    document.blocks.push_back({{{QStringLiteral("Stupnica hodnotenia"), Style::Heading}}, 8});
    for (const PrintedGrade& grade : test.grades) {
      Block block;
      block.spaceBeforeMm = 2;
      block.paragraphs.push_back(
          {QStringLiteral("%1 — najviac %2 b.").arg(grade.grade, grade.bound), Style::Strong});
      if (!grade.interpretation.isEmpty())
        block.paragraphs.push_back({grade.interpretation, Style::Body, 5, false, 0.5});
      document.blocks.push_back(std::move(block));
    }
  }
  return document;
}

// The figures of the run share one block, so they stay together; each wrong question then gets a
// block of its own. Without wrong questions the head is the whole document.
Document ResultsDocument(const PrintedResults& results) {
  Document document;
  document.title = QStringLiteral("%1 — výsledky").arg(results.testName);
  Block head;
  head.paragraphs.push_back({results.testName, Style::Title});
  head.paragraphs.push_back({results.practice ? QStringLiteral("Precvičovanie chybných otázok")
                                              : QStringLiteral("Výsledky testu"),
                             Style::Heading, 0, false, 1});
  head.paragraphs.push_back({QStringLiteral("Dátum a čas: %1").arg(results.when), Style::Body, 0, false, 3});
  head.paragraphs.push_back(
      {QStringLiteral("Body: %1 z %2").arg(results.score).arg(results.questions), Style::Body, 0, false, 1});
  // A practice is no run of the whole test: the grade scale does not apply.
  if (!results.practice)
    head.paragraphs.push_back({QStringLiteral("Známka: %1").arg(results.grade), Style::Strong, 0, false, 1});
  // Depends on the text alone, not on practice: an interpretation that is filled in is printed
  // either way.
  if (!results.interpretation.isEmpty())
    head.paragraphs.push_back({QStringLiteral("Hodnotenie: %1").arg(results.interpretation), Style::Body, 0, false, 1});
  head.paragraphs.push_back({results.wrongList.isEmpty()
                                 ? QStringLiteral("Nesprávne zodpovedané otázky: žiadne")
                                 : QStringLiteral("Nesprávne zodpovedané otázky: %1").arg(results.wrongList),
                             Style::Body, 0, false, 1});
  document.blocks.push_back(std::move(head));
  for (const WrongQuestion& wrong : results.wrong) {
    Block block;
    block.spaceBeforeMm = 5;
    block.paragraphs.push_back({QStringLiteral("%1. %2").arg(wrong.number).arg(wrong.text), Style::Strong});
    block.paragraphs.push_back({QStringLiteral("Odpoveď žiaka: %1").arg(wrong.given), Style::Body, 5, false, 1});
    block.paragraphs.push_back({QStringLiteral("Správna odpoveď: %1").arg(wrong.right), Style::Body, 5, false, 1});
    document.blocks.push_back(std::move(block));
  }
  return document;
}

}  // namespace print
