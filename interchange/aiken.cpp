#include "interchange/aiken.h"

#include <QRegularExpression>
#include <optional>

namespace interchange {

namespace {

// An option line: a capital letter, ")" or "." and the option's text, as
// "A) text", "B. text", or a bare "C)" (an option without text). Strictly,
// the mark is followed by a space or ends the line; loosely ("A)text",
// "B.text"), by anything. The first line of an item is read strictly, so
// that a question such as "A.I. je skratka čoho?" stays a question.
bool IsOptionLine(const QString& line, bool loose) {
  if (line.size() < 2) return false;
  const QChar letter = line.at(0);
  const QChar mark = line.at(1);
  return letter >= QLatin1Char('A') && letter <= QLatin1Char('Z') &&
         (mark == QLatin1Char(')') || mark == QLatin1Char('.')) &&
         (loose || line.size() == 2 || line.at(2).isSpace());
}

// "ANSWER: B", letter case of the word ignored, spaces before ":" allowed.
bool IsAnswerLine(const QString& line) {
  return line.startsWith(QLatin1String("ANSWER"), Qt::CaseInsensitive) &&
         line.mid(6).trimmed().startsWith(QLatin1Char(':'));
}

// One item of the file: the lines from its first non-blank line to its
// ANSWER line, or to the blank line before the next item. Its text line,
// its options, and why it cannot be taken once something went wrong.
struct Item {
  int line = 0;
  QString text;
  std::vector<QString> options;
  QString broken;
  bool blankAfter = false;  // a blank line followed its last line
};

// Reads item by item: an ANSWER line ends an item; so does a blank line
// when a line of text follows it, and that line starts the next item. A
// blank line before an option or the ANSWER line is no end (a blank line
// between a question and its options is common). Every item that cannot be
// taken is reported at its first line, and the items after it are read as
// if it were not there.
class AikenReader {
 public:
  Bank Read(const QString& text) {
    const QStringList lines = SplitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) ReadLine(static_cast<int>(i) + 1, lines.at(i).trimmed());
    EndItem();
    return std::move(bank_);
  }

 private:
  void ReadLine(int number, const QString& line) {
    if (line.isEmpty()) {
      if (item_) item_->blankAfter = true;
      return;
    }
    if (IsAnswerLine(line)) return ReadAnswer(number, line);
    // The first line of an item is its question unless it is plainly an
    // option; after the question, "A)text" is an option too.
    const bool loose = item_.has_value() && !item_->text.isEmpty();
    if (IsOptionLine(line, loose)) return ReadOption(number, line);
    ReadText(number, line);
  }

  void ReadText(int number, const QString& line) {
    if (item_ && item_->options.empty() && !item_->blankAfter) {
      // The question goes on over a second line.
      if (item_->broken.isEmpty())
        item_->broken = QStringLiteral("text otázky je na viacerých riadkoch (v Aiken musí byť na jednom)");
      return;
    }
    // After options, or after a blank line: this line starts a new item.
    EndItem();
    item_ = Item{number, line, {}, {}, false};
  }

  void ReadOption(int number, const QString& line) {
    if (!item_) item_ = Item{number, {}, {}, QStringLiteral("možnosti bez textu otázky"), false};
    item_->blankAfter = false;
    const QChar expected(u'A' + static_cast<char16_t>(item_->options.size()));
    if (line.at(0) != expected && item_->broken.isEmpty())
      item_->broken = QStringLiteral("možnosti nie sú označené po poradí A, B, C, D");
    item_->options.push_back(line.mid(2));
  }

  // An item that ends without its ANSWER line.
  void EndItem() {
    if (!item_) return;
    const Item item = std::move(*item_);
    item_.reset();
    if (!item.broken.isEmpty()) return Skip(bank_.problems, item.line, item.broken);
    Skip(bank_.problems, item.line,
         item.options.empty() ? QStringLiteral("chýbajú možnosti A) až D) a riadok „ANSWER:“")
                              : QStringLiteral("chýba riadok „ANSWER:“"));
  }

  void ReadAnswer(int number, const QString& line) {
    if (!item_) {
      bank_.problems.push_back({number, QStringLiteral("riadok „ANSWER:“ bez otázky")});
      return;
    }
    Item question = std::move(*item_);
    item_.reset();
    if (!question.broken.isEmpty()) return Skip(bank_.problems, question.line, question.broken);

    const QString letter = line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed().left(1).toUpper();
    const int right = letter.isEmpty() ? -1 : letter.at(0).unicode() - u'A';
    // A wrong number of options is the first thing to fix; Accept says so.
    if (question.options.size() == 4) {
      if (letter.isEmpty())
        return Skip(bank_.problems, number, QStringLiteral("v riadku „ANSWER:“ chýba písmeno"));
      if (right < 0 || right >= 4) {
        return Skip(bank_.problems, number,
                    QStringLiteral("„ANSWER: ") + letter + QStringLiteral("“ neukazuje na žiadnu možnosť"));
      }
    }
    Candidate candidate;
    candidate.line = question.line;
    candidate.text = question.text;
    candidate.answers = question.options;
    for (int i = 0; i < static_cast<int>(question.options.size()); ++i) candidate.right.push_back(i == right);
    Accept(bank_, std::move(candidate));
  }

  Bank bank_;
  std::optional<Item> item_;
};

// A text on one line: each line break, with the white space around it, one
// space.
QString OneLine(const QString& text, bool* joined) {
  if (!text.contains(QLatin1Char('\n'))) return text;
  *joined = true;
  static const QRegularExpression breaks(QStringLiteral("\\s*\\n\\s*"));
  return QString(text).replace(breaks, QStringLiteral(" "));
}

}  // namespace

Bank ReadAiken(const QString& text) { return AikenReader().Read(text); }

Written WriteAiken(const std::vector<Question>& questions) {
  Written written;
  int line = 1;
  for (const Question& source : questions) {
    bool joined = false;
    Question question = source;
    question.title.clear();
    question.text = OneLine(source.text, &joined);
    for (QString& answer : question.answers) answer = OneLine(answer, &joined);
    if (IsOptionLine(question.text, false) || IsAnswerLine(question.text)) {
      Skip(written.problems, source.line,
           QStringLiteral("text otázky by sa v Aiken čítal ako možnosť alebo riadok „ANSWER:“"));
      continue;
    }
    if (joined) {
      written.problems.push_back(
          {source.line, QStringLiteral("zalomenia riadkov v texte zapísané ako medzery (Aiken má text na jednom riadku)")});
    }
    question.line = line;
    written.text += question.text + QLatin1Char('\n');
    for (int i = 0; i < 4; ++i)
      written.text += AnswerLetter(i) + QStringLiteral(") ") + question.answers[static_cast<std::size_t>(i)] + QLatin1Char('\n');
    written.text += QStringLiteral("ANSWER: ") + AnswerLetter(question.correct) + QStringLiteral("\n\n");
    line += 7;
    written.questions.push_back(std::move(question));
  }
  return written;
}

}  // namespace interchange
