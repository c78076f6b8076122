#pragma once

#include <QString>
#include <optional>

namespace interchange {

// The text of an HTML fragment as a question bank holds it: tags dropped,
// "<br>" a line break, the end of a paragraph, list item, heading or other
// block a line break, runs of white space one space (a no-break space is
// kept as one), character references and the usual named entities decoded,
// scripts, styles and comments left out. `keepLineBreaks` keeps the line breaks of the source as well (Moodle's
// auto-format turns them into breaks).
struct HtmlText {
  QString text;
  bool hasImage = false;  // an <img> tag, which plain text cannot show
};
HtmlText HtmlToText(const QString& html, bool keepLineBreaks = false);

// Html of a plain text: "&", "<" and ">" as references, line breaks as
// "<br>". Read back by HtmlToText it gives the text with its runs of white
// space made one space.
QString PlainToHtml(const QString& text);

// The character a character reference or named entity stands for ("amp",
// "#233", "#xE9"), or nothing when it is not one this reader knows.
std::optional<char32_t> DecodeEntity(const QString& name);

}  // namespace interchange
