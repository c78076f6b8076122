#include "interchange/gift.h"

#include <QRegularExpression>
#include <cmath>
#include <utility>

#include "interchange/html_text.h"

namespace interchange {

namespace {

// One character of a question block: an escaped character ("\~", "\n"...)
// is literal and never has its special meaning.
struct GiftChar {
  QChar c;
  bool literal = false;
  int line = 0;
};
using GiftText = std::vector<GiftChar>;
using Index = std::ptrdiff_t;

bool IsReserved(QChar c) {
  return c == QLatin1Char('~') || c == QLatin1Char('=') || c == QLatin1Char('#') ||
         c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char(':') ||
         c == QLatin1Char('\\');
}

bool Is(const GiftText& text, Index at, QChar c) {
  return at >= 0 && at < static_cast<Index>(text.size()) && !text[static_cast<std::size_t>(at)].literal &&
         text[static_cast<std::size_t>(at)].c == c;
}

// The first unescaped `c` in [from, to), or -1.
Index Find(const GiftText& text, Index from, Index to, QChar c) {
  for (Index i = from; i < to; ++i)
    if (Is(text, i, c)) return i;
  return -1;
}

// The first place in [from, to) where `count` unescaped `c` follow each other.
Index FindRun(const GiftText& text, Index from, Index to, QChar c, int count) {
  for (Index i = from; i + count <= to; ++i) {
    int n = 0;
    while (n < count && Is(text, i + n, c)) ++n;
    if (n == count) return i;
  }
  return -1;
}

QString Plain(const GiftText& text, Index from, Index to) {
  QString out;
  for (Index i = from; i < to; ++i) out += text[static_cast<std::size_t>(i)].c;
  return out;
}

int LineAt(const GiftText& text, Index at) {
  if (text.empty()) return 0;
  at = std::clamp<Index>(at, 0, static_cast<Index>(text.size()) - 1);
  return text[static_cast<std::size_t>(at)].line;
}

Index SkipSpaces(const GiftText& text, Index from, Index to) {
  while (from < to && text[static_cast<std::size_t>(from)].c.isSpace() &&
         !text[static_cast<std::size_t>(from)].literal)
    ++from;
  return from;
}

enum class TextFormat { Moodle, Html, Plain, Markdown };

// Takes a leading "[html]", "[plain]", "[markdown]" or "[moodle]" off a text.
TextFormat TakeFormat(QString& text, TextFormat fallback) {
  const QString trimmed = text.trimmed();
  const std::pair<const char*, TextFormat> markers[] = {
      {"[html]", TextFormat::Html},
      {"[plain]", TextFormat::Plain},
      {"[markdown]", TextFormat::Markdown},
      {"[moodle]", TextFormat::Moodle},
  };
  for (const auto& [marker, format] : markers) {
    if (trimmed.startsWith(QLatin1String(marker))) {
      text = trimmed.mid(static_cast<qsizetype>(qstrlen(marker)));
      return format;
    }
  }
  return fallback;
}

// The text of a part of a question in its format. Html is reduced to its
// text; so is Moodle's own format (the default), which is html whose line
// breaks count. Plain text and markdown are kept as written.
QString FormatText(const QString& text, TextFormat format, bool* image) {
  if (format == TextFormat::Plain || format == TextFormat::Markdown) return text;
  HtmlText html = HtmlToText(text, format == TextFormat::Moodle);
  if (html.hasImage) *image = true;
  return html.text;
}

// A leading weight "%50%", "%-33.333%".
const QRegularExpression& WeightPattern() {
  static const QRegularExpression pattern(QStringLiteral("^%-?[0-9]+(\\.[0-9]*)?%"));
  return pattern;
}

class GiftReader {
 public:
  Bank Read(const QString& text) {
    const QStringList lines = SplitLines(text);
    std::vector<std::pair<int, QString>> block;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QString line = lines.at(i).trimmed();
      if (line.isEmpty()) {
        ReadBlock(block);
        block.clear();
      } else if (!line.startsWith(QLatin1String("//"))) {
        block.emplace_back(static_cast<int>(i) + 1, line);
      }
    }
    ReadBlock(block);
    return std::move(bank_);
  }

 private:
  void ReadBlock(std::vector<std::pair<int, QString>> block) {
    // A category line names the category of the questions after it; the
    // model keeps no categories.
    if (!block.empty() && block.front().second.startsWith(QLatin1String("$CATEGORY:")))
      block.erase(block.begin());
    if (block.empty()) return;

    GiftText text;
    for (std::size_t l = 0; l < block.size(); ++l) {
      const auto& [number, line] = block[l];
      if (l > 0) text.push_back({QLatin1Char('\n'), false, block[l - 1].first});
      for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\\') && i + 1 < line.size()) {
          const QChar next = line.at(i + 1);
          if (IsReserved(next)) {
            text.push_back({next, true, number});
            ++i;
            continue;
          }
          if (next == QLatin1Char('n')) {
            text.push_back({QLatin1Char('\n'), true, number});
            ++i;
            continue;
          }
          text.push_back({c, true, number});
          continue;
        }
        text.push_back({c, false, number});
      }
    }
    ReadQuestion(text, block.front().first);
  }

  void ReadQuestion(const GiftText& text, int line) {
    const Index end = static_cast<Index>(text.size());
    Index pos = SkipSpaces(text, 0, end);
    QString title;
    if (Is(text, pos, QLatin1Char(':')) && Is(text, pos + 1, QLatin1Char(':'))) {
      const Index close = FindRun(text, pos + 2, end, QLatin1Char(':'), 2);
      if (close < 0) return Skip(bank_.problems, line, QStringLiteral("názov otázky nie je uzavretý „::“"));
      title = Plain(text, pos + 2, close);
      pos = close + 2;
    }

    const Index close_first = Find(text, pos, end, QLatin1Char('}'));
    const Index open = Find(text, pos, end, QLatin1Char('{'));
    if (open < 0) {
      if (close_first >= 0) return Skip(bank_.problems, LineAt(text, close_first), QStringLiteral("„}“ bez „{“"));
      return Skip(bank_.problems, line, QStringLiteral("iný typ otázky (popis bez odpovedí)"));
    }
    if (close_first >= 0 && close_first < open)
      return Skip(bank_.problems, LineAt(text, close_first), QStringLiteral("„}“ pred „{“"));
    const Index close = close_first;
    if (close < 0)
      return Skip(bank_.problems, LineAt(text, open), QStringLiteral("chýba „}“ na konci odpovedí"));
    if (const Index inner = Find(text, open + 1, close, QLatin1Char('{')); inner >= 0) {
      return Skip(bank_.problems, LineAt(text, inner),
                  QStringLiteral("„{“ medzi odpoveďami (v texte sa píše „\\{“)"));
    }
    const Index stray = std::max(Find(text, close + 1, end, QLatin1Char('{')),
                                 Find(text, close + 1, end, QLatin1Char('}')));
    if (stray >= 0)
      return Skip(bank_.problems, LineAt(text, stray), QStringLiteral("viac ako jeden blok odpovedí „{…}“"));

    // Text after the answers makes a "missing word" question: the answers
    // stand where the blank is.
    QString questionText = Plain(text, pos, open);
    const QString after = Plain(text, close + 1, end);
    if (!after.trimmed().isEmpty()) questionText += QStringLiteral("_____") + after;
    const TextFormat format = TakeFormat(questionText, TextFormat::Moodle);

    const QString kind = Kind(text, open + 1, close);
    if (!kind.isEmpty()) return Skip(bank_.problems, line, QStringLiteral("iný typ otázky (") + kind + QLatin1Char(')'));

    bool image = false;
    bool feedback = false;
    bool weights = false;
    Candidate candidate;
    candidate.line = line;
    candidate.title = title;
    candidate.text = FormatText(questionText, format, &image);

    Index answersEnd = close;
    if (const Index general = FindRun(text, open + 1, close, QLatin1Char('#'), 4); general >= 0) {
      feedback = feedback || !Plain(text, general + 4, close).trimmed().isEmpty();
      answersEnd = general;
    }
    std::vector<Index> marks;
    for (Index i = open + 1; i < answersEnd; ++i)
      if (Is(text, i, QLatin1Char('~')) || Is(text, i, QLatin1Char('='))) marks.push_back(i);
    if (marks.empty()) return Skip(bank_.problems, line, QStringLiteral("nemá odpovede, treba práve 4"));
    if (!Plain(text, open + 1, marks.front()).trimmed().isEmpty()) {
      return Skip(bank_.problems, LineAt(text, open),
                  QStringLiteral("text pred prvou odpoveďou (každá odpoveď začína „=“ alebo „~“)"));
    }
    for (std::size_t m = 0; m < marks.size(); ++m) {
      const Index from = marks[m] + 1;
      const Index to = m + 1 < marks.size() ? marks[m + 1] : answersEnd;
      Index textEnd = to;
      if (const Index hash = Find(text, from, to, QLatin1Char('#')); hash >= 0) {
        feedback = feedback || !Plain(text, hash + 1, to).trimmed().isEmpty();
        textEnd = hash;
      }
      QString answer = Plain(text, from, textEnd).trimmed();
      // "=" is worth the whole mark and "~" nothing, unless a weight says
      // otherwise: "~%100%" is right too, "=%50%" only partly.
      double percent = Is(text, marks[m], QLatin1Char('=')) ? 100.0 : 0.0;
      if (const QRegularExpressionMatch weight = WeightPattern().match(answer); weight.hasMatch()) {
        percent = weight.captured(0).mid(1).chopped(1).toDouble();
        answer = answer.mid(weight.capturedLength());
      }
      const bool right = std::fabs(percent - 100.0) < 1e-9;
      if (!right && percent != 0.0) weights = true;
      if (percent > 0.0 && percent < 100.0) ++candidate.partlyRight;
      const TextFormat answerFormat = TakeFormat(answer, format);
      candidate.answers.push_back(FormatText(answer, answerFormat, &image));
      candidate.right.push_back(right);
    }
    if (image) return Skip(bank_.problems, line, QStringLiteral("obsahuje obrázok, ktorý sa nedá preniesť"));

    AcceptReportingDropped(bank_, std::move(candidate), feedback, weights,
                           QStringLiteral("váhy odpovedí %n% sa neprenášajú"), dropped_);
  }

  // The type of a question that is not multiple choice, as Moodle tells
  // them apart; empty for multiple choice.
  static QString Kind(const GiftText& text, Index from, Index to) {
    const QString inner = Plain(text, from, to).trimmed();
    if (inner.isEmpty()) return QStringLiteral("esej");
    const Index first = SkipSpaces(text, from, to);
    if (Is(text, first, QLatin1Char('#'))) return QStringLiteral("číselná odpoveď");
    const bool hasEquals = Find(text, from, to, QLatin1Char('=')) >= 0;
    bool hasArrow = false;
    for (Index i = from; i + 1 < to; ++i)
      hasArrow = hasArrow || (Is(text, i, QLatin1Char('-')) && text[static_cast<std::size_t>(i + 1)].c == QLatin1Char('>'));
    if (hasEquals && hasArrow) return QStringLiteral("priraďovanie");
    const Index hash = Find(text, from, to, QLatin1Char('#'));
    const QString value = Plain(text, from, hash < 0 ? to : hash).trimmed().toUpper();
    if (value == QLatin1String("T") || value == QLatin1String("F") || value == QLatin1String("TRUE") ||
        value == QLatin1String("FALSE"))
      return QStringLiteral("pravda/nepravda");
    if (Find(text, from, to, QLatin1Char('~')) < 0) return QStringLiteral("krátka odpoveď");
    return {};
  }

  Bank bank_;
  DroppedReported dropped_;
};

QString Escape(const QString& text) {
  QString out;
  out.reserve(text.size() + 8);
  for (const QChar c : text) {
    if (c == QLatin1Char('\n')) {
      out += QStringLiteral("\\n");
    } else {
      if (IsReserved(c)) out += QLatin1Char('\\');
      out += c;
    }
  }
  return out;
}

bool StartsWithFormatMarker(const QString& text) {
  for (const char* marker : {"[html]", "[plain]", "[markdown]", "[moodle]"})
    if (text.startsWith(QLatin1String(marker))) return true;
  return false;
}

}  // namespace

Bank ReadGift(const QString& text) { return GiftReader().Read(text); }

Written WriteGift(const std::vector<Question>& questions) {
  Written written;
  int line = 1;
  for (const Question& source : questions) {
    Question question = source;
    question.line = line;
    // Every question gets a title of one line. Without one, Moodle names
    // a question after its text and writes that name into its own exports
    // as a comment, which a text over several lines breaks in two.
    question.title = QuestionName(source);
    written.text += QStringLiteral("::") + Escape(question.title) + QStringLiteral("::") + QStringLiteral("[plain]") +
                    Escape(question.text) + QStringLiteral(" {\n");
    for (int i = 0; i < 4; ++i) {
      QString& answer = question.answers[static_cast<std::size_t>(i)];
      QString entry = QStringLiteral("\t") + QLatin1Char(i == question.correct ? '=' : '~');
      if (answer.contains(QLatin1String("->"))) {
        // With "->" among the answers Moodle takes the question for a
        // matching one; as html the arrow is "-&gt;".
        const QString html = PlainToHtml(answer);
        const QString readBack = CleanText(HtmlToText(html).text);
        if (readBack != answer) {
          written.problems.push_back({source.line, QStringLiteral("odpoveď ") + AnswerLetter(i) +
                                                       QStringLiteral(" so „->“ zapísaná ako html, jej medzery zjednotené")});
        }
        answer = readBack;
        entry += QStringLiteral("[html]") + Escape(html);
      } else {
        // An answer that itself begins like a format marker or a weight gets
        // a marker of its own, so that its text is read whole.
        const bool marked = StartsWithFormatMarker(answer) || WeightPattern().match(answer).hasMatch();
        entry += (marked ? QStringLiteral("[plain]") : QString()) + Escape(answer);
      }
      written.text += entry + QLatin1Char('\n');
    }
    written.text += QStringLiteral("}\n\n");
    line += 7;
    written.questions.push_back(std::move(question));
  }
  return written;
}

}  // namespace interchange
