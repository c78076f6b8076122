/*
 * Turns HTML into plain text, plain text into HTML and character references into code points.
 * HtmlToText walks the source with one index and hands what it finds to a TextBuilder as
 * characters, spaces and breaks; the builder decides which of them reach the text. Tags are told
 * apart by name alone, with no tree and no check that they nest. References go through
 * DecodeEntity, which looks names up in a hash built on first use. A decoded character goes
 * straight to the builder, so "&lt;" becomes a "<" that is not read again as the start of a tag.
 */
#include "interchange/html_text.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace interchange {

namespace {

// Named entities: Latin-1 from U+00A0 in order, then the others HTML
// editors are known to write.
const char* const kLatin1Entities[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
    "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
    "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
    "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
    "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
    "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
    "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
    "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

struct NamedEntity {
  const char* name;
  char32_t code;
};
const NamedEntity kOtherEntities[] = {
    {"amp", 38},       {"lt", 60},        {"gt", 62},        {"quot", 34},      {"apos", 39},
    {"OElig", 338},    {"oelig", 339},    {"Scaron", 352},   {"scaron", 353},   {"Yuml", 376},
    {"fnof", 402},     {"circ", 710},     {"tilde", 732},    {"ensp", 8194},    {"emsp", 8195},
    {"thinsp", 8201},  {"ndash", 8211},   {"mdash", 8212},   {"lsquo", 8216},   {"rsquo", 8217},
    {"sbquo", 8218},   {"ldquo", 8220},   {"rdquo", 8221},   {"bdquo", 8222},   {"dagger", 8224},
    {"Dagger", 8225},  {"bull", 8226},    {"hellip", 8230},  {"permil", 8240},  {"prime", 8242},
    {"Prime", 8243},   {"lsaquo", 8249},  {"rsaquo", 8250},  {"euro", 8364},    {"trade", 8482},
    {"larr", 8592},    {"uarr", 8593},    {"rarr", 8594},    {"darr", 8595},    {"harr", 8596},
    {"minus", 8722},   {"radic", 8730},   {"infin", 8734},   {"asymp", 8776},   {"ne", 8800},
    {"le", 8804},      {"ge", 8805},      {"sum", 8721},     {"prod", 8719},    {"part", 8706},
    {"Delta", 916},    {"Pi", 928},       {"Sigma", 931},    {"Omega", 937},    {"alpha", 945},
    {"beta", 946},     {"gamma", 947},    {"delta", 948},    {"epsilon", 949},  {"theta", 952},
    {"lambda", 955},   {"mu", 956},       {"pi", 960},       {"sigma", 963},    {"omega", 969},
};

const QHash<QString, char32_t>& EntityTable() {
  // Built on the first call and shared from then on. DecodeEntity relies on this: it compares an
  // iterator from one call with the end from another, which is valid only within the same hash.
  static const QHash<QString, char32_t> table = [] {
    QHash<QString, char32_t> entries;
    // The codes of the Latin-1 names are counted from their position: "eacute" is entry 73 from
    // zero, so it gets 160 + 73 = 233. A name added, removed or moved in that list shifts every
    // code after it.
    char32_t code = 0xA0;
    for (const char* name : kLatin1Entities) entries.insert(QString::fromLatin1(name), code++);
    for (const NamedEntity& entity : kOtherEntities)
      entries.insert(QString::fromLatin1(entity.name), entity.code);
    return entries;
  }();
  return table;
}

bool IsHtmlSpace(QChar c) {
  // U+00A0 is left out, though QChar::isSpace() would accept it; that is how a no-break space
  // reaches the builder as an ordinary character.
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
         c == QLatin1Char('\r') || c == QLatin1Char('\f');
}

// Tags whose start or end ends a line of text.
bool IsBlockTag(const QString& name) {
  // The names must be in lower case, since TagName returns them so and the comparison is exact.
  static const QStringList blocks = {
      QStringLiteral("p"),       QStringLiteral("div"),     QStringLiteral("li"),
      QStringLiteral("ul"),      QStringLiteral("ol"),      QStringLiteral("tr"),
      QStringLiteral("table"),   QStringLiteral("h1"),      QStringLiteral("h2"),
      QStringLiteral("h3"),      QStringLiteral("h4"),      QStringLiteral("h5"),
      QStringLiteral("h6"),      QStringLiteral("blockquote"), QStringLiteral("pre"),
      QStringLiteral("hr"),      QStringLiteral("dl"),      QStringLiteral("dt"),
      QStringLiteral("dd"),      QStringLiteral("section"), QStringLiteral("article"),
      QStringLiteral("header"),  QStringLiteral("footer"),  QStringLiteral("figure"),
      QStringLiteral("figcaption"), QStringLiteral("caption"),
  };
  return blocks.contains(name);
}

// Builds the text: collapses white space and keeps at most one line break
// for the ends of blocks. A no-break space stays what it is: it neither
// collapses nor is trimmed.
class TextBuilder {
 public:
  // A space is only noted here and written by the next Char. A run therefore counts once, and a
  // space before a break or at the end of the text never gets written.
  void Space() { space_ = true; }
  void Char(QChar c) {
    // No space is written at the start of the text or of a line, so the indentation of the source
    // disappears.
    if (space_ && !text_.isEmpty() && !text_.endsWith(QLatin1Char('\n'))) text_ += QLatin1Char(' ');
    space_ = false;
    text_ += c;
  }
  void Code(char32_t code) {
    // A code above U+FFFF becomes two QChars, a surrogate pair. A pending space still goes before
    // the pair and not into it, because the first Char clears the flag.
    const QString chars = QString::fromUcs4(&code, 1);
    for (QChar c : chars) Char(c);
  }
  void Break() {
    // Pending spaces are not in the text yet; what can be trimmed here are spaces that came in as
    // references, such as "&#32;".
    TrimEnd();
    text_ += QLatin1Char('\n');
    space_ = false;
  }
  void BlockEnd() {
    TrimEnd();
    // Unlike Break, this adds nothing at the start or after an existing line break. The end of one
    // paragraph and the start of the next give a single break, while two calls of Break leave an
    // empty line.
    if (!text_.isEmpty() && !text_.endsWith(QLatin1Char('\n'))) text_ += QLatin1Char('\n');
    space_ = false;
  }
  QString Result() const {
    // An empty text splits into one empty line, which is removed below, so the result is empty
    // again. Empty lines between others are kept.
    QStringList lines = text_.split(QLatin1Char('\n'));
    for (QString& line : lines) {
      qsizetype start = 0;
      qsizetype end = line.size();
      while (start < end && line.at(start) == QLatin1Char(' ')) ++start;
      while (end > start && line.at(end - 1) == QLatin1Char(' ')) --end;
      line = line.mid(start, end - start);
    }
    // Empty lines at either end are the ends of blocks, not text.
    while (!lines.isEmpty() && lines.first().isEmpty()) lines.removeFirst();
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines.join(QLatin1Char('\n'));
  }

 private:
  void TrimEnd() {
    while (text_.endsWith(QLatin1Char(' '))) text_.chop(1);
  }
  QString text_;
  bool space_ = false;
};

QString TagName(const QString& html, qsizetype from, qsizetype end) {
  // `from` is the position after "<". The name ends at the first character that is no letter or
  // digit, so "BR/" gives "br". A declaration starting with "!" gives an empty name, which matches
  // no tag and is dropped.
  qsizetype i = from;
  if (i < end && html.at(i) == QLatin1Char('/')) ++i;
  const qsizetype start = i;
  while (i < end && (html.at(i).isLetterOrNumber())) ++i;
  return html.mid(start, i - start).toLower();
}

}  // namespace

QString PlainToHtml(const QString& text) {
  QString html = text;
  // "&" has to go first, or the "&" of a new "&lt;" would become "&amp;lt;". Line breaks go last,
  // or the brackets of the inserted tag would be escaped too.
  html.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
  html.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
  html.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
  html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  return html;
}

std::optional<char32_t> DecodeEntity(const QString& name) {
  if (name.startsWith(QLatin1Char('#'))) {
    bool ok = false;
    const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
    const QString digits = name.mid(hex ? 2 : 1);
    // Eight digits fit in 32 bits in both bases (at most FFFFFFFF), so a long number cannot
    // overflow into a valid code.
    if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
    const uint code = digits.toUInt(&ok, hex ? 16 : 10);
    if (!ok) return std::nullopt;
    // Zero, surrogates and values past the end of Unicode are well-formed references without a
    // character. They give the replacement character, whereas nullopt makes HtmlToText keep the
    // source as written.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return char32_t(0xFFFD);
    return char32_t(code);
  }
  // Names are case-sensitive: "dagger" and "Dagger" are different characters.
  const auto found = EntityTable().constFind(name);
  if (found == EntityTable().constEnd()) return std::nullopt;
  return *found;
}

HtmlText HtmlToText(const QString& html, bool keepLineBreaks) {
  HtmlText result;
  TextBuilder text;
  const qsizetype size = html.size();
  // Where a search for ">" once failed: no later search can succeed, so a
  // text of many unclosed "<" stays a single pass.
  qsizetype noTagEndFrom = size;
  qsizetype i = 0;
  while (i < size) {
    const QChar c = html.at(i);
    // Comments must be tested before tags: the tag branch also takes "<!" and would stop at the
    // first ">" inside the comment. An unclosed comment swallows the rest.
    if (c == QLatin1Char('<') && html.mid(i, 4) == QLatin1String("<!--")) {
      const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
      i = end < 0 ? size : end + 3;
      continue;
    }
    // A "<" before a space or a digit, as in "a < b", is text.
    if (c == QLatin1Char('<') && i + 1 < size &&
        (html.at(i + 1).isLetter() || html.at(i + 1) == QLatin1Char('/') ||
         html.at(i + 1) == QLatin1Char('!') || html.at(i + 1) == QLatin1Char('?'))) {
      const qsizetype end = i + 1 >= noTagEndFrom ? -1 : html.indexOf(QLatin1Char('>'), i + 1);
      if (end < 0) {
        noTagEndFrom = std::min(noTagEndFrom, i + 1);
        // Not a tag after all: the rest is text.
        text.Char(c);
        ++i;
        continue;
      }
      const bool closing = html.at(i + 1) == QLatin1Char('/');
      const QString name = TagName(html, i + 1, end);
      i = end + 1;
      if (!closing && (name == QLatin1String("script") || name == QLatin1String("style"))) {
        // The content is skipped unread, as a "<" in a script need not start a tag. Without a
        // closing tag the rest of the source is dropped.
        const qsizetype close = html.indexOf(QStringLiteral("</") + name, i, Qt::CaseInsensitive);
        const qsizetype after = close < 0 ? -1 : html.indexOf(QLatin1Char('>'), close);
        i = after < 0 ? size : after + 1;
        continue;
      }
      if (name == QLatin1String("img")) result.hasImage = true;
      if (name == QLatin1String("br")) {
        text.Break();
      } else if (IsBlockTag(name)) {
        // Start and end tags are treated alike here. Table cells give a space instead of a break,
        // so cells "a" and "b" of a row read "a b". Other tags vanish without a space, which keeps
        // a partly bold word whole.
        text.BlockEnd();
      } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
        text.Space();
      }
      continue;
    }
    if (c == QLatin1Char('&')) {
      // The name may have up to 12 characters, so a stray "&" costs only a short search.
      qsizetype semicolon = i + 1;
      while (semicolon < size && semicolon - i <= 12 && html.at(semicolon) != QLatin1Char(';')) ++semicolon;
      if (semicolon < size && semicolon > i + 1 && html.at(semicolon) == QLatin1Char(';')) {
        if (const std::optional<char32_t> code = DecodeEntity(html.mid(i + 1, semicolon - i - 1))) {
          text.Code(*code);
          i = semicolon + 1;
          continue;
        }
      }
      // Not a known reference: only the "&" is taken, and what follows it is read as usual.
      text.Char(c);
      ++i;
      continue;
    }
    if (keepLineBreaks && (c == QLatin1Char('\n') || c == QLatin1Char('\r'))) {
      // A CR LF pair is one line break, not two.
      if (c == QLatin1Char('\r') && i + 1 < size && html.at(i + 1) == QLatin1Char('\n')) ++i;
      text.Break();
    } else if (IsHtmlSpace(c)) {
      text.Space();
    } else {
      text.Char(c);
    }
    ++i;
  }
  result.text = text.Result();
  return result;
}

}  // namespace interchange
