/*
 * Recognises bank formats and holds the text cleaning and acceptance rules that readers go
 * through. A reader passes each question it found to Accept, directly or through
 * AcceptReportingDropped. Accept cleans the texts with CleanText and either appends a checked
 * question to the bank or leaves one reason there through Skip. Content detection weighs Aiken
 * answer lines against GIFT marks and leaves a tie to the caller's fallback.
 */
#include "interchange/bank.h"

#include <QFileInfo>
#include <algorithm>

namespace interchange {

namespace {

// Non-characters, and the byte-order mark: inside a text it is invisible,
// and at the start of a written file it would be taken for the file's mark.
bool IsNonCharacter(char16_t unit) {
  return unit == 0xFFFE || unit == 0xFFFF || unit == 0xFEFF || (unit >= 0xFDD0 && unit <= 0xFDEF);
}

bool IsControl(char16_t unit) {
  // A carriage return counts as a control character here, so CleanText has to turn it into a line
  // break before it asks.
  return (unit < 0x20 && unit != u'\t' && unit != u'\n') || (unit >= 0x7F && unit <= 0x9F);
}

// Whether a trimmed line is an Aiken answer line: "ANSWER", optional spaces,
// ":" (letter case ignored, as a hand-written file may have it).
bool IsAikenAnswerLine(const QString& line) {
  // Must agree with IsAnswerLine in aiken.cpp, or detection would count other lines than the
  // reader takes. The 6 is the length of "ANSWER": "answer : b" passes, "ANSWERS: B" fails because
  // "S" follows.
  if (!line.startsWith(QLatin1String("ANSWER"), Qt::CaseInsensitive)) return false;
  return line.mid(6).trimmed().startsWith(QLatin1Char(':'));
}

// The number of GIFT answer blocks in a text: an unescaped "{" whose block
// holds an unescaped "~" or "=" before its "}". One pass, so that a text of
// many "{" never takes long.
int GiftAnswerBlocks(const QString& text) {
  int blocks = 0;
  bool inside = false;
  bool marked = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\\')) {
      // Steps over the escaped character, so "\{" opens no block and "\=" marks none. A backslash
      // at the very end just ends the loop.
      ++i;
      continue;
    }
    if (c == QLatin1Char('{')) {
      // A second "{" before any "}" starts the block afresh and forgets the mark seen so far: "{=
      // {}" counts 0, "{ {=a}" counts 1.
      inside = true;
      marked = false;
    } else if (c == QLatin1Char('}')) {
      if (inside && marked) ++blocks;
      inside = false;
    } else if (inside && (c == QLatin1Char('~') || c == QLatin1Char('='))) {
      marked = true;
    }
  }
  return blocks;
}

}  // namespace

QString FormatName(Format format) {
  switch (format) {
    case Format::Aiken: return QStringLiteral("aiken");
    case Format::Gift: return QStringLiteral("gift");
    case Format::MoodleXml: return QStringLiteral("moodlexml");
    case Format::Test: return QStringLiteral("test");
  }
  return {};
}

std::optional<Format> FormatFromName(const QString& name) {
  // Names are compared through FormatName, so each is spelled in one place; a new format has to be
  // added to this list as well as to that switch.
  for (Format format : {Format::Aiken, Format::Gift, Format::MoodleXml, Format::Test})
    if (name.compare(FormatName(format), Qt::CaseInsensitive) == 0) return format;
  return std::nullopt;
}

std::optional<Format> FormatFromExtension(const QString& path) {
  // The suffix is what follows the last dot, so "bank.gift.txt" is taken by its "txt".
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("test")) return Format::Test;
  if (suffix == QLatin1String("gift")) return Format::Gift;
  if (suffix == QLatin1String("xml")) return Format::MoodleXml;
  if (suffix == QLatin1String("txt")) return Format::Aiken;
  return std::nullopt;
}

Format FormatFromContent(const QString& text, Format fallback) {
  const QStringList lines = SplitLines(text);
  QString first;
  for (const QString& line : lines) {
    first = line.trimmed();
    // Trimming does not remove a byte-order mark, and with it in front none of the prefix tests
    // below would match.
    if (first.startsWith(QChar(0xFEFF))) first = first.mid(1).trimmed();
    if (!first.isEmpty()) break;
  }
  if (first.startsWith(QLatin1String("<?xml")) || first.startsWith(QLatin1String("<quiz")))
    return Format::MoodleXml;
  if (first == QLatin1String("[Info]")) return Format::Test;

  int aiken = 0;
  int giftMarks = 0;
  for (const QString& line : lines) {
    const QString trimmed = line.trimmed();
    if (IsAikenAnswerLine(trimmed)) ++aiken;
    if (trimmed.startsWith(QLatin1String("::")) || trimmed.startsWith(QLatin1String("$CATEGORY:")))
      ++giftMarks;
  }
  // The larger count, not the sum: a titled question "::T:: Text {=a ~b}" shows both a mark and a
  // block and would count twice. With 3 answer lines against 2 such questions, 3 > 2 gives Aiken,
  // where the sum 4 would give GIFT.
  const int gift = std::max(GiftAnswerBlocks(text), giftMarks);
  if (aiken > gift) return Format::Aiken;
  if (gift > aiken) return Format::Gift;
  return fallback;
}

QString CleanText(const QString& text, bool* removed) {
  QString out;
  out.reserve(text.size());
  bool dropped = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text.at(i).unicode();
    if (unit == u'\r') {
      // Takes the LF of a CR LF along, so the pair gives one line break and not two.
      if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
      out += QLatin1Char('\n');
    } else if (unit == 0x2028 || unit == 0x2029) {
      out += QLatin1Char('\n');
    } else if (QChar::isHighSurrogate(unit)) {
      // Surrogates are kept only as a pair. A lone half is no character and could not be written
      // as UTF-8.
      if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        out += text.at(i);
        out += text.at(++i);
      } else {
        dropped = true;
      }
    } else if (QChar::isLowSurrogate(unit) || IsControl(unit) || IsNonCharacter(unit)) {
      dropped = true;
    } else {
      out += text.at(i);
    }
  }
  // Overwrites the flag on each call, so a caller cleaning several texts has to collect it.
  // Changed line breaks and trimmed ends do not count as removed.
  if (removed) *removed = dropped;
  return out.trimmed();
}

QStringList SplitLines(const QString& text) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    lines.append(text.mid(start, i - start));
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
    start = i + 1;
  }
  // A final line break adds no empty line: "a\n" gives one line, "a\n\n" two, an empty text none.
  if (start < text.size()) lines.append(text.mid(start));
  return lines;
}

QString CountOf(int count, const char* one, const char* few, const char* many) {
  // 0 takes the last form, as do 5 and above, 21 and 22 included.
  const char* noun = count == 1 ? one : (count >= 2 && count <= 4 ? few : many);
  return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(noun);
}

QString AnswerLetter(int index) { return QString(QChar(u'A' + index)); }

void Skip(std::vector<Problem>& problems, int line, const QString& why) {
  problems.push_back({line, QStringLiteral("otázka vynechaná: ") + why});
}

void AcceptReportingDropped(Bank& bank, Candidate candidate, bool feedback, bool weights,
                            const QString& weightsText, DroppedReported& reported) {
  const int line = candidate.line;
  // Accept returns nothing, so a grown question list is the sign that the candidate was kept. A
  // skipped one leaves the flags alone, and the report waits for the next kept question that has
  // the same loss.
  const std::size_t before = bank.questions.size();
  Accept(bank, std::move(candidate));
  if (bank.questions.size() == before) return;
  const QString once = QStringLiteral(" (hlásené raz za súbor)");
  if (feedback && !reported.feedback) {
    bank.problems.push_back({line, QStringLiteral("spätná väzba sa neprenáša") + once});
    reported.feedback = true;
  }
  if (weights && !reported.weights) {
    bank.problems.push_back({line, weightsText + once});
    reported.weights = true;
  }
}

void Accept(Bank& bank, Candidate candidate) {
  bool removed = false;
  bool any_removed = false;
  const auto clean = [&](const QString& text) {
    QString result = CleanText(text, &removed);
    any_removed = any_removed || removed;
    return result;
  };
  Question question;
  question.line = candidate.line;
  question.title = clean(candidate.title);
  question.text = clean(candidate.text);
  std::vector<QString> answers;
  for (const QString& answer : candidate.answers) answers.push_back(clean(answer));

  const int line = candidate.line;
  // The checks run from the coarsest to the finest and stop at the first failure, so a skipped
  // question gets one reason.
  if (question.text.isEmpty()) return Skip(bank.problems, line, QStringLiteral("nemá text"));
  const int count = static_cast<int>(answers.size());
  if (count == 0) return Skip(bank.problems, line, QStringLiteral("nemá odpovede, treba práve 4"));
  if (count != 4) {
    return Skip(bank.problems, line,
                QStringLiteral("má ") + CountOf(count, "odpoveď", "odpovede", "odpovedí") +
                    QStringLiteral(", treba práve 4"));
  }
  // The flags must match the answers one to one: the loop below reads right[0] to right[3] without
  // a check.
  const int rights = static_cast<int>(std::count(candidate.right.begin(), candidate.right.end(), true));
  if (rights == 0 && candidate.partlyRight > 0) {
    return Skip(bank.problems, line,
                QStringLiteral("má ") +
                    CountOf(candidate.partlyRight, "čiastočne správnu odpoveď", "čiastočne správne odpovede",
                            "čiastočne správnych odpovedí") +
                    QStringLiteral(" a žiadnu úplne správnu, treba práve jednu správnu"));
  }
  if (rights == 0) return Skip(bank.problems, line, QStringLiteral("nemá správnu odpoveď"));
  if (rights > 1) {
    return Skip(bank.problems, line,
                QStringLiteral("má ") +
                    CountOf(rights, "správnu odpoveď", "správne odpovede", "správnych odpovedí") +
                    QStringLiteral(", treba práve jednu"));
  }
  for (int i = 0; i < 4; ++i) {
    // Tested after cleaning, so an answer made of nothing but control characters or white space is
    // empty here.
    if (answers[static_cast<std::size_t>(i)].isEmpty())
      return Skip(bank.problems, line, QStringLiteral("odpoveď ") + AnswerLetter(i) + QStringLiteral(" nemá text"));
    question.answers[static_cast<std::size_t>(i)] = answers[static_cast<std::size_t>(i)];
    // Exactly one flag is set by now, so this assigns once.
    if (candidate.right[static_cast<std::size_t>(i)]) question.correct = i;
  }
  // Said of kept questions only; a skipped one has already returned with its own reason.
  if (any_removed)
    bank.problems.push_back({line, QStringLiteral("z textu otázky boli vynechané riadiace znaky")});
  bank.questions.push_back(std::move(question));
}

QString QuestionName(const Question& question) {
  if (!question.title.isEmpty()) {
    QString title = question.title;
    if (title.contains(QLatin1Char('\n'))) title = title.split(QLatin1Char('\n')).join(QLatin1Char(' ')).simplified();
    return title;
  }
  constexpr qsizetype kLength = 60;
  QString first = question.text.section(QLatin1Char('\n'), 0, 0).trimmed();
  if (first.size() <= kLength) return first;
  qsizetype cut = kLength;
  // The length counts UTF-16 units. If unit 60 is the first half of a pair, the cut moves to 59 so
  // that no half character is left. The ellipsis comes on top of that length.
  if (first.at(cut - 1).isHighSurrogate()) --cut;
  return first.left(cut).trimmed() + QStringLiteral("…");
}

}  // namespace interchange
